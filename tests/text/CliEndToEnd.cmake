# Runs the built quillmark-cli as a process: exit codes, what goes to
# standard output and what to standard error, and the files it writes.
#   cmake -DCLI=... -DSAMPLE=... -DWORK=... -DTEST_FONTS=... [-DEMULATOR=wine64] -P CliEndToEnd.cmake
# TEST_FONTS: the fonts the build makes for the font tests (tests/fonts/).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(step 0)
# run(CODE code [STDOUT regex|EMPTY] [STDERR regex|EMPTY]
#     [STDERR_IS variable: the name of one that holds the exact text] [STDOUT_IS variable: likewise]
#     [INPUT file] [OUTPUT_FILE file: standard output, written there afterwards]
#     [REDIRECT file: standard output goes there, as with > file]
#     [DIR folder: the working folder] ARGS ...)
function(run)
  # PARSE_ARGV keeps a pattern's ";" (with ${ARGN} it would split there).
  cmake_parse_arguments(PARSE_ARGV 0 R "" "CODE;STDOUT;STDERR;STDERR_IS;STDOUT_IS;INPUT;OUTPUT_FILE;REDIRECT;DIR" "ARGS")
  math(EXPR n "${step} + 1")
  set(step ${n} PARENT_SCOPE)
  set(extra)
  if(R_INPUT)
    list(APPEND extra INPUT_FILE "${R_INPUT}")
  endif()
  if(R_REDIRECT)
    list(APPEND extra OUTPUT_FILE "${R_REDIRECT}")
  endif()
  if(R_DIR)
    list(APPEND extra WORKING_DIRECTORY "${R_DIR}")
  endif()
  execute_process(COMMAND ${EMULATOR} "${CLI}" ${R_ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err ${extra})
  set(what "step ${n}: quillmark-cli ${R_ARGS}")
  if(NOT code STREQUAL R_CODE)
    message(FATAL_ERROR "${what}: exit code ${code}, expected ${R_CODE}\nstdout: ${out}\nstderr: ${err}")
  endif()
  foreach(stream STDOUT STDERR)
    if(stream STREQUAL "STDOUT")
      set(text "${out}")
    else()
      set(text "${err}")
    endif()
    if(R_${stream} STREQUAL "EMPTY")
      if(NOT text STREQUAL "")
        message(FATAL_ERROR "${what}: ${stream} should be empty, it holds:\n${text}")
      endif()
    elseif(DEFINED R_${stream})
      if(NOT text MATCHES "${R_${stream}}")
        message(FATAL_ERROR "${what}: ${stream} does not match '${R_${stream}}':\n${text}")
      endif()
    endif()
  endforeach()
  if(R_STDERR_IS AND NOT err STREQUAL "${${R_STDERR_IS}}")
    message(FATAL_ERROR "${what}: STDERR should be exactly\n${${R_STDERR_IS}}\nit is\n${err}")
  endif()
  if(R_STDOUT_IS AND NOT out STREQUAL "${${R_STDOUT_IS}}")
    message(FATAL_ERROR "${what}: STDOUT should be exactly\n${${R_STDOUT_IS}}\nit is\n${out}")
  endif()
  if(R_OUTPUT_FILE)
    file(WRITE "${R_OUTPUT_FILE}" "${out}")
  endif()
endfunction()

function(expect_same a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${a}" "${b}" RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

# Help and version on standard output; a wrong command line is code 64.
run(CODE 0 STDOUT "dump.*build.*check.*Exit codes" STDERR EMPTY ARGS --help)
run(CODE 0 STDOUT "--codepage.*Exit codes: 0 written" STDERR EMPTY ARGS build --help)
run(CODE 0 STDOUT "^quillmark-cli [0-9.]+\n$" STDERR EMPTY ARGS --version)
run(CODE 64 STDOUT EMPTY STDERR "." ARGS)
run(CODE 64 STDOUT EMPTY STDERR "format" ARGS dump "${SAMPLE}" --format xml)
run(CODE 64 STDOUT EMPTY STDERR "output" ARGS build "${WORK}/none.json")
run(CODE 64 STDOUT EMPTY STDERR "." ARGS dump "${SAMPLE}" --codepage 1252 extra)

# dump: data on standard output, or into the named file.
run(CODE 0 STDOUT "^{\n  \"Fonts\": .*\n}\n$" STDERR EMPTY OUTPUT_FILE "${WORK}/stdout.json" ARGS dump "${SAMPLE}")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS dump "${SAMPLE}" -o "${WORK}/sample.json")
expect_same("${WORK}/stdout.json" "${WORK}/sample.json")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS dump "${SAMPLE}" -o "${WORK}/sample.csv")
# The header, then the first row after a CR LF (read as hex: file(READ)
# turns CR LF into LF).
file(READ "${WORK}/sample.csv" csv HEX)
string(HEX "FontNo,Font,Word1,Word2,FileName,Language,RefPhysicalHeight,DrawScale" header)
string(FIND "${csv}" "${header}0d0a312c" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "sample.csv is not the CSV form:\n${csv}")
endif()
run(CODE 0 STDOUT "^FontNo," STDERR EMPTY ARGS dump "${SAMPLE}" --format csv)

