#!/usr/bin/env bash
# The program's start against every kind of display it may meet. Each case
# runs the game and a plain Qt program (the reference) in the same
# environment, and checks the game's exit status, its own line, and that it
# printed every message of Qt's, in Qt's order: all of them, except that where
# the game says no display could be opened, that line stands in place of Qt's
# reports of the platforms it could not open and of Qt's fatal text.
# The exit statuses and the wait for a display that never answers are the
# ones the man page promises: they are read from it, nowhere else.
# Only what the programs print is compared: what `timeout` says of them ("the
# monitored command dumped core", where a piped core_pattern collects dumps
# whatever `ulimit -c` says) goes to a file of its own.
#   start-cases.sh path/to/kelvora path/to/plain-start path/to/fake-display path/to/kelvora.6.in
# Needs Xvfb and Qt's Wayland platform (qt6-wayland). KELVORA_TEST_X_DISPLAY
# names the display number the X server takes (default: the first free one).
set -u
kelvora=$1
reference=$2
fake_display=$3
man_page=$4
ulimit -c 0  # the aborting cases leave no core files (where the kernel writes them itself)

# The promises of the man page's EXIT STATUS section.
exit_section=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$man_page" | tr '\n' ' ')
# ".TP .B N <text>": the status whose text begins with $1.
status_for() { echo "$exit_section" | grep -Eo "\.TP \.B [0-9]+ $1" | grep -Eo '[0-9]+' | head -1; }
closed_status=$(status_for 'the window was closed')
no_display_status=$(status_for 'no display could be opened')
fatal_status=$(echo "$exit_section" | grep -Eo 'exit status [0-9]+, after the message' | grep -Eo '[0-9]+')
answer_seconds=$(echo "$exit_section" | grep -Eo 'does not answer within [0-9]+ seconds' | grep -Eo '[0-9]+')
for promise in closed_status no_display_status fatal_status answer_seconds; do
  [ -n "${!promise}" ] || { echo "$man_page: EXIT STATUS no longer says what $promise is"; exit 1; }
done

