# sim_smoke: a short run of kelvora-sim, checked from its JSON line.
#   cmake -DSIM=path/to/kelvora-sim -P SmokeCheck.cmake
# It holds play loosely: at least 190 of the first 200 games of seed 1 finish,
# and so does game 1:3. A deliberate change of play that breaks either is a
# finding to look at (do games now stop early?), not a number to lower.
cmake_minimum_required(VERSION 3.25)

function(run_sim out)
  execute_process(COMMAND ${SIM} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kelvora-sim ${ARGN} failed (${status}):\n${text}")
  endif()
  string(STRIP "${text}" text)
  string(REGEX REPLACE "^.*\n" "" last "${text}")
  set(${out} "${last}" PARENT_SCOPE)
endfunction()

function(expect_equal what got want)
  if(NOT "${got}" STREQUAL "${want}")
    message(FATAL_ERROR "${what}: got ${got}, want ${want}")
  endif()
endfunction()

# Every game is counted once: finished or stopped for a named reason.
function(check_counts json games)
  string(JSON played GET "${json}" games)
  string(JSON finished GET "${json}" finished)
  string(JSON reasons LENGTH "${json}" stopped)
  set(stopped 0)
  math(EXPR last "${reasons} - 1")
  foreach(i RANGE ${last})
    string(JSON reason MEMBER "${json}" stopped ${i})
    string(JSON n GET "${json}" stopped ${reason})
    math(EXPR stopped "${stopped} + ${n}")
  endforeach()
  math(EXPR total "${finished} + ${stopped}")
  expect_equal("games" "${played}" "${games}")
  expect_equal("finished + stopped" "${total}" "${games}")
  string(JSON inconsistent GET "${json}" stopped inconsistent)
  expect_equal("inconsistent games" "${inconsistent}" 0)
  string(JSON white GET "${json}" white_wins)
  string(JSON black GET "${json}" black_wins)
  string(JSON draws GET "${json}" draws)
  math(EXPR results "${white} + ${black} + ${draws}")
  expect_equal("wins and draws" "${results}" "${finished}")
endfunction()

run_sim(two --games 200 --threads 2 --json)
check_counts("${two}" 200)
string(JSON finished GET "${two}" finished)
if(finished LESS 190)
  message(FATAL_ERROR "only ${finished} of 200 games finished")
endif()

# The same games on one thread: the same figures.
run_sim(one --games 200 --threads 1 --json)
foreach(key finished white_wins black_wins draws max_moves_white max_moves_black longest_series record_digest)
  string(JSON a GET "${two}" ${key})
  string(JSON b GET "${one}" ${key})
  expect_equal("${key} on one thread and on two" "${b}" "${a}")
endforeach()

# Without the opponent ticked, and with the invariants checked after every move.
run_sim(off --games 100 --opponent off --check-invariants --json)
check_counts("${off}" 100)

# The guard against endless games: every game cut off, none miscounted.
run_sim(cut --games 20 --move-limit 30 --json)
check_counts("${cut}" 20)
string(JSON cutOff GET "${cut}" stopped move-limit)
expect_equal("games cut off" "${cutOff}" 20)

# A replay prints the record and how the game ended.
execute_process(COMMAND ${SIM} --replay 1:3 OUTPUT_VARIABLE replay RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT replay MATCHES "^ Whites 1: [a-h][1-8]-[a-h][1-8]\n.*\n== game 1:3, opponent on: finished")
  message(FATAL_ERROR "unexpected replay (${status}):\n${replay}")
endif()
