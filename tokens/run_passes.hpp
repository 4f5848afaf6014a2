#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

#include "tokens/char_queue.hpp"

namespace tokens {

// Queues the text and runs passes of a chain over it until the queue is empty; returns the number
// of passes. A pass that takes nothing has met a byte that no handler takes (one in no class);
// that byte is dropped without a report, so the loop ends for every text.
template <std::invocable<CharQueue&> OnePass>
std::size_t runPasses(std::string_view text, OnePass onePass) {
  CharQueue queue(text.begin(), text.end());
  std::size_t passes = 0;
  while (!queue.empty()) {
    const std::size_t sizeBefore = queue.size();
    onePass(queue);
    ++passes;
    if (queue.size() == sizeBefore) {
      queue.pop_front();
    }
  }
  return passes;
}

}  // namespace tokens
