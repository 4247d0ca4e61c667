# The project's libraries, one per layer, and its programs, each program's own code a library
# of its own. The root build, the fuzz build and the bench build all include this file, so
# every source is compiled from one definition with the including build's options.
#
# Set before including:
#   QUILL_ON_DEMAND  libraries are built only when a target of the including build links them
#                    (the fuzz and bench builds); no programs, no installation
#
# What each library may link is the USES of its quill_layer or quill_program call below, the one
# place the layering is written. A library that calls into a layer it does not name fails its
# link check (see quill_link_check); tests/layers reads the same calls for the includes and
# for the map in ARCHITECTURE.md (`make architecture` redraws it).

get_filename_component(QUILL_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(GNUInstallDirs)

# The root build makes the installed programs and the Debian package, so it is hardened as
# Debian builds its packages (lintian looks for it): the C library's checked calls wherever the
# optimiser knows a buffer's size, and the relocations resolved at start and then read-only.
# AddressSanitizer checks those calls itself and wants them unchecked, so make check's build
# goes without the first; the fuzz and bench builds go without both.
if(NOT QUILL_ON_DEMAND AND UNIX AND NOT APPLE)
  if(NOT QUILL_SANITIZE)
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    # A compiler that fortifies by itself (Ubuntu's) would warn of the macro defined twice.
    add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

# The Linux programs carry the part of the C++ runtime they call, as the Windows build does:
# the shared libstdc++ and libgcc_s cost each process their whole relocated, resident pages
# and the loader's work, for the little of them a program uses. The relocations of a
# position-independent program packed (where the linker can) keep the loader from reading and
# touching tens of kilobytes of them at every start. make check's build keeps the shared
# runtime, the one the sanitizers' own runtime is made to sit beside.
set(QUILL_PROGRAM_LINK_OPTIONS)
if(NOT QUILL_ON_DEMAND AND UNIX AND NOT APPLE AND NOT QUILL_SANITIZE)
  set(QUILL_PROGRAM_LINK_OPTIONS -static-libstdc++ -static-libgcc)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs QUILL_LINKER_PACKS_RELOCATIONS)
  if(QUILL_LINKER_PACKS_RELOCATIONS)
    list(APPEND QUILL_PROGRAM_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
  endif()
endif()

if(QUILL_ON_DEMAND)
  set(QUILL_EXCLUDE EXCLUDE_FROM_ALL)
else()
  set(QUILL_EXCLUDE)
endif()

# Links every object of `library` into an empty program together with only the libraries it
# names, so that a call into an undeclared layer is an undefined symbol at build time (a
# program that happens to link that layer anyway would hide it).
function(quill_link_check library)
  if(QUILL_ON_DEMAND)
    return()
  endif()
  add_executable(link_check_${library} ${QUILL_ROOT}/cmake/link_check_main.cpp)
  target_link_libraries(link_check_${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  set_target_properties(link_check_${library} PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_checks)
endfunction()

# The library quill_<name>: the .cpp files directly in the FOLDERS below the project root
# (the folder <name> if none are given), main.cpp and the files matching EXCLUDE left out. It
# links the layers in USES (short names: model, platform, ...). With no sources it is an
# interface library that only passes USES on.
function(quill_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;USES")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()
  list(TRANSFORM arg_FOLDERS PREPEND ${QUILL_ROOT}/ OUTPUT_VARIABLE patterns)
  list(TRANSFORM patterns APPEND /*.cpp)
  list(TRANSFORM arg_USES PREPEND quill_)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  if(NOT sources)
    add_library(quill_${name} INTERFACE)
    target_link_libraries(quill_${name} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(quill_${name} STATIC ${QUILL_EXCLUDE} ${sources})
  target_include_directories(quill_${name} PUBLIC ${QUILL_ROOT})
  target_link_libraries(quill_${name} PUBLIC ${arg_USES})
  quill_link_check(quill_${name})
endfunction()

# The platform layer: the portable part in platform/, and the backend of the system built for
# in platform/posix/ or platform/win32/. The test doubles in platform/ (headless_*) are no part
# of it: the tests build them into a library of their own.
if(WIN32)
  set(QUILL_PLATFORM_BACKEND platform/win32)
else()
  set(QUILL_PLATFORM_BACKEND platform/posix)
endif()
quill_layer(model)
quill_layer(gameview USES model)
quill_layer(platform FOLDERS platform ${QUILL_PLATFORM_BACKEND} EXCLUDE "/headless_[^/]*$"
            USES model)
# The Windows console logic that reaches the console only through platform/win32/console_calls.h
# (which buffer is active, what is drawn, which keys come, what is given back). On other systems
# it is a library of its own, so that its tests run there too against a recording fake.
set(QUILL_WIN32_CONSOLE_LOGIC console_display console_key_events console_keyboard
                              console_session)
if(NOT WIN32)
  list(TRANSFORM QUILL_WIN32_CONSOLE_LOGIC PREPEND ${QUILL_ROOT}/platform/win32/
       OUTPUT_VARIABLE logic_sources)
  list(TRANSFORM logic_sources APPEND .cpp)
  add_library(quill_win32_console_logic STATIC EXCLUDE_FROM_ALL ${logic_sources})
  target_link_libraries(quill_win32_console_logic PUBLIC quill_platform)
endif()
if(WIN32)
  # The command line in UTF-16 (CommandLineToArgvW).
  target_link_libraries(quill_platform PRIVATE shell32)
endif()
# PNG pictures: on Debian's libpng, or on Windows (where Debian packages no libpng for mingw,
# only zlib) on the codec of png/codec/, which on other systems is a library of its own so that
# its tests compare it with libpng there.
if(WIN32)
  set(QUILL_PNG_BACKEND png/codec png/codec_backend)
else()
  set(QUILL_PNG_BACKEND png/libpng)
endif()
quill_layer(png FOLDERS png ${QUILL_PNG_BACKEND})
if(WIN32)
  # Linked statically, as everything on Windows is: the programs need no zlib DLL.
  find_library(QUILL_ZLIB_STATIC libz.a REQUIRED)
  find_path(QUILL_ZLIB_INCLUDE_DIR zlib.h REQUIRED)
  target_include_directories(quill_png SYSTEM PRIVATE ${QUILL_ZLIB_INCLUDE_DIR})
  target_link_libraries(quill_png PRIVATE ${QUILL_ZLIB_STATIC})
else()
  find_package(PNG REQUIRED)
  find_package(ZLIB REQUIRED)
  target_link_libraries(quill_png PRIVATE PNG::PNG)
  file(GLOB codec_sources CONFIGURE_DEPENDS ${QUILL_ROOT}/png/codec/*.cpp)
  add_library(quill_png_codec STATIC EXCLUDE_FROM_ALL ${codec_sources})
  target_link_libraries(quill_png_codec PUBLIC quill_png PRIVATE ZLIB::ZLIB)
endif()
quill_layer(catalog USES model patch platform)
quill_layer(storage USES model platform)
quill_layer(screen USES model platform)
quill_layer(patch USES model storage platform)
quill_layer(storage_screen USES storage screen)
quill_layer(gameview_files USES gameview platform)
quill_layer(program_frame USES platform)

# A program: `folder`/main.cpp, with the rest of that folder as the library quill_<folder's
# name>, which the tests link to drive the program's code without its main. USES names the
# layers (model, storage, ...) that code calls. INSTALL makes it a user program: installed
# with its manual page man/<name>.1, and packaged.
# Every program is listed in the global property QUILL_PROGRAMS (the installed ones also in
# QUILL_USER_PROGRAMS), every program library in QUILL_PROGRAM_LIBRARIES.
function(quill_program name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "INSTALL" "" "USES")
  get_filename_component(leaf ${folder} NAME)
  quill_layer(${leaf} FOLDERS ${folder} USES ${arg_USES})
  set_property(GLOBAL APPEND PROPERTY QUILL_PROGRAM_LIBRARIES quill_${leaf})
  if(QUILL_ON_DEMAND)
    return()
  endif()
  add_executable(${name} ${QUILL_ROOT}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE quill_${leaf})
  target_link_options(${name} PRIVATE ${QUILL_PROGRAM_LINK_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY QUILL_PROGRAMS ${name})
  if(arg_INSTALL)
    quill_install_program(${name})
  endif()
endfunction()

# Installs a user program into bin and its manual page man/<name>.1 into share/man/man1,
# with the project's version put in (@PROJECT_VERSION@) and compressed as Debian keeps them.
function(quill_install_program name)
  set(page ${QUILL_ROOT}/man/${name}.1)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "${name} is installed, but its manual page ${page} is missing")
  endif()
  set(built ${CMAKE_BINARY_DIR}/man/${name}.1)
  configure_file(${page} ${built} @ONLY)
  add_custom_command(OUTPUT ${built}.gz
                     COMMAND gzip -9nkf ${built}
                     DEPENDS ${built} VERBATIM)
  add_custom_target(${name}_manual_page ALL DEPENDS ${built}.gz)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${built}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set_property(GLOBAL APPEND PROPERTY QUILL_USER_PROGRAMS ${name})
endfunction()

# The programs, one call each:
#             program   folder          layers its own code calls          for users
quill_program(quillon   editor          USES model storage screen storage_screen platform patch
                                        gameview gameview_files INSTALL)
quill_program(tblpatch  tools/tblpatch  USES model storage screen storage_screen platform INSTALL)
quill_program(tblconv   tools/tblconv   USES model storage platform        INSTALL)
quill_program(tbldeh    tools/tbldeh    USES model storage platform patch catalog gameview
                                        gameview_files program_frame INSTALL)
quill_program(tblview   tools/tblview   USES model gameview gameview_files storage platform patch
                                        program_frame png INSTALL)
quill_program(tblfont   tools/tblfont   USES model gameview gameview_files png storage platform patch
                                        catalog program_frame INSTALL)
quill_program(mkdoomexe tools/mkdoomexe USES model platform)
quill_program(kitdemo   tools/kitdemo   USES screen platform)


# Once every program is defined: the target user_programs builds the user programs alone, and on
# Windows windows_zip packs them with the README for users.
function(quill_user_program_targets)
  get_property(user_programs GLOBAL PROPERTY QUILL_USER_PROGRAMS)
  add_custom_target(user_programs DEPENDS ${user_programs})
  if(WIN32)
    set(files ${QUILL_ROOT}/README.md)
    foreach(program ${user_programs})
      list(APPEND files $<TARGET_FILE:${program}>)
    endforeach()
    set(zip ${CMAKE_BINARY_DIR}/quillon-windows.zip)
    add_custom_target(windows_zip
                      COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
                      COMMAND zip -j -q ${zip} ${files}
                      DEPENDS ${user_programs}
                      COMMENT "Packing ${zip}")
  endif()
endfunction()
if(NOT QUILL_ON_DEMAND)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quill_user_program_targets)
endif()
