#pragma once

#include <memory>

#include "lexrelay/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexrelay {

// Takes the run of word characters (letters, digits, underscore) at the front of the queue, if
// any, then passes the queue on.
class AlphaState final : public TokenState {
public:
  explicit AlphaState(std::unique_ptr<TokenState> successor);

  void handle(tokens::CharQueue& queue) override;
};

}  // namespace lexrelay
