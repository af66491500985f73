# Runs one scenario script and compares its transcript with the expected one.
# Variables: DRIVER, SCRIPT, EXPECTED, ACTUAL, DIFF (may be empty).
execute_process(COMMAND ${DRIVER} ${SCRIPT}
  OUTPUT_VARIABLE transcript ERROR_VARIABLE diagnostics RESULT_VARIABLE status)
file(WRITE ${ACTUAL} "${transcript}")

if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "no expected transcript ${EXPECTED}; this run gave ${ACTUAL}")
endif()
file(READ ${EXPECTED} expected)

# An error line in the expected transcript means the run must fail with 1.
set(expected_status 0)
if(expected MATCHES "(^|\n)error: [^\n]*\n?$")
  set(expected_status 1)
endif()

set(failed FALSE)
if(NOT transcript STREQUAL expected)
  set(failed TRUE)
  message("transcript differs from ${EXPECTED}:")
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${ACTUAL})
  else()
    message("--- expected\n${expected}\n--- actual\n${transcript}")
  endif()
endif()
if(NOT status STREQUAL expected_status)
  set(failed TRUE)
  message("exit status ${status}, expected ${expected_status}")
endif()
if(failed)
  if(diagnostics)
    message("standard error:\n${diagnostics}")
  endif()
  message(FATAL_ERROR "scenario ${SCRIPT} failed")
endif()
