# Both programs do almost nothing, so start-up is most of what they cost, and a dynamically linked
# C++ program spends most of its start-up binding the C++ runtime's symbols. They are therefore
# linked statically on the platforms where that is usual and the toolchain can do it: Linux, and
# Windows with MinGW-w64, where it also spares each .exe the MinGW runtime DLLs. With MSVC they
# link its static runtime (/MT), which spares each .exe the runtime DLLs in the same way.
# Elsewhere (macOS has no static C library) they are linked as the toolchain links by default.
# Builds that run under a sanitizer or valgrind need the dynamic runtime and turn this off.

option(LEXCHAINS_STATIC_PROGRAMS "Link lexfirst and lexrelay statically where the toolchain can" ON)

set(lexchains_link_statically OFF)
if(NOT LEXCHAINS_STATIC_PROGRAMS)
  message(STATUS "lexchains: linking lexfirst and lexrelay dynamically (LEXCHAINS_STATIC_PROGRAMS is OFF)")
elseif(LEXCHAINS_SANITIZE)
  # The sanitizer runtimes are shared libraries that need the dynamic C library.
  message(STATUS "lexchains: linking lexfirst and lexrelay dynamically, as the sanitizers need")
elseif(MSVC)
  # For every target, not the programs alone: objects built against different runtimes do not
  # link together.
  set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
  message(STATUS "lexchains: building every target against MSVC's static runtime (/MT)")
elseif(NOT (CMAKE_SYSTEM_NAME STREQUAL "Linux" OR MINGW))
  message(STATUS "lexchains: linking lexfirst and lexrelay as this toolchain does by default "
    "(static linking is tried on Linux, with MinGW-w64 and with MSVC only)")
else()
  include(CheckCXXSourceCompiles)
  include(CMakePushCheckState)
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  set(CMAKE_REQUIRED_QUIET ON)
  # The programs use iostreams and the heap, so the probe does too: it needs the static C and C++
  # runtimes, not just a static C library.
  check_cxx_source_compiles([[
    #include <iostream>
    #include <memory>
    int main() {
      auto value = std::make_unique<int>(1);
      std::cout << *value;
    }
  ]] LEXCHAINS_CAN_LINK_STATICALLY)
  cmake_pop_check_state()

  if(LEXCHAINS_CAN_LINK_STATICALLY)
    set(lexchains_link_statically ON)
    message(STATUS "lexchains: linking lexfirst and lexrelay statically")
  else()
    message(WARNING
      "lexchains: this toolchain cannot link a C++ program statically (are the static C and C++ "
      "runtimes installed?); linking lexfirst and lexrelay dynamically")
  endif()
endif()

# `cmake --install --strip` strips with CMAKE_STRIP, which is llvm-strip under clang. llvm-strip 14
# rejects statically linked glibc programs ("Link field value ... in section .rela.plt is not a
# symbol table"), and the install then leaves them unstripped without failing. GNU strip handles
# them, whichever compiler built them.
if(lexchains_link_statically AND CMAKE_STRIP MATCHES "llvm-strip")
  find_program(LEXCHAINS_GNU_STRIP NAMES strip)
  if(LEXCHAINS_GNU_STRIP)
    set(CMAKE_STRIP "${LEXCHAINS_GNU_STRIP}")
  endif()
endif()

# Links one of the programs statically when this build does so. Such a program carries its
# runtimes, so the linker also drops the parts of them it never calls. Symbol tables stay in the
# build tree, where profilers and debuggers read them; `cmake --install --strip` leaves them out
# of the installed copies, which bench/startup-ratios measures.
function(lexchains_program_linking target)
  if(lexchains_link_statically)
    target_link_options(${target} PRIVATE -static -Wl,--gc-sections)
  endif()
endfunction()
