#pragma once

#include "lexfirst/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexfirst {

// Takes the whole run of word characters (letters, digits, underscore) at the front of the queue;
// passes anything else on.
class AlphaState final : public TokenState {
public:
  void handle(tokens::CharQueue& queue) override;
};

}  // namespace lexfirst
