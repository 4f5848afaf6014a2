#pragma once

#include "lexrelay/char_queue.hpp"
#include "lexrelay/token_state.hpp"

namespace lexrelay {

// Takes the run of white space at the front of the queue, if any. It has no successor: it ends
// the chain.
class WhiteSpaceState final : public TokenState {
public:
  WhiteSpaceState() = default;

  void handle(CharQueue& queue) override;
};

}  // namespace lexrelay
