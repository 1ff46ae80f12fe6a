# Runs a Qt Test program through EMULATOR (wine) on the Qt platform PLATFORM
# (offscreen and its options), with its text output written to the file
# OUTPUT, and prints that file: under wine a Qt Test program's standard
# output does not reach CTest. Fails when the program fails.
#   cmake -DEMULATOR=... -DPROGRAM=... -DOUTPUT=... -DPLATFORM=... -P RunQtTest.cmake
file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -platform "${PLATFORM}" -o "${OUTPUT},txt"
                RESULT_VARIABLE result)
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" text)
  message("${text}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