# build: both forms, from a file and from standard input, give the sample.
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS build "${WORK}/sample.json" -o "${WORK}/from-json.bin")
expect_same("${SAMPLE}" "${WORK}/from-json.bin")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS build "${WORK}/sample.csv" -o "${WORK}/from-csv.bin")
expect_same("${SAMPLE}" "${WORK}/from-csv.bin")
run(CODE 0 STDOUT EMPTY STDERR EMPTY INPUT "${WORK}/sample.csv" ARGS build - -o "${WORK}/from-stdin.bin")
expect_same("${SAMPLE}" "${WORK}/from-stdin.bin")

# An edit comes through; a bad value names its place and writes nothing.
file(READ "${WORK}/sample.json" json)
string(REPLACE "\"RefPhysicalHeight\": 14" "\"RefPhysicalHeight\": 15" edited "${json}")
file(WRITE "${WORK}/edited.json" "${edited}")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS build "${WORK}/edited.json" -o "${WORK}/edited.bin")
run(CODE 0 STDOUT "\"RefPhysicalHeight\": 15" ARGS dump "${WORK}/edited.bin")
string(REPLACE "\"RefPhysicalHeight\": 14" "\"RefPhysicalHeight\": 99999999999" bad "${json}")
file(WRITE "${WORK}/bad.json" "${bad}")
run(CODE 1 STDOUT EMPTY STDERR "bad.json: line [0-9]+, column [0-9]+: \"RefPhysicalHeight\" 99999999999 is outside"
    ARGS build "${WORK}/bad.json" -o "${WORK}/bad.bin")
if(EXISTS "${WORK}/bad.bin")
  message(FATAL_ERROR "a failed build wrote bad.bin")
endif()
run(CODE 1 STDOUT EMPTY STDERR "standard input: line 1, column 1: unknown column \"{\"" INPUT "${WORK}/bad.json"
    ARGS build - --format csv -o "${WORK}/bad.bin")
run(CODE 1 STDOUT EMPTY STDERR "Cannot open file" ARGS dump "${WORK}/missing.bin")

# No command writes over its own input, whatever name the output has: the
# same name, a symbolic or a hard link, the file standard input reads, or
# the file standard output goes to. Nothing is written, and the input stays.
file(COPY_FILE "${SAMPLE}" "${WORK}/own.bin")
file(COPY_FILE "${WORK}/sample.json" "${WORK}/own.json")
file(CREATE_LINK "${WORK}/own.bin" "${WORK}/own-symbolic.bin" SYMBOLIC)
file(CREATE_LINK "${WORK}/own.bin" "${WORK}/own-hard.bin")
set(nothing "; nothing was written\n$")
run(CODE 1 STDOUT EMPTY STDERR "^quillmark-cli: the output \".*own.bin\" is the input file \".*own.bin\" itself${nothing}"
    ARGS dump "${WORK}/own.bin" -o "${WORK}/own.bin")
run(CODE 1 STDOUT EMPTY STDERR "own.bin\" is the input file \".*own-symbolic.bin\" itself${nothing}"
    ARGS dump "${WORK}/own-symbolic.bin" -o "${WORK}/own.bin")
run(CODE 1 STDOUT EMPTY STDERR "own-hard.bin\" is the input file \".*own.bin\" itself${nothing}"
    ARGS dump "${WORK}/own.bin" --format csv -o "${WORK}/own-hard.bin")
