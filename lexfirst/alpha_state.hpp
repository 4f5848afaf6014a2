#pragma once

#include "lexfirst/char_queue.hpp"
#include "lexfirst/token_state.hpp"

namespace lexfirst {

// Takes the whole run of word characters (letters, digits, underscore) at the front of the queue;
// forwards anything else.
class AlphaState final : public TokenState {
public:
  void handle(CharQueue& queue) override;
};

}  // namespace lexfirst
