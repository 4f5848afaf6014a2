/*
 * Takes a whole run, so the two spaces that end the input text make one token.
 */
#include "lexfirst/white_space_state.hpp"

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexfirst {

void WhiteSpaceState::handle(tokens::CharQueue& queue) {
  takeOrPassOn(queue, tokens::Take::wholeRun, tokens::IsWhiteSpace(), "WhiteSpaceState");
}

}  // namespace lexfirst
