# The few shapes of target that the project has. Sources are found by folder, so adding a file
# needs no change here.

# What a player needs, without the tests and benchmarks.
add_custom_target(programs)

# Linking this puts every layer of the client into a program.
add_library(tavlin_client INTERFACE)

set(TAVLIN_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <random> <ranges> <set> <span> <stdexcept> <string> <thread>
    <unordered_map> <variant> <vector>)
set(TAVLIN_CORE_HEADERS
    ${TAVLIN_STANDARD_HEADERS} <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QLocale> <QMap> <QMetaEnum> <QObject> <QPointer>
    <QRegularExpression> <QSet> <QString> <QUrl> <QVariant>)
set(TAVLIN_QUICK_HEADERS
    ${TAVLIN_CORE_HEADERS} <QColor> <QEasingCurve> <QImage> <QQmlEngine> <QQuickItem>)

# tavlin_precompile(<target> HEADERS <header>... LINKS <library>...)
function(tavlin_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})

  # A precompiled header holds the path of its checkout. So it is never cached itself, and ccache
  # knows it by a description, which lets checkouts share everything that is compiled with it.
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${arg_HEADERS} ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}\n")
endfunction()

tavlin_precompile(tavlin_core_pch HEADERS ${TAVLIN_CORE_HEADERS} LINKS Qt6::Core)
tavlin_precompile(tavlin_quick_pch HEADERS ${TAVLIN_QUICK_HEADERS} LINKS Qt6::Quick)

# The codec and the word search are too slow unoptimised, even for a debug build.
set(TAVLIN_CORE_OPTIONS $<$<CONFIG:Debug>:-O1>)
target_compile_options(tavlin_core_pch PRIVATE ${TAVLIN_CORE_OPTIONS})

# The C++ files below a folder, less any program's main.cpp.
function(tavlin_find_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "^(\\./)?main\\.cpp$")
  # A folder may hold no C++ at all. And AUTOMOC looks for new files only when one that it knows
  # has changed, so this one changes with the list.
  string(MD5 digest "${sources}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${folder}/sources.cpp)
  file(CONFIGURE OUTPUT ${stamp} CONTENT "// ${digest}\n")
  set(${out} ${sources} ${stamp} PARENT_SCOPE)
endfunction()

# tavlin_embed(<target> <prefix> <pattern>...)
# Compiles the matching files below the current folder into the target, as :/<prefix>/<path>.
function(tavlin_embed target prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  if(NOT files)
    return()
  endif()
  set(entries "")
  foreach(file IN LISTS files)
    string(APPEND entries "<file alias=\"${file}\">${CMAKE_CURRENT_SOURCE_DIR}/${file}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.qrc)
  file(CONFIGURE OUTPUT ${qrc}
       CONTENT "<RCC><qresource prefix=\"/${prefix}\">\n${entries}</qresource></RCC>\n")
  qt_add_resources(generated ${qrc})
  set_source_files_properties(${generated} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  target_sources(${target} PRIVATE ${generated})
endfunction()

# tavlin_core_library(<name> [<library>...])
# The current folder as a static library that needs no window.
function(tavlin_core_library name)
  tavlin_find_sources(sources .)
  add_library(tavlin_${name} STATIC ${sources})
  target_link_libraries(tavlin_${name} PUBLIC Qt6::Core ${ARGN})
  target_compile_options(tavlin_${name} PRIVATE ${TAVLIN_CORE_OPTIONS})
  target_precompile_headers(tavlin_${name} REUSE_FROM tavlin_core_pch)
endfunction()

# tavlin_layer(<name> [<library>...])
# The current folder, with its QML, as a layer of the client. Layers are object libraries because
# many components are named only by templates, and a linker would drop those from an archive.
function(tavlin_layer name)
  tavlin_find_sources(sources .)
  add_library(tavlin_${name} OBJECT ${sources})
  set_target_properties(tavlin_${name} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${TAVLIN_MOC})
  target_link_libraries(tavlin_${name} PUBLIC Qt6::Quick PRIVATE ${ARGN})
  target_precompile_headers(tavlin_${name} REUSE_FROM tavlin_quick_pch)
  tavlin_embed(tavlin_${name} qml/${name} *.qml)
  target_link_libraries(tavlin_client INTERFACE tavlin_${name} $<TARGET_OBJECTS:tavlin_${name}>)
endfunction()

# tavlin_program(<name> SOURCES <file>... LINKS <library>...)
function(tavlin_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  add_dependencies(programs ${name})
endfunction()
