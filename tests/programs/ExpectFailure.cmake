# Passes when PROGRAM (run by EMULATOR, if given), given ARGUMENTS, exits with status 1 after printing just one line,
# which matches LINE.
separate_arguments(ARGUMENTS)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 60)

if(NOT status EQUAL 1 OR NOT errors MATCHES "^[^\n]*${LINE}[^\n]*\n$")
    message(FATAL_ERROR "${PROGRAM} ended with ${status}, and printed:\n${errors}")
endif()