run(CODE 1 STDOUT EMPTY STDERR "own.json\" is the input file \".*own.json\" itself${nothing}"
    ARGS build "${WORK}/own.json" -o "${WORK}/own.json")
run(CODE 1 STDOUT EMPTY STDERR "own.json\" is the file that standard input reads${nothing}" INPUT "${WORK}/own.json"
    ARGS build - -o "${WORK}/own.json")
expect_same("${SAMPLE}" "${WORK}/own.bin")
expect_same("${WORK}/sample.json" "${WORK}/own.json")
# (The shell empties a file that > names before the program starts.)
file(COPY_FILE "${SAMPLE}" "${WORK}/emptied.bin")
run(CODE 1 STDERR "standard output goes to the input file \".*emptied.bin\"${nothing}" REDIRECT "${WORK}/emptied.bin"
    ARGS dump "${WORK}/emptied.bin")

# Bytes that are no text: a NUL after the JSON document, standard input
# without end that is all NUL bytes, UTF-16. (CMake's strings hold no NUL:
# printf writes them.)
execute_process(COMMAND printf "{\"Fonts\": []}\\000garbage" OUTPUT_FILE "${WORK}/with-nul.json")
run(CODE 1 STDOUT EMPTY STDERR "with-nul.json: line 1, column 14: a NUL byte, which JSON text never holds"
    ARGS build "${WORK}/with-nul.json" -o "${WORK}/not-built.bin")
run(CODE 1 STDOUT EMPTY STDERR "^quillmark-cli: standard input: line 1, column 1: a NUL byte in the header line"
    INPUT /dev/zero ARGS build - -o "${WORK}/not-built.bin")
execute_process(COMMAND printf "\\377\\376{\\000" OUTPUT_FILE "${WORK}/utf16.csv")
run(CODE 1 STDOUT EMPTY STDERR "utf16.csv: line 1, column 1: the text is UTF-16 .*; save it as UTF-8"
    ARGS build "${WORK}/utf16.csv" -o "${WORK}/not-built.bin")
if(EXISTS "${WORK}/not-built.bin")
  message(FATAL_ERROR "a failed build wrote not-built.bin")
endif()

# A cut archive: check and dump both say where it ends.
execute_process(COMMAND head -c 1000 "${SAMPLE}" OUTPUT_FILE "${WORK}/cut.bin")
run(CODE 2 STDOUT EMPTY STDERR "cut.bin is not an archive the editor can open: Stream read error: \".*cut.bin\" ends at byte [0-9]+ of 1000, in .*font [1-9]"
    ARGS check "${WORK}/cut.bin")
run(CODE 1 STDOUT EMPTY STDERR "cut.bin is not an archive the editor can open: Stream read error: \".*cut.bin\" ends at byte [0-9]+ of 1000, in .*font [1-9]"
    ARGS dump "${WORK}/cut.bin")

# check: 0 kept, 1 changed, 2 not an archive.
run(CODE 0 STDOUT "4 fonts, 10 rows.*keeps it byte for byte" STDERR EMPTY ARGS check "${SAMPLE}")
file(COPY_FILE "${SAMPLE}" "${WORK}/trailing.bin")
file(APPEND "${WORK}/trailing.bin" "tail")
run(CODE 1 STDOUT "changes it.*4 bytes follow the last font object" STDERR EMPTY ARGS check "${WORK}/trailing.bin")
run(CODE 2 STDOUT EMPTY STDERR "sample.json looks like JSON text, not an archive" ARGS check "${WORK}/sample.json")
run(CODE 2 STDOUT EMPTY STDERR "Cannot open file" ARGS check "${WORK}/missing.bin")

# diff: 0 the same as a save writes them (trailing bytes are not saved), 1
# different, 2 not an archive; as git's diff driver (seven arguments) 0 when
# different too.
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS diff "${SAMPLE}" "${WORK}/trailing.bin")
run(CODE 1 STDOUT "^--- .*sample.*\n\\+\\+\\+ .*edited.bin\n~ font 3 \"Mossy Mono\"\n    ~ row 1: RefPhysicalHeight 14 -> 15\n$"
    STDERR EMPTY ARGS diff "${SAMPLE}" "${WORK}/edited.bin")
