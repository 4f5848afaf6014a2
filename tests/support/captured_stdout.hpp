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

// Sends everything written to std::cout into a string while the object lives, and counts the
// times std::cout is flushed: std::endl, std::flush and std::unitbuf each flush its buffer.
class CapturedStdout {
public:
  [[nodiscard]] std::string text() const { return buffer.str(); }
  [[nodiscard]] int flushes() const { return buffer.flushes(); }

private:
  class FlushCountingBuffer : public std::stringbuf {
  public:
    [[nodiscard]] int flushes() const { return flushCount; }

  protected:
    int sync() override {
      ++flushCount;
      return std::stringbuf::sync();
    }

  private:
    int flushCount = 0;
  };

  FlushCountingBuffer buffer;
  StdoutTo redirect{buffer};
};

}  // namespace testsupport
