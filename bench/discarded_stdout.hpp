#pragma once

#include <iostream>
#include <streambuf>

namespace bench {

// Sends everything written to std::cout nowhere while the object lives, so that a benchmark
// measures the tokenizer and not the terminal or the file it would write to.
class DiscardedStdout {
public:
  DiscardedStdout() : previous(std::cout.rdbuf(&discard)) {}
  ~DiscardedStdout() { std::cout.rdbuf(previous); }

  DiscardedStdout(const DiscardedStdout&) = delete;
  DiscardedStdout& operator=(const DiscardedStdout&) = delete;
  DiscardedStdout(DiscardedStdout&&) = delete;
  DiscardedStdout& operator=(DiscardedStdout&&) = delete;

private:
  // Accepts every character and keeps none.
  class DiscardingBuffer final : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char_type* /*text*/, std::streamsize count) override {
      return count;
    }
  };

  DiscardingBuffer discard;
  std::streambuf* previous;
};

}  // namespace bench
