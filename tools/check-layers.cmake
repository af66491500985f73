# Checks every #include "..." of our sources against the layering table of
# docs/ARCHITECTURE.md, the one place of those rules:
#
#   cmake -DSOURCE_DIR=<project root> -P tools/check-layers.cmake
#
# A row of the table is "| `folder/` (or `file`) | what it holds | what it may
# include |": the last cell lists rows in backticks, "—" for none, "anything"
# for all, and `<Qt>` where Qt's headers are allowed. A file belongs to the
# longest row that starts its path; it may include its own row and the rows it
# lists, and a row may list only rows above it. Any break of these fails the
# check (the ctest test "layering"), which names every one it found.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
set(table_file "${SOURCE_DIR}/docs/ARCHITECTURE.md")

set(problems "")
macro(problem text)
  list(APPEND problems "${text}")
endmacro()

# --- the table -------------------------------------------------------------------
# Read as one string and split into lines by hand: semicolons and brackets of
# the prose must not take part in CMake's list syntax.
file(READ "${table_file}" doc)
string(REPLACE ";" "," doc "${doc}")
string(REPLACE "[" "(" doc "${doc}")
string(REPLACE "]" ")" doc "${doc}")
string(REPLACE "\n" ";" doc_lines "${doc}")

set(rows "")
foreach(line IN LISTS doc_lines)
  if(NOT line MATCHES "^\\| `([^`]+)` \\|.* \\| ([^|]*) \\|$")
    continue()
  endif()
  set(row "${CMAKE_MATCH_1}")
  set(allowed_text "${CMAKE_MATCH_2}")
  if(row IN_LIST rows)
    problem("${table_file}: the row `${row}` comes twice")
  endif()
  set(allowed "")
  set(qt_${row} OFF)
  set(any_${row} OFF)
  if(allowed_text MATCHES "anything")
    set(any_${row} ON)
    set(qt_${row} ON)
  endif()
  string(REGEX MATCHALL "`[^`]+`" names "${allowed_text}")
  foreach(name IN LISTS names)
    string(REGEX REPLACE "^`(.*)`$" "\\1" name "${name}")
    if(name STREQUAL "<Qt>")
      set(qt_${row} ON)
    elseif(NOT name IN_LIST rows)
      # Either no row at all or one further down: both would break the order.
      problem("${table_file}: `${row}` lists `${name}`, which is no row above it")
    else()
      list(APPEND allowed "${name}")
    endif()
  endforeach()
  set(allowed_${row} "${allowed}")
  list(APPEND rows "${row}")
endforeach()
list(LENGTH rows row_count)
if(row_count LESS 5)
  message(FATAL_ERROR "${table_file}: no layering table found (${row_count} rows)")
endif()

# The row a path of the source tree belongs to: the longest folder row that
# starts it, or a file row equal to it; empty when none does.
function(row_of path out)
  set(best "")
  set(best_length 0)
  foreach(row IN LISTS rows)
    string(LENGTH "${row}" length)
    if(row MATCHES "/$")
      string(FIND "${path}" "${row}" at)
      set(covers OFF)
      if(at EQUAL 0)
        set(covers ON)
      endif()
    else()
      set(covers OFF)
      if(path STREQUAL row)
        set(covers ON)
      endif()
    endif()
    if(covers AND length GREATER best_length)
      set(best "${row}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# --- the sources -----------------------------------------------------------------
# Every C++ file below the project root except in build trees and hidden folders.
set(sources "")
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${top}" OR top MATCHES "^\\." OR
     EXISTS "${SOURCE_DIR}/${top}/CMakeCache.txt")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${top}/*.cpp" "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.cc"
       "${SOURCE_DIR}/${top}/*.hpp")
  list(APPEND sources ${found})
endforeach()

set(include_count 0)
foreach(source IN LISTS sources)
  row_of("${source}" own)
  if(own STREQUAL "")
    problem("${source}: no row of the layering table covers this file")
    continue()
  endif()
  get_filename_component(folder "${source}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${source}" includes
       REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]+|Qt[A-Za-z]*/[^>]+)>")
      if(NOT qt_${own})
        problem("${source}: includes <${CMAKE_MATCH_1}>, and only rows that list `<Qt>` may include Qt")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    math(EXPR include_count "${include_count} + 1")
    # As the compiler looks: beside the file first, then from the project root.
    if(EXISTS "${SOURCE_DIR}/${folder}/${name}")
      cmake_path(SET target NORMALIZE "${folder}/${name}")
    elseif(EXISTS "${SOURCE_DIR}/${name}")
      cmake_path(SET target NORMALIZE "${name}")
    else()
      continue()  # not ours (a generated or a library's header)
    endif()
    row_of("${target}" theirs)
    if(theirs STREQUAL "" OR theirs STREQUAL own OR any_${own})
      continue()
    endif()
    if(NOT theirs IN_LIST allowed_${own})
      problem("${source}: includes \"${name}\" of `${theirs}`, which `${own}` may not include")
    endif()
  endforeach()
endforeach()

list(LENGTH sources source_count)
list(LENGTH problems problem_count)
if(problem_count GREATER 0)
  foreach(p IN LISTS problems)
    message("layering: ${p}")
  endforeach()
  message(FATAL_ERROR "layering: ${problem_count} breaks of the table in docs/ARCHITECTURE.md")
endif()
message("layering: ${include_count} includes of ${source_count} files keep to the ${row_count} rows of docs/ARCHITECTURE.md")
