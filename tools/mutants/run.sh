#!/usr/bin/env bash
# One-line changes across game/, checks/ and ui/, one at a time: each is
# applied to a copy of the sources, built, and run against the game tests and
# those of the checking code (a change in ui/ against the window's tests,
# under the offscreen platform); a change that no test notices survives.
# Surviving the game tests, a change is run against the storms and the pinned
# play as well, to tell what only those catch. The window is built only when a
# selected row names a file in ui/.
#
#   tools/mutants/run.sh                  every change in tools/mutants/mutants.tsv
#   tools/mutants/run.sh 3 17             only those rows (numbered from 1)
#   tools/mutants/run.sh --check          only list the rows that no longer match the code
#   KELVORA_MUTANTS_DIR=/tmp/m tools/mutants/run.sh
#
# An audit, run by hand after changing a rule; not a gate: CI only prints what
# --check lists. It exits 1 when a row is stale (so does a full run), 2 on any
# other trouble.
#
# The table (tab-separated): file, text as it stands, text put instead, what
# the change breaks. "\n" in a text stands for a line break; the text must
# occur exactly once in its file, or nothing is run at all (a stale row would
# be reported as caught or surviving without its change ever made). Lines
# starting with # are comments; those right above a row (no blank line
# between) are its note, printed with it when it survives: why the change is
# equivalent, or what alone catches it.
set -uo pipefail
check_only=false
[ "${1:-}" = --check ] && { check_only=true; shift; }
root=$(cd "$(dirname "$0")/../.." && pwd)
table="$root/tools/mutants/mutants.tsv"
work=${KELVORA_MUTANTS_DIR:-$root/build-mutants}
limit=${KELVORA_MUTANT_SECONDS:-120}  # a change that makes a game loop for ever is caught by the time limit

