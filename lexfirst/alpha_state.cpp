/*
 * Takes a whole run of word characters, so `push_back` is one token.
 */
#include "lexfirst/alpha_state.hpp"

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexfirst {

void AlphaState::handle(tokens::CharQueue& queue) {
  takeOrPassOn(queue, tokens::Take::wholeRun, tokens::IsWordChar(), "AlphaState");
}

}  // namespace lexfirst
