# Language level, warnings, sanitizers and everything that keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# moc needs no compiled dependency, so the layers can compile side by side.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
get_target_property(MOC Qt6::moc LOCATION)
set(TAVLIN_MOC ${PROJECT_BINARY_DIR}/quick_moc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quick_moc.in ${TAVLIN_MOC} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC)
# Clang blames callers of std::stable_sort for what libstdc++ 12 uses inside it.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

set(TAVLIN_SANITIZERS "" CACHE STRING "The value of -fsanitize=, if any")
if(TAVLIN_SANITIZERS)
  add_compile_options(-fsanitize=${TAVLIN_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${TAVLIN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts share one cache; the sloppiness admits precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1 CCACHE_IGNOREOPTIONS=-Wno-deprecated-declarations
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # CMake would also name the header's source, by a path that ccache does not make relative.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
