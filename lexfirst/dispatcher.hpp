#pragma once

#include "tokens/char_queue.hpp"

namespace lexfirst {

// Runs one pass: builds a fresh white space, word, punctuation chain, lets it take one token from
// the front of the queue, and destroys it again.
class Dispatcher {
public:
  void dispatch(tokens::CharQueue& queue) const;
};

}  // namespace lexfirst
