#pragma once

#include <functional>
#include <iostream>
#include <streambuf>
#include <string>
#include <utility>

namespace testsupport {

// Hands what is written to std::cout, while the object lives, to a function one line at a time,
// each as soon as its newline is written: the function sees the state of things at the moment
// the line was written. A last line without a newline is never handed over.
class StdoutLines {
public:
  using OnLine = std::function<void(const std::string& line)>;

  explicit StdoutLines(OnLine onLine)
      : buffer(std::move(onLine)), previous(std::cout.rdbuf(&buffer)) {}
  ~StdoutLines() { std::cout.rdbuf(previous); }

  StdoutLines(const StdoutLines&) = delete;
  StdoutLines& operator=(const StdoutLines&) = delete;
  StdoutLines(StdoutLines&&) = delete;
  StdoutLines& operator=(StdoutLines&&) = delete;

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
  std::streambuf* previous;
};

}  // namespace testsupport
