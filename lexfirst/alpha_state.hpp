#pragma once

#include "lexfirst/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexfirst {

// Takes the whole run of word characters (letters, digits, underscore) at the front of the queue;
// passes anything else on. In the program's chain it is asked before PunctState, so an underscore
// at the front of a pass is taken here, as the start of a word.
class AlphaState final : public TokenState {
private:
  // Not public: a client calls it through ITokenState.
  void handle(tokens::CharQueue& queue) override;
};

}  // namespace lexfirst
