#pragma once

#include <concepts>
#include <deque>
#include <string>
#include <string_view>

namespace lexfirst {

// What the handlers share: the request they pass along, the character classes they test and how
// they take a token from the front; and the one line of text the program tokenizes.

// The characters still to be tokenized, front first.
using CharQueue = std::deque<char>;

// A statement followed by two spaces.
inline constexpr std::string_view inputText = "str.push_back('a');  ";

// How much of the front a handler takes: punctuation never runs together, so ")" then ";" are
// two tokens.
enum class Take { run, oneCharacter };

// Removes a token of one class from the front of the queue and returns it; an empty text when the
// front is not of the class.
template <std::predicate<char> IsOfClass>
std::string takeToken(CharQueue& queue, Take take, IsOfClass isOfClass) {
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

}  // namespace lexfirst