work=$(mktemp -d /tmp/kelvora-start-cases.XXXXXX)  # mode 0700: also the Wayland runtime folder
helpers=()
cleanup() {
  [ ${#helpers[@]} -eq 0 ] || kill "${helpers[@]}" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Sockets where a program looks for a compositor, with none behind them.
for mode in close garbage silent; do
  "$fake_display" "$work/$mode" "$mode" &
  helpers+=($!)
done
"$fake_display" "$work/stale" stale || exit 1
echo "not a socket" >"$work/file"
long_name=$(printf 'x%.0s' $(seq 120))  # longer than a socket path may be

command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian: xvfb)"; exit 1; }
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during the reset is dropped before its setup is answered.
Xvfb ${KELVORA_TEST_X_DISPLAY:-} -displayfd 3 -noreset -nolisten tcp -screen 0 800x600x24 3>"$work/x-display" \
  >"$work/xvfb.log" 2>&1 &
helpers+=($!)
for _ in $(seq 100); do
  [ -s "$work/x-display" ] && [ -S "$work/close" ] && [ -S "$work/garbage" ] && [ -S "$work/silent" ] && break
  sleep 0.1
done
[ -s "$work/x-display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
x_display=:$(head -1 "$work/x-display")

# name | outcome | environment
# Outcomes: window (it opened and painted its window, then ended as closed),
# no-display (the one line, at once), no-answer (the one line after the wait),
# fatal (Qt ended it at a message made fatal, with no line of the game's).
# The environment starts with no display, no platform and no debugging set,
# XDG_RUNTIME_DIR at the folder of the sockets above; -NAME unsets NAME.
cases="
no display                                   | no-display | 
WAYLAND_DISPLAY names no socket              | no-display | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none
WAYLAND_DISPLAY names a stale socket         | no-display | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=stale
WAYLAND_DISPLAY names a plain file           | no-display | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=file
WAYLAND_DISPLAY is too long for a socket     | no-display | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$long_name
WAYLAND_DISPLAY: a socket that closes        | no-display | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=close
WAYLAND_DISPLAY: a socket that closes, in a Wayland session | no-display | XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=close
WAYLAND_DISPLAY: a socket that sends garbage | no-display | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=garbage
WAYLAND_DISPLAY: a socket that never answers | no-answer  | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=silent
the same, with the plugin diagnostics        | no-answer  | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=silent QT_DEBUG_PLUGINS=1
QT_QPA_PLATFORM names no platform            | no-display | QT_QPA_PLATFORM=nonsense
QT_QPA_PLATFORM is empty                     | no-display | QT_QPA_PLATFORM=
wayland;xcb without an X server              | no-display | QT_QPA_PLATFORM=wayland;xcb
wayland;xcb with an X server                 | window     | QT_QPA_PLATFORM=wayland;xcb DISPLAY=$x_display
X server                                     | window     | DISPLAY=$x_display
QT_DEBUG_PLUGINS=1, no display               | no-display | QT_DEBUG_PLUGINS=1
QT_LOGGING_RULES *.debug=true, no display    | no-display | QT_LOGGING_RULES=*.debug=true
QT_FATAL_WARNINGS=1, no display              | fatal      | QT_FATAL_WARNINGS=1
QT_FATAL_CRITICALS=1, no Wayland socket      | fatal      | QT_FATAL_CRITICALS=1 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none
offscreen without XDG_RUNTIME_DIR            | window     | QT_QPA_PLATFORM=offscreen -XDG_RUNTIME_DIR
offscreen without XDG_RUNTIME_DIR, fatal warnings | fatal | QT_QPA_PLATFORM=offscreen -XDG_RUNTIME_DIR QT_FATAL_WARNINGS=1
"

# The processes whose parent is $1.
children_of() { awk -v parent="$1" '$4 == parent { print $1 }' /proc/[0-9]*/stat 2>/dev/null; }

# Where process $1 stands, for a start that has outlived every promise: each
# thread's name and kernel wait (from /proc, even where gdb may not attach),
# each child (a fork that never reached its exec still has the program's
# name), then every stack, with gdb where there is one.
where_it_stands() {
  local pid=$1 task child
  for task in /proc/"$pid"/task/*; do
    echo "thread $(basename "$task") $(cat "$task/comm") waits in $(cat "$task/wchan")"
  done
  for child in $(children_of "$pid"); do
    echo "child $child $(cat /proc/"$child"/comm) waits in $(cat /proc/"$child"/wchan): $(tr '\0' ' ' </proc/"$child"/cmdline)"
    ! command -v gdb >/dev/null || gdb -p "$child" -batch -ex 'bt 30' 2>&1 | grep -E '^#'
  done
  if command -v gdb >/dev/null; then
    gdb -p "$pid" -batch -ex 'thread apply all bt 30' 2>&1 |
      grep -Ev '^\[(New LWP|Thread debugging|Inferior)|^Using host libthread_db'
  else
    echo "(no gdb here to show the stacks)"
  fi
}

# Runs one program of case $1 with its environment $2..: its output to
# $work/$1.<label>, its exit status and milliseconds beside it, and what
# `timeout` says to $work/$1.<label>.timeout.
run_case() {
  local number=$1 program=$2 label=$3 seconds=$4
  shift 4
  local unset=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_DEBUG_PLUGINS
               -u QT_LOGGING_RULES -u QT_FATAL_WARNINGS -u QT_FATAL_CRITICALS -u QT_MESSAGE_PATTERN)
  local set=(KELVORA_QUIT_AFTER_FIRST_PAINT=1) runtime=XDG_RUNTIME_DIR=$work word
  for word in "$@"; do
    case $word in
      -XDG_RUNTIME_DIR) unset+=(-u XDG_RUNTIME_DIR); runtime= ;;
      -*) unset+=(-u "${word#-}") ;;
      *) set+=("$word") ;;
    esac
  done
  [ -z "$runtime" ] || set=("$runtime" "${set[@]}")
  local out=$work/$number.$label started=${EPOCHREALTIME//[.,]/} status
  timeout "$seconds" sh -c 'exec "$@" >"$0" 2>&1' "$out" env "${unset[@]}" "${set[@]}" "$program" \
    </dev/null 2>"$out.timeout" &
  local running=$!
  # The game's stacks, written down before `timeout` ends it (the reference
  # is left to wait: where nothing answers, it does so by design).
  local watcher=
  if [ "$label" = game ]; then
    (
      trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
      sleep $((seconds - 8)) &
      sleeper=$!
      wait "$sleeper"
      # The program is the child of `timeout`: the shell and env exec it.
      pid=$(children_of "$running" | head -1)
      [ -z "$pid" ] || where_it_stands "$pid" >"$out.stacks" 2>&1
    ) >/dev/null 2>&1 &
    watcher=$!
  fi
  wait "$running"
  status=$?
  if [ -n "$watcher" ]; then
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
  fi
  echo $(((${EPOCHREALTIME//[.,]/} - started) / 1000)) >"$out.ms"
  echo "$status" >"$out.status"
}

# All at once. The reference waits for ever where nothing answers; the game must not.
number=0
runs=()
while IFS='|' read -r name outcome environment; do
  [ -n "${name// /}" ] || continue
  number=$((number + 1))
  read -ra words <<<"$environment"
  # The shell's own "Aborted" notes go nowhere; the programs' output has its files.
  # The promised wait, and time to spare for a slow start (under the sanitizers).
  run_case "$number" "$kelvora" game $((answer_seconds + 45)) "${words[@]}" 2>/dev/null &
  runs+=($!)
  run_case "$number" "$reference" qt $((answer_seconds + 5)) "${words[@]}" 2>/dev/null &
  runs+=($!)
done <<<"$cases"
wait "${runs[@]}"

# Qt's reports of a platform it could not open, and its fatal text (two lines,
# each followed by an empty one).
platform_reports='^(qt\.qpa\.xcb: could not connect to display|qt\.qpa\.plugin: Could not (load|find) the Qt platform plugin|Failed to create wl_display)'
fatal_text='^(This application failed to start because no Qt platform plugin|Available platform plugins are: )'
# Printed or not as Qt's threads race: the main thread may get this far before the Wayland thread ends the program.
racing='^qt\.qpa\.wayland: Creating a fake screen'
# Qt looks for plugins beside the program too.
kelvora_dir=$(dirname "$kelvora")
reference_dir=$(dirname "$reference")
no_display='^kelvora: no display could be opened; set DISPLAY \(X11\) or WAYLAND_DISPLAY \(Wayland\) to a running display, or QT_QPA_PLATFORM to a platform that works here'
no_answer="^kelvora: no display could be opened \\(no answer within $answer_seconds s\\); set DISPLAY \\(X11\\) or WAYLAND_DISPLAY"

failures=0
number=0
while IFS='|' read -r name outcome environment; do
  [ -n "${name// /}" ] || continue
  number=$((number + 1))
  name=$(echo "$name" | sed 's/ *$//')
  outcome=${outcome// /}
  out=$work/$number.game
  case $outcome in
    window) status=$closed_status ;;
    no-display | no-answer) status=$no_display_status ;;
    fatal) status=$fatal_status ;;
  esac
  got_status=$(cat "$out.status")
  problems=()
  [ "$got_status" = "$status" ] || problems+=("exit status $got_status, not $status")
  own=$(grep -c '^kelvora: ' "$out")
  last=$(tail -n 1 "$out")
  case $outcome in
    window | fatal) [ "$own" -eq 0 ] || problems+=("a line of its own where Qt's say it all") ;;
    no-display)
      { [ "$own" -eq 1 ] && echo "$last" | grep -Eq "$no_display"; } || problems+=("not ending with the no-display line")
      # Without Qt's Wayland platform the Wayland cases would test nothing.
      if echo "$last" | grep -q '(available: ' && ! echo "$last" | grep -q '(available: .*wayland'; then
        problems+=("Qt's Wayland platform is missing (Debian: qt6-wayland)")
      fi ;;
    no-answer)
      { [ "$own" -eq 1 ] && echo "$last" | grep -Eq "$no_answer"; } ||
        problems+=("not ending with the no-answer line of $answer_seconds s")
      # Not before the promised time: a start may take a moment, the wait never less.
      [ "$(cat "$out.ms")" -ge $((answer_seconds * 1000)) ] ||
        problems+=("gave up after $(cat "$out.ms") ms, not $answer_seconds s") ;;
  esac
  [ "$outcome" != window ] || grep -Eq '^first-paint-epoch-us [0-9]+' "$out" || problems+=("no window painted")
  # The game's messages from Qt against the reference's.
  grep -Ev "^kelvora: |^first-paint-epoch-us |$racing" "$out" | sed "s|$kelvora_dir/|PROGRAM-DIR/|g" >"$out.qt-part"
  if [ "$outcome" = no-display ]; then
    grep -Ev "$platform_reports|$racing" "$work/$number.qt" |
      awk -v fatal="$fatal_text" '$0 ~ fatal { skip = 1; next } skip && $0 == "" { skip = 0; next } { skip = 0; print }'
  else
    grep -Ev "$racing" "$work/$number.qt"
  fi | sed "s|$reference_dir/|PROGRAM-DIR/|g" >"$out.expected"
  diff -u "$out.expected" "$out.qt-part" >"$out.diff" || problems+=("Qt's messages differ from a plain Qt program's")
  if [ ${#problems[@]} -eq 0 ]; then
    printf 'ok    %-58s %3s  %s lines\n' "$name" "$got_status" "$(wc -l <"$out")"
  else
    failures=$((failures + 1))
    printf 'FAIL  %-58s %s\n' "$name" "$(IFS=';'; echo "${problems[*]}")"
    sed 's/^/      /' "$out" | head -40
    [ -s "$out.diff" ] && sed 's/^/      diff: /' "$out.diff" | head -40
    # timeout's own notes, never compared: a time-out, a core dump.
    cat "$work/$number.game.timeout" "$work/$number.qt.timeout" | sed 's/^/      note: /'
    [ ! -s "$out.stacks" ] || sed 's/^/      stack: /' "$out.stacks" | head -120
  fi
done <<<"$cases"
echo "promised by $(basename "$man_page"): exit status $closed_status, $no_display_status, $fatal_status;" \
  "no answer within $answer_seconds s"
[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
