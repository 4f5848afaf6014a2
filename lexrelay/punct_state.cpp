/*
 * Takes at most one character per pass: of `);` it takes `)`, and the `;` waits for the next pass.
 */
#include "lexrelay/punct_state.hpp"

#include <memory>
#include <utility>

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexrelay {

PunctState::PunctState(std::unique_ptr<TokenState> successor) : TokenState(std::move(successor)) {}

void PunctState::handle(tokens::CharQueue& queue) {
  takeAndPassOn(queue, tokens::Take::oneCharacter, tokens::IsPunct(), "PunctState");
}

}  // namespace lexrelay
