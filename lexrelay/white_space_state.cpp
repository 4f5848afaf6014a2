/*
 * Takes a whole run of white space as one token through the step shared by handlers.
 */
#include "lexrelay/white_space_state.hpp"

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexrelay {

void WhiteSpaceState::handle(tokens::CharQueue& queue) {
  takeAndPassOn(queue, tokens::Take::wholeRun, tokens::IsWhiteSpace(), "WhiteSpaceState");
}

}  // namespace lexrelay