run(CODE 1 STDOUT "\"RefPhysicalHeight\": \\[14, 15\\]" STDERR EMPTY ARGS diff --format json "${SAMPLE}" "${WORK}/edited.bin")
run(CODE 0 STDOUT "^--- a/fonts.bin\n\\+\\+\\+ b/fonts.bin\n" STDERR EMPTY
    ARGS diff fonts.bin "${SAMPLE}" 1111111 100644 "${WORK}/edited.bin" 2222222 100644)
run(CODE 1 STDOUT "\\+ font 1 \"Quill Serif\"" ARGS diff /dev/null "${SAMPLE}")
run(CODE 2 STDOUT EMPTY STDERR "sample.json looks like JSON text, not an archive" ARGS diff "${SAMPLE}" "${WORK}/sample.json")
run(CODE 64 STDOUT EMPTY STDERR "two archives" ARGS diff "${SAMPLE}" "${SAMPLE}" "${SAMPLE}")

# merge: one side's edit comes through; the same value edited on both sides
# is a conflict, listed, with ours (or --take's side) in the output.
string(REPLACE "\"RefPhysicalHeight\": 14" "\"RefPhysicalHeight\": 16" other "${json}")
file(WRITE "${WORK}/other.json" "${other}")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS build "${WORK}/other.json" -o "${WORK}/other.bin")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS merge "${SAMPLE}" "${SAMPLE}" "${WORK}/edited.bin" -o "${WORK}/merged.bin")
expect_same("${WORK}/edited.bin" "${WORK}/merged.bin")
set(conflict "conflict: font 3 \"Mossy Mono\", row 1, RefPhysicalHeight: base 14, ours 15, theirs 16\n")
run(CODE 1 STDOUT EMPTY STDERR "^${conflict}quillmark-cli: 1 conflict; .*merged.bin holds ours for it\n$"
    ARGS merge "${SAMPLE}" "${WORK}/edited.bin" "${WORK}/other.bin" -o "${WORK}/merged.bin")
expect_same("${WORK}/edited.bin" "${WORK}/merged.bin")
run(CODE 1 STDOUT EMPTY STDERR "^${conflict}.* holds theirs for it"
    ARGS merge "${SAMPLE}" "${WORK}/edited.bin" "${WORK}/other.bin" -o "${WORK}/merged.bin" --take theirs)
expect_same("${WORK}/other.bin" "${WORK}/merged.bin")
# As git's merge driver it writes over OURS; never over BASE or THEIRS.
file(COPY_FILE "${WORK}/edited.bin" "${WORK}/ours.bin")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS merge "${SAMPLE}" "${WORK}/ours.bin" "${SAMPLE}" -o "${WORK}/ours.bin")
expect_same("${WORK}/edited.bin" "${WORK}/ours.bin")
# Nothing written is a failure (2), not a conflict (1).
run(CODE 2 STDOUT EMPTY STDERR "other.bin\" is the input file .*other.bin\" itself; nothing was written"
    ARGS merge "${SAMPLE}" "${WORK}/edited.bin" "${WORK}/other.bin" -o "${WORK}/other.bin")
run(CODE 2 STDOUT EMPTY STDERR "Cannot open file" ARGS merge "${WORK}/missing.bin" "${SAMPLE}" "${SAMPLE}" -o "${WORK}/m.bin")
# git's add/add: the archive added on both branches, an empty file as BASE:
# no fonts. The messages name the archive by --path, not by git's
# temporary files.
file(WRITE "${WORK}/empty.bin" "")
run(CODE 0 STDOUT EMPTY STDERR EMPTY
    ARGS merge "${WORK}/empty.bin" "${WORK}/edited.bin" "${WORK}/edited.bin" -o "${WORK}/added.bin" --path compiled_fonts.bin)
expect_same("${WORK}/edited.bin" "${WORK}/added.bin")
run(CODE 1 STDOUT EMPTY
    STDERR "^conflict: font 3 \"Mossy Mono\", row 1, RefPhysicalHeight: base no row, ours 15, theirs 16\nquillmark-cli: 1 conflict; compiled_fonts.bin holds ours for it\n$"
    ARGS merge "${WORK}/empty.bin" "${WORK}/edited.bin" "${WORK}/other.bin" -o "${WORK}/added.bin" --path compiled_fonts.bin)
