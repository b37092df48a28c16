# The build for Windows, cross-compiled against the libraries that tools/windows/toolchain builds and
# prints the folder of. Its tests run under Wine.

if(NOT IS_DIRECTORY "${TIZ_WINDOWS_PREFIX}")
    message(FATAL_ERROR "Set TIZ_WINDOWS_PREFIX to the folder that tools/windows/toolchain prints.")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/windows/wine ${TIZ_WINDOWS_PREFIX} ${PROJECT_BINARY_DIR}/wine)
