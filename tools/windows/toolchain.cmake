# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The -posix compilers are the ones whose
# runtime has std::thread and std::mutex. Qt's code generators (moc, rcc, uic) come from the host's Qt,
# which has the same version as the Qt built for Windows.
#
# TIZ_WINDOWS_PREFIX, when set, names the folder of the libraries built for Windows (tools/windows/toolchain
# prints it); it is searched before MinGW's own folder.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TIZ_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH ${TIZ_WINDOWS_PREFIX} /usr/${mingw})
set(CMAKE_PREFIX_PATH ${TIZ_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees only the Windows libraries.
set(pkg_config_folders /usr/${mingw}/lib/pkgconfig)
if(TIZ_WINDOWS_PREFIX)
    list(PREPEND pkg_config_folders ${TIZ_WINDOWS_PREFIX}/lib/pkgconfig)
endif()
string(REPLACE ";" ":" pkg_config_folders "${pkg_config_folders}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_folders}")
unset(ENV{PKG_CONFIG_PATH})

execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH OUTPUT_VARIABLE host_multiarch
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)