expect_same("${WORK}/edited.bin" "${WORK}/added.bin")
run(CODE 2 STDOUT EMPTY
    STDERR "^quillmark-cli: THEIRS of \"compiled_fonts.bin\" is not an archive the editor can open: Stream read error: THEIRS of \"compiled_fonts.bin\" ends at byte [0-9]+ of 1000, in [^/\\]*\n$"
    ARGS merge "${SAMPLE}" "${SAMPLE}" "${WORK}/cut.bin" -o "${WORK}/m.bin" --path compiled_fonts.bin)
run(CODE 2 STDOUT EMPTY
    STDERR "^quillmark-cli: THEIRS of \"compiled_fonts.bin\" looks like JSON text, not an archive: build turns it into one\n$"
    ARGS merge "${SAMPLE}" "${SAMPLE}" "${WORK}/sample.json" -o "${WORK}/m.bin" --path compiled_fonts.bin)
if(EXISTS "${WORK}/m.bin")
  message(FATAL_ERROR "a failed merge wrote m.bin")
endif()

# A new user's first mistakes: a mistyped command, a text given where an
# archive belongs and the other way round, a cut archive, a missing
# argument. Each message names the program, says what is wrong and what
# takes the file. The files have plain names in the working folder, so
# that the messages are the same on every system.
file(COPY_FILE "${SAMPLE}" "${WORK}/compiled_fonts.bin")
file(COPY_FILE "${WORK}/sample.json" "${WORK}/fonts.json")
file(COPY_FILE "${WORK}/sample.csv" "${WORK}/fonts.csv")
file(COPY_FILE "${WORK}/cut.bin" "${WORK}/cut-short.bin")
# (The message goes by a variable: a semicolon in it would split it.)
function(mistake code message)
  set(expected "quillmark-cli: ${message}\n")
  run(CODE ${code} STDOUT EMPTY STDERR_IS expected DIR "${WORK}" ARGS ${ARGN})
endfunction()
set(commands "the commands are dump, build, check, diff, merge and fonts\nRun with --help for more information.")
set(text_json "fonts.json looks like JSON text, not an archive: build turns it into one")
set(text_csv "fonts.csv looks like CSV text, not an archive: build turns it into one")
set(archive "compiled_fonts.bin looks like an archive, not JSON or CSV text: dump turns it into text")
set(cut "cut-short.bin is not an archive the editor can open: Stream read error: \"cut-short.bin\" ends at byte 981 of 1000, in the object of font 3 \"Mossy Mono\"")
mistake(64 "unknown command \"dunp\"; ${commands}" dunp x)
mistake(64 "unknown command \"fonts.json\"; ${commands}" fonts.json)
mistake(64 "no command given; ${commands}")
mistake(64 "ARCHIVE is required\nRun with --help for more information." check)
mistake(64 "OLD NEW: At least 2 required but received 1\nRun with --help for more information." diff compiled_fonts.bin)
mistake(2 "${text_json}" check fonts.json)
mistake(2 "${text_csv}" check fonts.csv)
mistake(1 "${text_json}" dump fonts.json)
mistake(2 "${text_csv}" diff compiled_fonts.bin fonts.csv)
mistake(2 "${text_json}" merge compiled_fonts.bin compiled_fonts.bin fonts.json -o merged-not.bin)
mistake(1 "${archive}" build compiled_fonts.bin -o built-not.bin)
mistake(1 "${archive}" build compiled_fonts.bin --format json -o built-not.bin)
set(expected "quillmark-cli: standard input looks like an archive, not JSON or CSV text: dump turns it into text\n")
run(CODE 1 STDOUT EMPTY STDERR_IS expected INPUT "${SAMPLE}" ARGS build - -o "${WORK}/built-not.bin")
# check says where a cut archive ends as dump and diff do.
mistake(2 "${cut}" check cut-short.bin)
mistake(1 "${cut}" dump cut-short.bin)
mistake(2 "${cut}" diff compiled_fonts.bin cut-short.bin)
foreach(not_written merged-not.bin built-not.bin)
  if(EXISTS "${WORK}/${not_written}")
    message(FATAL_ERROR "a refused command wrote ${not_written}")
  endif()
