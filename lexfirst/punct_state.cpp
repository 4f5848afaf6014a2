/*
 * Takes one character per pass, so `);` gives two tokens in two passes.
 */
#include "lexfirst/punct_state.hpp"

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexfirst {

void PunctState::handle(tokens::CharQueue& queue) {
  takeOrPassOn(queue, tokens::Take::oneCharacter, tokens::IsPunct(), "PunctState");
}

}  // namespace lexfirst
