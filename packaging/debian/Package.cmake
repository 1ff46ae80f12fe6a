# What a Linux install adds for the package as a whole, and the Debian
# package that CPack makes of the install (scripts/package-debian.sh runs it).

# /usr/share/doc/quillmark: the copyright file with every licence text that
# covers the installed programs (Quillmark's, those of the two libraries
# compiled into quillmark-cli and that of CLDR's data in the table of
# languages), and the changelog.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" QM_LICENSE)
file(READ "${PROJECT_SOURCE_DIR}/licenses/CLI11.txt" QM_LICENSE_CLI11)
file(READ "${PROJECT_SOURCE_DIR}/licenses/nlohmann-json.txt" QM_LICENSE_NLOHMANN_JSON)
file(READ "${PROJECT_SOURCE_DIR}/licenses/Unicode-CLDR.txt" QM_LICENSE_UNICODE_CLDR)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/package/copyright @ONLY)
set(QM_CHANGELOG "${PROJECT_BINARY_DIR}/package/changelog.gz")
add_custom_command(OUTPUT "${QM_CHANGELOG}"
                   COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh "${CMAKE_CURRENT_LIST_DIR}/changelog" "${QM_CHANGELOG}"
                   DEPENDS "${CMAKE_CURRENT_LIST_DIR}/changelog" VERBATIM)
add_custom_target(changelog ALL DEPENDS "${QM_CHANGELOG}")
install(FILES ${PROJECT_BINARY_DIR}/package/copyright "${QM_CHANGELOG}" DESTINATION ${QM_INSTALL_DOCDIR})

# The changelog's and the AppStream metadata's latest release are the
# project's version: a new version needs an entry in each.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/changelog" latest LIMIT_COUNT 1)
file(STRINGS "${PROJECT_SOURCE_DIR}/app/linux/org.quillmark.Quillmark.metainfo.xml" release REGEX "<release ")
list(GET release 0 release)
if(NOT latest MATCHES "^quillmark \\(${PROJECT_VERSION}\\) " OR NOT release MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "The latest entry of packaging/debian/changelog (${latest}) and the first release of "
                      "app/linux/org.quillmark.Quillmark.metainfo.xml (${release}) must be version ${PROJECT_VERSION}")
endif()

set(QM_PACKAGE_MAINTAINER "The Quillmark developers <developers@quillmark.org>"
    CACHE STRING "The Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR "The Quillmark developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the compiled fonts archive of Corvane")
set(CPACK_PACKAGE_DESCRIPTION "\
Quillmark edits compiled_fonts.bin, the compiled fonts archive of the game
Corvane: pick a font, edit its rows (file name, language, reference height,
scale switch), add or delete rows, and save the archive back in the game's
own byte format.

quillmark-cli turns the archive into JSON or CSV and back, for version
control, diffs and batch edits, and checks whether a save keeps an archive
byte for byte.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries' packages, worked out from the binaries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, for its dialogs and texts in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