endforeach()

# Usage lines as a person reads them: every argument once, by its name, and
# no type or count of CLI11's after a positional (`TEXT x 3 REQUIRED`).
function(usage command line)
  execute_process(COMMAND ${EMULATOR} "${CLI}" ${command} --help RESULT_VARIABLE code OUTPUT_VARIABLE out)
  string(REGEX MATCH "Usage: [^\n]*" found "${out}")
  if(NOT code EQUAL 0 OR NOT found STREQUAL "Usage: ${line}")
    message(FATAL_ERROR "quillmark-cli ${command} --help (exit code ${code}): the usage line is\n${found}\nnot\nUsage: ${line}")
  endif()
  if(out MATCHES "\n  [A-Z][A-Z ]* (TEXT|x [0-9]|REQUIRED)|\\([0-9]x\\)")
    message(FATAL_ERROR "quillmark-cli ${command} --help: a positional with CLI11's type or count (${CMAKE_MATCH_0}):\n${out}")
  endif()
endfunction()
usage("" "quillmark-cli [OPTIONS] COMMAND ...")
usage(dump "quillmark-cli dump [OPTIONS] ARCHIVE")
usage(build "quillmark-cli build [OPTIONS] TEXT -o ARCHIVE")
usage(check "quillmark-cli check [OPTIONS] ARCHIVE")
usage(diff "quillmark-cli diff [OPTIONS] OLD NEW")
usage(merge "quillmark-cli merge [OPTIONS] BASE OURS THEIRS -o OUT")
usage(fonts "quillmark-cli fonts [OPTIONS] ARCHIVE")

# fonts: each row's font file, in the game's layout: the archive four
# folders below the data folder, which the rows' names start from.
set(data "${WORK}/game/data")
set(library "${data}/compiled/raw/library")
file(MAKE_DIRECTORY "${library}" "${data}/fonts")
file(COPY_FILE "${TEST_FONTS}/DejaVuSans.ttf" "${data}/fonts/DejaVuSans.ttf")
file(COPY_FILE "${TEST_FONTS}/latin1.ttf" "${data}/fonts/Latin1.ttf")
file(WRITE "${data}/fonts/random.ttf" "not a font, whatever the name says\n")
file(COPY_FILE "${TEST_FONTS}/DejaVuSans.ttf" "${WORK}/game/outside.ttf")
file(WRITE "${WORK}/fonts.json" [=[
{"Fonts": [
  {"Font": "Body", "Word1": 1, "Word2": 2, "Rows": [
    {"FileName": "fonts\\DejaVuSans.ttf", "Language": "ru", "RefPhysicalHeight": 20, "DrawScale": true},
    {"FileName": "FONTS/latin1.TTF", "Language": "Polish", "RefPhysicalHeight": 20, "DrawScale": true},
    {"FileName": "fonts/Latin1.ttf", "Language": "en", "RefPhysicalHeight": 20, "DrawScale": true},
    {"FileName": "fonts/Latin1.ttf", "Language": "Klingon", "RefPhysicalHeight": 20, "DrawScale": true}]},
  {"Font": "Title", "Word1": 3, "Word2": 4, "Rows": [
    {"FileName": "fonts/random.ttf", "Language": "Klingon", "RefPhysicalHeight": 30, "DrawScale": false},
    {"FileName": "fonts/none.ttf", "Language": "en", "RefPhysicalHeight": 30, "DrawScale": false},
    {"FileName": "../outside.ttf", "Language": "en", "RefPhysicalHeight": 30, "DrawScale": false}]}
]}
]=])
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS build "${WORK}/fonts.json" -o "${library}/compiled_fonts.bin")
set(expected [=[
font 1 "Body" row 1: "fonts\DejaVuSans.ttf" "ru": ok
font 1 "Body" row 2: "FONTS/latin1.TTF" "Polish": lacks ĄąĆćĘęŁłŃńŚśŹźŻż
font 1 "Body" row 3: "fonts/Latin1.ttf" "en": ok
font 1 "Body" row 4: "fonts/Latin1.ttf" "Klingon": unknown-language
font 2 "Title" row 1: "fonts/random.ttf" "Klingon": unreadable
font 2 "Title" row 2: "fonts/none.ttf" "en": missing
font 2 "Title" row 3: "../outside.ttf" "en": missing
]=])
run(CODE 1 STDOUT_IS expected STDERR EMPTY ARGS fonts "${library}/compiled_fonts.bin")
run(CODE 1 STDOUT_IS expected STDERR EMPTY ARGS fonts "${library}/compiled_fonts.bin" --root "${data}")
run(CODE 1 STDOUT "^{\"Rows\": \\[\n  {\"Font\":1,\"Row\":1,\"FileName\":\"fonts\\\\\\\\DejaVuSans.ttf\",\"Language\":\"ru\",\"Path\":\"[^\"]*DejaVuSans.ttf\",\"Status\":\"ok\",\"Lacks\":\"\"},\n.*\"Status\":\"lacks\",\"Lacks\":\"ĄąĆćĘęŁłŃńŚśŹźŻż\"},\n.*{\"Font\":2,\"Row\":3,\"FileName\":\"../outside.ttf\",\"Language\":\"en\",\"Path\":null,\"Status\":\"missing\",\"Lacks\":\"\"}\n]}\n$"
    STDERR EMPTY ARGS fonts "${library}/compiled_fonts.bin" --format json)
