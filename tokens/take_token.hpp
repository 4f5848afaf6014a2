#pragma once

#include <concepts>
#include <string>

#include "tokens/char_queue.hpp"

namespace tokens {

// How much of the front a handler takes: punctuation never runs together, so ")" then ";" are
// two tokens.
enum class Take { wholeRun, oneCharacter };

// Removes a token of one class from the front of the queue and returns it; an empty text when the
// front is not of the class or there is no front.
template <std::predicate<char> IsOfClass>
std::string takeToken(CharQueue& queue, Take take, const IsOfClass& isOfClass) {
  std::string token;
  while (!queue.empty() && isOfClass(queue.front())) {
    token.push_back(queue.front());
    queue.pop_front();
    if (take == Take::oneCharacter) {
      break;
    }
  }
  return token;
}

}  // namespace tokens
