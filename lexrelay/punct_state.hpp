#pragma once

#include <memory>

#include "lexrelay/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexrelay {

// Takes one punctuation character from the front of the queue, if there is one, then passes the
// queue on.
class PunctState final : public TokenState {
public:
  explicit PunctState(std::unique_ptr<TokenState> successor);

  void handle(tokens::CharQueue& queue) override;
};

}  // namespace lexrelay
