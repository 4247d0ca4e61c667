# make package: a Debian package of the user programs (the INSTALL ones of quill_targets.cmake)
# and their manual pages, installed under /usr. The dependencies on the shared libraries the
# programs link (the C and C++ runtime, libpng) are read from the programs themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project has no mail address of its own; the reserved domain .invalid says so to anyone
# who would write to it, and is a well-formed address for Debian's tools.
set(CPACK_PACKAGE_CONTACT "QUILLON developers <quillon@quillon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of the built-in texts of DOOM executables")
set(CPACK_PACKAGE_DESCRIPTION
    "QUILLON edits the built-in texts of the DOS executables of DOOM 1.666,\n"
    "DOOM 1.9 and ULTIMATE DOOM 1.9 in a text terminal: level names, messages,\n"
    "quit prompts and cheat sequences, each within the bytes the executable\n"
    "reserves for it. TBLPATCH writes an entry table file into an executable of\n"
    "any of these versions, TBLCONV converts entry table files from the older\n"
    "numbering, TBLDEH carries the texts to and from DeHackEd patches for\n"
    "source ports and gettext catalogs for translators, TBLVIEW shows the\n"
    "texts as the game draws them in the font of a WAD, and TBLFONT turns that\n"
    "font into a glyph sheet to draw a translation's letters on and the sheet\n"
    "back into a font PWAD.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not games: the package holds no game, and Debian keeps that section for games themselves.
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

# Debian asks every package for its copyright and its changelog in /usr/share/doc/quillon, the
# changelog compressed as Debian keeps it (package/ holds both); the package is native (its
# version has no Debian revision), so the changelog is changelog.gz. They are the package's
# own documents: a component that a plain install (make install) leaves out and the package
# adds.
set(changelog ${CMAKE_BINARY_DIR}/package_documents/changelog)
configure_file(${QUILL_ROOT}/package/changelog ${changelog} COPYONLY)
add_custom_command(OUTPUT ${changelog}.gz
                   COMMAND gzip -9nkf ${changelog}
                   DEPENDS ${changelog} VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${QUILL_ROOT}/package/copyright ${changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT package_documents EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};package_documents;/")
include(CPack)
