# quillmark's command line: --help and --version print and end the program
# (no window opens: a run that waits fails by its time limit), and an
# unknown option is refused. In English, whatever the language of whoever
# runs the tests; and --help in German where the system speaks German.
# With -DNO_DISPLAY=ON there is no window system at all (no DISPLAY,
# WAYLAND_DISPLAY or QT_QPA_PLATFORM, as over SSH or in a container):
# --help and --version still print and end with 0.
#   cmake -DPROGRAM=... -DVERSION=... [-DNO_DISPLAY=ON] -P CommandLineTest.cmake
if(NO_DISPLAY)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  unset(ENV{QT_QPA_PLATFORM})
else()
  set(ENV{QT_QPA_PLATFORM} offscreen)
endif()

set(ENV{LC_ALL} C)
set(ENV{LANGUAGE} "")

# Runs quillmark with the arguments that follow; it must end with
# `expected_result` and print what matches `expected` on `stream` (OUT, the
# standard output, or ERR, the standard error).
function(run_quillmark expected_result stream expected)
  execute_process(COMMAND "${PROGRAM}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE OUT ERROR_VARIABLE ERR
                  TIMEOUT 20)
  if(NOT "${result}" STREQUAL "${expected_result}")
    message(FATAL_ERROR "quillmark ${ARGN}: ended with ${result}, not ${expected_result}\n${OUT}${ERR}")
  endif()
  if(NOT "${${stream}}" MATCHES "${expected}")
    message(FATAL_ERROR "quillmark ${ARGN}: printed\n${${stream}}\nnot matching ${expected}")
  endif()
  message("quillmark ${ARGN}:\n${${stream}}")
  set(printed "${OUT}" PARENT_SCOPE)
endfunction()

run_quillmark(0 OUT "^Usage: [^\n]*quillmark[^\n]* \\[options\\] \\[archive\\]\n.*--help.*--version.*archive +The archive to open" --help)
run_quillmark(0 OUT "^Usage:" -h)
string(REPLACE "." "\\." version "${VERSION}")
run_quillmark(0 OUT "^Quillmark ${version}\n$" --version)
# (Without a display, a wrong option is left to the window system's start.)
if(NOT NO_DISPLAY)
  run_quillmark(1 ERR "Unknown option 'bogus'" --bogus)
endif()

# Qt's headings and our texts, translated; the option names stay.
set(ENV{LC_ALL} de_DE.UTF-8)
run_quillmark(0 OUT "^Aufruf: [^\n]*quillmark[^\n]* \\[Optionen\\] \\[archive\\]\n.*compiled_fonts\\.bin.*Optionen:.*--help.*--version.*Argumente:\n +archive" --help)
if(printed MATCHES "Edits the compiled|The archive to open|Displays help")
  message(FATAL_ERROR "quillmark --help in German is left in English in part:\n${printed}")
endif()
