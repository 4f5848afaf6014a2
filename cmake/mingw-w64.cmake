# Builds for 64-bit Windows with Debian's MinGW-w64 and runs what it builds under Wine, so that
# ctest runs the Windows test programs on Linux.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model: GoogleTest needs std::mutex, which the win32 model of this GCC lacks.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes linked in, so that every .exe, the tests too, runs without MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine keeps its prefix (its Windows drive and registry) inside the build tree, never in the
# user's home, and its own messages out of the tests' output. It writes under HOME and the XDG
# directories too (menu entries, links to the home's folders), so it gets a home of its own, in
# the prefix. Every Wine run of the build takes this environment: the tests through the emulator,
# wine-server through its tests.
set(LEXCHAINS_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(LEXCHAINS_WINE_HOME ${LEXCHAINS_WINEPREFIX}/home)
set(LEXCHAINS_WINE_ENVIRONMENT
  WINEPREFIX=${LEXCHAINS_WINEPREFIX}
  HOME=${LEXCHAINS_WINE_HOME}
  XDG_CONFIG_HOME=${LEXCHAINS_WINE_HOME}/.config
  XDG_DATA_HOME=${LEXCHAINS_WINE_HOME}/.local/share
  XDG_CACHE_HOME=${LEXCHAINS_WINE_HOME}/.cache
  WINEDEBUG=-all)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${LEXCHAINS_WINE_ENVIRONMENT} wine)
