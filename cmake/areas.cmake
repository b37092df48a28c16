# An area is a folder with its logic at the top and its windows in forms/. Sources are found by
# their place, so a new file needs no line here.

# Sets `logic` and `forms` to the sources of the folder.
function(tiz_find_sources folder)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    set(logic ${all})
    set(forms ${all})
    list(FILTER logic EXCLUDE REGEX "/forms/")
    list(FILTER forms INCLUDE REGEX "/forms/")
    return(PROPAGATE logic forms)
endfunction()

function(tiz_library name precompiled)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINK")
    if(arg_SOURCES)
        add_library(${name} STATIC ${arg_SOURCES})
        tiz_use(${name} ${precompiled})
        target_link_libraries(${name} PUBLIC ${arg_LINK})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${precompiled} ${arg_LINK})
    endif()
endfunction()

# Makes the libraries `name`, which sees QtCore only, and `name_forms`, which sees the widgets.
function(tiz_area name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LOGIC;FORMS")
    tiz_find_sources(${folder})
    tiz_library(${name} with_core SOURCES ${logic} LINK ${arg_LOGIC})
    tiz_library(${name}_forms with_widgets SOURCES ${forms} LINK ${name} ${arg_FORMS})
endfunction()

# A library of a folder that is all widgets.
function(tiz_widget_library name folder)
    tiz_find_sources(${folder})
    tiz_library(${name} with_widgets SOURCES ${logic} ${forms} LINK ${ARGN})
endfunction()

# Compiles the files of a top-level folder into `name`, as ":/prefix/...".
function(tiz_resources name folder prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/with_core.cpp)
    target_link_libraries(${name} PUBLIC Qt6::Core)
    if(files)
        qt_add_resources(${name} ${name} PREFIX ${prefix} BASE ${PROJECT_SOURCE_DIR}/${folder} FILES ${files})
    endif()
endfunction()
