// The simplest C++ program that gives the same output as lexfirst or lexrelay: the whole report
// with one insertion into std::cout, a flush, and one character read. It starts the same C++
// runtime as they do, so the start-up benchmark's ratio to it leaves out the runtime's own cost.
// REFERENCE_FOR_LEXRELAY selects lexrelay's report, which has no banner.

#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view report =
#ifndef REFERENCE_FOR_LEXRELAY
    "Start checking the string: \"str.push_back('a');  \" \n\n"
#endif
    "\"str\" is handled by AlphaState.\n"
    "\".\" is handled by PunctState.\n"
    "\"push_back\" is handled by AlphaState.\n"
    "\"(\" is handled by PunctState.\n"
    "\"'\" is handled by PunctState.\n"
    "\"a\" is handled by AlphaState.\n"
    "\"'\" is handled by PunctState.\n"
    "\")\" is handled by PunctState.\n"
    "\";\" is handled by PunctState.\n"
    "\"  \" is handled by WhiteSpaceState.\n";

}  // namespace

int main() {
  if (!(std::cout << report).flush()) {
    return 1;
  }
  std::getchar();
  return 0;
}
