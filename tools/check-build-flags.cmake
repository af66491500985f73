# Checks that every compile command of a build tree carries one optimisation
# level and at most one debug-information option, so that no flags are
# appended behind the ones the build type intends (as CMake's own
# "-O2 -g -DNDEBUG" once were, behind our "-O2 -g1 -DNDEBUG"):
#
#   cmake -DBINARY_DIR=<build tree> -P tools/check-build-flags.cmake
#
# It reads the tree's compile_commands.json and names every command that has
# more; the ctest test "build_flags" runs it on its own tree.
cmake_minimum_required(VERSION 3.25)

set(commands_file "${BINARY_DIR}/compile_commands.json")
if(NOT EXISTS "${commands_file}")
  message(FATAL_ERROR "check-build-flags: ${commands_file} not found")
endif()
file(READ "${commands_file}" json)
string(JSON count LENGTH "${json}")
if(count EQUAL 0)
  message(FATAL_ERROR "check-build-flags: no compile commands in ${commands_file}")
endif()

set(problems "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON command GET "${json}" ${index} command)
  string(JSON file GET "${json}" ${index} file)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  set(levels "")
  set(debug "")
  foreach(argument IN LISTS arguments)
    if(argument MATCHES "^-O([0-3sgz]|fast)?$")
      list(APPEND levels "${argument}")
    elseif(argument MATCHES "^-g([0-3]|gdb[0-3]?)?$")
      list(APPEND debug "${argument}")
    endif()
  endforeach()
  list(LENGTH levels level_count)
  list(LENGTH debug debug_count)
  if(NOT level_count EQUAL 1 OR debug_count GREATER 1)
    list(JOIN levels " " levels)
    list(JOIN debug " " debug)
    list(APPEND problems "${file}: optimisation \"${levels}\", debug information \"${debug}\"")
  endif()
endforeach()

if(problems)
  list(LENGTH problems problem_count)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "check-build-flags: ${problem_count} of ${count} compile commands "
                      "carry more flags than their build type's:\n  ${text}")
endif()
message(STATUS "check-build-flags: ${count} compile commands, each with its build type's flags")
