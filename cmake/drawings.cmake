# The icons and diagram symbols are drawn in SVG. A host tool records each drawing as the commands that
# paint it, and the programs replay the recordings: so every build shows them alike at any size, and only
# the host needs Qt's SVG module.

if(CMAKE_CROSSCOMPILING)
    # The host tool is a project of its own, built by the host's compiler: it is given the warnings, and
    # the warnings as errors, that it has in the native build.
    include(ExternalProject)
    set(drawing_recorder ${PROJECT_BINARY_DIR}/host/record_drawings)
    list(JOIN tiz_warning_options " " host_warnings)
    ExternalProject_Add(host_tools
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/drawings
        BINARY_DIR ${PROJECT_BINARY_DIR}/host
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE}
            "-DCMAKE_CXX_FLAGS=${host_warnings}" -DCMAKE_COMPILE_WARNING_AS_ERROR=${TIZ_WERROR}
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${drawing_recorder}
        INSTALL_COMMAND "")
    set(drawing_recorder_depends host_tools ${drawing_recorder})
else()
    add_subdirectory(tools/drawings)
    set(drawing_recorder $<TARGET_FILE:record_drawings>)
    set(drawing_recorder_depends record_drawings)
endif()

# Compiles the recordings of the drawings in `folder` into `name`, as ":/<last part of folder>/<drawing>.pic".
function(tiz_drawings name folder)
    file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.svg)
    cmake_path(GET folder FILENAME leaf)
    set(recorded ${PROJECT_BINARY_DIR}/drawings/${leaf})
    list(TRANSFORM drawings REPLACE "^.*/([^/]+)\\.svg$" "${recorded}/\\1.pic" OUTPUT_VARIABLE recordings)
    add_custom_command(OUTPUT ${recordings}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${recorded}
        COMMAND ${drawing_recorder} ${recorded} ${drawings}
        DEPENDS ${drawings} ${drawing_recorder_depends}
        COMMENT "Recording the drawings of ${folder}")
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/with_core.cpp)
    target_link_libraries(${name} PUBLIC Qt6::Core)
    qt_add_resources(${name} ${name} PREFIX / BASE ${PROJECT_BINARY_DIR}/drawings FILES ${recordings})
endfunction()
