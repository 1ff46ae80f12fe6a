# The translation files as a release needs them:
# - up to date: lupdate, run over the sources as `update_translations` runs
#   it, finds no message that a .ts file lacks and none that it should lose;
# - finished: lrelease reports no unfinished message and ignores none.
#   cmake -DLUPDATE=... -DLRELEASE=... -DSOURCES=<list file> -DWORK=<folder>
#         "-DOPTIONS=..." "-DTS_FILES=a.ts;b.ts" -P TranslationFiles.cmake

# The messages of a .ts file: context and source, one a line.
function(messages_of file out)
  file(READ "${file}" text)
  string(REGEX MATCHALL "<name>[^<]*</name>|<source>[^<]*</source>" items "${text}")
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY "${ts}" DESTINATION "${WORK}")
  execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "@${SOURCES}" -ts "${WORK}/${name}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
  endif()
  messages_of("${ts}" kept)
  messages_of("${WORK}/${name}" found)
  if(NOT kept STREQUAL found)
    string(APPEND failures "${name} is not up to date with the sources: run "
           "`cmake --build BUILD --target update_translations` and translate what is new.\n")
  endif()

  execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK}/${name}.qm"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${name}: ${out}")
  if(NOT result EQUAL 0 OR NOT out MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR out MATCHES "Ignored")
    string(APPEND failures "${name}: lrelease reports\n${out}${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
