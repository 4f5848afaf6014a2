#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace testsupport {

// Sends everything written to std::cout into a string while the object lives.
class CapturedStdout {
public:
  CapturedStdout() : previous(std::cout.rdbuf(buffer.rdbuf())) {}
  ~CapturedStdout() { std::cout.rdbuf(previous); }

  CapturedStdout(const CapturedStdout&) = delete;
  CapturedStdout& operator=(const CapturedStdout&) = delete;
  CapturedStdout(CapturedStdout&&) = delete;
  CapturedStdout& operator=(CapturedStdout&&) = delete;

  [[nodiscard]] std::string text() const { return buffer.str(); }

private:
  std::ostringstream buffer;
  std::streambuf* previous;
};

}  // namespace testsupport