unescape() {  # sets variable $1 to text $2 with "\n" and "\t" made real (kept whole, trailing line breaks too)
  local s=${2//\\n/$'\n'}
  printf -v "$1" '%s' "${s//\\t/$'\t'}"
}

# Reads the table into rows[1..n], each row's fields joined by a tab, and
# notes[1..n].
declare -a rows=("") notes=("")
note=""
while IFS= read -r line || [ -n "$line" ]; do
  if [ -z "$line" ]; then
    note=""
  elif [[ $line == \#* ]]; then
    line=${line#\#}
    note+="${note:+ }${line# }"
  else
    rows+=("$line")
    notes+=("$note")
    note=""
  fi
done <"$table"

fields() {  # splits row $1 into file original replacement what; by hand, as read would merge two tabs
  local line=${rows[$1]}
  local -a f=()
  while [[ $line == *$'\t'* ]]; do f+=("${line%%$'\t'*}"); line=${line#*$'\t'}; done
  f+=("$line")
  file=${f[0]} what=${f[3]:-}
  unescape original "${f[1]:-}"
  unescape replacement "${f[2]:-}"
}

whyStale() {  # sets $why to what is wrong with text $2 in file $1; empty when it occurs exactly once
  why=""
  [ -f "$1" ] || { why="no such file"; return; }
  [ -n "$2" ] || { why="the row has no text"; return; }
  local text rest
  text=$(cat "$1"; printf x)
  rest=${text#*"$2"}
  if [ "$rest" = "$text" ]; then
    why="the text is not in the file"
  elif [[ $rest == *"$2"* ]]; then
    why="the text occurs more than once"
  fi
}

selected() { [ $# -eq 1 ] || [[ " ${*:2} " == *" $1 "* ]]; }

# Every selected row must still match the code before anything is built.
declare -a staleRows=()
for ((row = 1; row < ${#rows[@]}; ++row)); do
  selected "$row" "$@" || continue
  fields "$row"
  whyStale "$root/$file" "$original"
  [ -z "$why" ] && continue
  echo "#$row $file: $why: ${rows[$row]}" >&2
  staleRows+=("$row")
done
if [ ${#staleRows[@]} -gt 0 ]; then
  $check_only || echo "Nothing was run." >&2
  cat >&2 <<EOF
${#staleRows[@]} rows of tools/mutants/mutants.tsv no longer match the code (the code they quote was edited).
For each row listed: put the text as it now reads in the row's second column and
the same change in its third ("\\n" stands for a line break; take in more of the
line if the text now occurs twice), or delete the row if the code it changed is
gone. Then check that each still breaks what its fourth column says:
  tools/mutants/run.sh ${staleRows[*]}
EOF
  exit 1
fi
if $check_only; then
  echo "every row of $table matches the code"
  exit 0
fi

window=false  # a selected row changes the window
for ((row = 1; row < ${#rows[@]}; ++row)); do
  selected "$row" "$@" || continue
  fields "$row"
  [[ $file == ui/* ]] && window=true
done

mkdir -p "$work"
rm -rf "$work/src"
mkdir -p "$work/src"
sources=(CMakeLists.txt cmake game checks tests tools)
$window && sources+=(ui assets packaging README.md LICENSE)
(cd "$root" && cp -r "${sources[@]}" "$work/src/")
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_BUILD_UI=$($window && echo ON || echo OFF) \
  -DKELVORA_BUILD_TOOLS=OFF >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 2; }
game_targets=(--target game_tests checks_tests storm_tests play_signature_tests)
build() {  # builds what the tests of file $1 need
  if [[ $1 == ui/* ]]; then
    cmake --build "$work/build" --parallel 4 >"$work/build.log" 2>&1
  else
    cmake --build "$work/build" --parallel 4 "${game_targets[@]}" >"$work/build.log" 2>&1
  fi
}
build game/ || { tail -30 "$work/build.log"; exit 2; }
if $window; then build ui/ || { tail -30 "$work/build.log"; exit 2; }; fi

tests() {  # runs one test program, with the time limit; 0 when it passes
  timeout "$limit" "$work/build/tests/$1" --gtest_brief=1 >"$work/last-$1.log" 2>&1
}
window_tests() {  # every window test but those under Wayland; 0 when they pass
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$work/build" -R '^ui_' -LE wayland --timeout "$limit" \
    --parallel "$(nproc)" >"$work/last-window_tests.log" 2>&1
}
for t in game_tests checks_tests storm_tests play_signature_tests; do
  tests "$t" || { echo "the unchanged sources fail $t"; exit 2; }
done
if $window; then window_tests || { echo "the unchanged sources fail the window tests"; exit 2; }; fi

declare -a survivors=() storms_only=()
tried=0 killed=0 broken=0 noted=0
for ((row = 1; row < ${#rows[@]}; ++row)); do
  selected "$row" "$@" || continue
  tried=$((tried + 1))
  fields "$row"
  src="$work/src/$file"
  text=$(cat "$src"; printf x)
  text=${text%x}
  rest=${text#*"$original"}
  cp "$src" "$work/original"
  printf '%s' "${text%%"$original"*}$replacement$rest" >"$src"
  label="#$row $file: $what"
  if ! build "$file"; then
    echo "$label: does not build"
    broken=$((broken + 1))
  elif [[ $file == ui/* ]] && ! window_tests; then
    echo "$label: killed by the window tests"
    killed=$((killed + 1))
  elif [[ $file != ui/* ]] && ! { tests game_tests && tests checks_tests; }; then
    echo "$label: killed by the game tests"
    killed=$((killed + 1))
  elif [[ $file != ui/* ]] && { ! tests storm_tests || ! tests play_signature_tests; }; then
    label+=${notes[$row]:+ [${notes[$row]}]}
    echo "$label: SURVIVES the game tests; the storms or the pinned play catch it"
    storms_only+=("$label")
  else
    [ -n "${notes[$row]}" ] && noted=$((noted + 1))
    label+=${notes[$row]:+ [${notes[$row]}]}
    echo "$label: SURVIVES"
    survivors+=("$label")
  fi
  cp "$work/original" "$src"
done

build game/
$window && build ui/
echo
echo "$tried changes: $killed killed by the game tests (or the window's), ${#storms_only[@]} only by the storms or the pinned play," \
  "${#survivors[@]} survive ($noted of them with a note), $broken not building"
for s in "${storms_only[@]}"; do echo "  caught only outside the game tests: $s"; done
for s in "${survivors[@]}"; do echo "  survives: $s"; done
