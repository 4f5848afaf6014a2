#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace testsupport {

// Sends everything written to std::cout to another buffer while the object lives, then gives
// std::cout its own buffer back.
class StdoutTo {
public:
  explicit StdoutTo(std::streambuf& buffer) : previous(std::cout.rdbuf(&buffer)) {}
  ~StdoutTo() { std::cout.rdbuf(previous); }

  StdoutTo(const StdoutTo&) = delete;
  StdoutTo& operator=(const StdoutTo&) = delete;
  StdoutTo(StdoutTo&&) = delete;
  StdoutTo& operator=(StdoutTo&&) = delete;

private:
  std::streambuf* previous;
};

// Sends everything written to std::cout into a string while the object lives.
class CapturedStdout {
public:
  [[nodiscard]] std::string text() const { return buffer.str(); }

private:
  std::ostringstream buffer;
  StdoutTo redirect{*buffer.rdbuf()};
};

}  // namespace testsupport
