# Warnings, the compiler cache, and the precompiled headers that all targets share.

if(MSVC)
    add_compile_options(/utf-8 /W3)
else()
    # The host tools of a cross build are compiled with the same warnings: see drawings.cmake.
    set(tiz_warning_options -Wall -Wextra -Wno-missing-field-initializers)
    add_compile_options(${tiz_warning_options} -fPIC)
    add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()
set(CMAKE_COMPILE_WARNING_AS_ERROR ${TIZ_WERROR})
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header with the libraries that it needs. Targets take both with tiz_use().
function(tiz_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(tiz_use target precompiled)
    target_link_libraries(${target} PUBLIC ${precompiled})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

set(logic_headers <algorithm> <array> <cmath> <complex> <functional> <map> <memory> <numeric> <optional>
    <ranges> <set> <span> <unordered_map> <vector> <QDateTime> <QDir> <QHash> <QStringList> <QVariant>)
set(widget_headers ${logic_headers} <QApplication> <QBoxLayout> <QDialog> <QKeyEvent> <QLabel> <QLineEdit>
    <QPainter> <QPointer> <QPushButton> <QTableView>)
set(widget_libraries Qt6::Widgets Qt6::PrintSupport)

tiz_precompile(with_core HEADERS ${logic_headers} LINK Qt6::Core)
tiz_precompile(with_widgets HEADERS ${widget_headers} LINK ${widget_libraries})
