/*
 * Takes a whole word, then passes the queue on, so `.push_back` is used up in one pass, after
 * PunctState's dot.
 */
#include "lexrelay/alpha_state.hpp"

#include <memory>
#include <utility>

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexrelay {

AlphaState::AlphaState(std::unique_ptr<TokenState> successor) : TokenState(std::move(successor)) {}

void AlphaState::handle(tokens::CharQueue& queue) {
  takeAndPassOn(queue, tokens::Take::wholeRun, tokens::IsWordChar(), "AlphaState");
}

}  // namespace lexrelay
