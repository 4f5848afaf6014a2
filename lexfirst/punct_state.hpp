#pragma once

#include "lexfirst/char_queue.hpp"
#include "lexfirst/token_state.hpp"

namespace lexfirst {

// Takes a single punctuation character from the front of the queue; forwards anything else.
class PunctState final : public TokenState {
public:
  void handle(CharQueue& queue) override;
};

}  // namespace lexfirst
