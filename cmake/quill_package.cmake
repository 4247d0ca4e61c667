# make package: a Debian package of the user programs (the INSTALL ones of quill_targets.cmake)
# and their manual pages, installed under /usr. The dependencies on the shared libraries the
# programs link (the C and C++ runtime, ncurses) are read from the programs themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "QUILLON developers <quillon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of the built-in texts of DOOM executables")
set(CPACK_PACKAGE_DESCRIPTION
    "QUILLON edits the built-in texts of the DOS executables of DOOM 1.666, DOOM 1.9\n"
    "and ULTIMATE DOOM 1.9 in a text terminal: level names, messages, quit prompts and\n"
    "cheat sequences, each within the bytes the executable reserves for it. TBLPATCH\n"
    "writes an entry table file into an executable of any of these versions, and\n"
    "TBLCONV converts entry table files from the older numbering, and TBLDEH carries\n"
    "the texts to and from DeHackEd patches for source ports.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
