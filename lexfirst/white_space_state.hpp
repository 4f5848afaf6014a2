#pragma once

#include "lexfirst/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexfirst {

// Takes the whole run of white space at the front of the queue; passes anything else on.
class WhiteSpaceState final : public TokenState {
private:
  // Not public: a client calls it through ITokenState.
  void handle(tokens::CharQueue& queue) override;
};

}  // namespace lexfirst
