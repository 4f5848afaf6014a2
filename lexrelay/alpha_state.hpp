#pragma once

#include <memory>

#include "lexrelay/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexrelay {

// Takes the run of word characters (letters, digits, underscore) at the front of the queue, if
// any, then passes the queue on. In the program's chain PunctState comes first, so an underscore
// at the front of a pass is taken as punctuation before this handler sees it.
class AlphaState final : public TokenState {
public:
  explicit AlphaState(std::unique_ptr<TokenState> successor);

  void handle(tokens::CharQueue& queue) override;
};

}  // namespace lexrelay
