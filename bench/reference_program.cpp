// The simplest C++ program that gives the same output as lexfirst or lexrelay: the whole report
// with one insertion into std::cout, a flush, and one character read. It starts the same C++
// runtime as they do, so the start-up benchmark's ratio to it leaves out the runtime's own cost.

#include <cstdio>
#include <iostream>
#include <string_view>

#include "reference_report.h"

int main() {
  constexpr std::string_view report = REFERENCE_REPORT;
  if (!(std::cout << report).flush()) {
    return 1;
  }
  std::getchar();
  return 0;
}
