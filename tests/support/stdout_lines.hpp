#pragma once

#include <functional>
#include <streambuf>
#include <string>
#include <utility>

#include "captured_stdout.hpp"

namespace testsupport {

// Hands what is written to std::cout, while the object lives, to a function one line at a time,
// each as soon as its newline is written: the function sees the state of things at the moment
// the line was written. A last line without a newline is never handed over.
class StdoutLines {
public:
  using OnLine = std::function<void(const std::string& line)>;

  explicit StdoutLines(OnLine onLine) : buffer(std::move(onLine)) {}

private:
  // With no buffer of its own, it is handed every character as it is written.
  class LineBuffer : public std::streambuf {
  public:
    explicit LineBuffer(OnLine onLine) : handOver(std::move(onLine)) {}

  protected:
    int_type overflow(int_type c) override {
      if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
      }
      const char character = traits_type::to_char_type(c);
      if (character == '\n') {
        handOver(line);
        line.clear();
      } else {
        line += character;
      }
      return c;
    }

  private:
    OnLine handOver;
    std::string line;
  };

  LineBuffer buffer;
  StdoutTo redirect{buffer};
};

}  // namespace testsupport
