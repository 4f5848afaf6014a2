#pragma once

#include "lexrelay/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexrelay {

// Takes the run of white space at the front of the queue, if any. It is built without a successor
// and so ends the chain: the step it shares with the other handlers passes the queue to no one.
class WhiteSpaceState final : public TokenState {
public:
  WhiteSpaceState() = default;

  void handle(tokens::CharQueue& queue) override;
};

}  // namespace lexrelay