# Rows that are ok or of an unknown language.
file(WRITE "${WORK}/good.json" [=[
{"Fonts": [{"Font": "Body", "Word1": 1, "Word2": 2, "Rows": [
  {"FileName": "fonts/DejaVuSans.ttf", "Language": "pl", "RefPhysicalHeight": 20, "DrawScale": true},
  {"FileName": "fonts/latin1.ttf", "Language": "Klingon", "RefPhysicalHeight": 20, "DrawScale": true}]}]}
]=])
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS build "${WORK}/good.json" -o "${library}/good.bin")
set(expected [=[
font 1 "Body" row 1: "fonts/DejaVuSans.ttf" "pl": ok
font 1 "Body" row 2: "fonts/latin1.ttf" "Klingon": unknown-language
]=])
run(CODE 0 STDOUT_IS expected STDERR EMPTY ARGS fonts "${library}/good.bin")
# A named root is the only one: the names start from the data folder, not from fonts/.
run(CODE 1 STDOUT "row 1: \"fonts/DejaVuSans.ttf\" \"pl\": missing\n.*row 2: .*: missing\n$" STDERR EMPTY
    ARGS fonts "${library}/good.bin" --root "${data}/fonts")
run(CODE 0 STDOUT "^{\"Rows\": \\[\n  {.*},\n  {.*}\n]}\n$" STDERR EMPTY ARGS fonts "${library}/good.bin" --format json)
# An archive without rows.
file(WRITE "${WORK}/empty.json" "{\"Fonts\": []}\n")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS build "${WORK}/empty.json" -o "${WORK}/empty.bin")
run(CODE 0 STDOUT EMPTY STDERR EMPTY ARGS fonts "${WORK}/empty.bin")
run(CODE 0 STDOUT "^{\"Rows\": \\[\\]}\n$" STDERR EMPTY ARGS fonts "${WORK}/empty.bin" --format json)
# What is no archive, and wrong command lines.
run(CODE 2 STDOUT EMPTY STDERR "good.json looks like JSON text, not an archive" ARGS fonts "${WORK}/good.json")
run(CODE 2 STDOUT EMPTY STDERR "none.bin" ARGS fonts "${WORK}/none.bin")
run(CODE 2 STDOUT EMPTY STDERR "Latin1.ttf is not an archive the editor can open" ARGS fonts "${data}/fonts/Latin1.ttf")
run(CODE 64 STDOUT EMPTY STDERR "format" ARGS fonts "${library}/good.bin" --format csv)
run(CODE 64 STDOUT EMPTY STDERR "root" ARGS fonts "${library}/good.bin" --root "${WORK}/no-such-folder")
run(CODE 64 STDOUT EMPTY STDERR "." ARGS fonts)
run(CODE 0 STDOUT "--root.*--format.*Exit codes: 0 every row" STDERR EMPTY ARGS fonts --help)

file(REMOVE_RECURSE "${WORK}")
message(STATUS "quillmark-cli end to end: ${step} steps passed")
