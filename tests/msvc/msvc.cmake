# Builds as MSVC 19.38 (Visual Studio 2022 17.8) for 64-bit Windows would, with stand-in-tools in
# place of cl, lib, link and mt. The compiler is forced: CMake runs nothing to identify it, and
# takes from here the compiler, its version and the size of a pointer.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(stand_in ${CMAKE_CURRENT_LIST_DIR}/stand-in-tools)
set(CMAKE_CXX_COMPILER ${stand_in})
set(CMAKE_LINKER ${stand_in})
set(CMAKE_AR ${stand_in})
set(CMAKE_MT ${stand_in})
set(CMAKE_RC_COMPILER ${stand_in})

set(CMAKE_CXX_COMPILER_FORCED TRUE)
set(CMAKE_CXX_COMPILER_ID_RUN TRUE)
set(CMAKE_CXX_COMPILER_ID MSVC)
set(CMAKE_CXX_COMPILER_VERSION 19.38.33130)
set(CMAKE_CXX_SIZEOF_DATA_PTR 8)
