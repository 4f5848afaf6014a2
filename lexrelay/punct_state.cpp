#include "lexrelay/punct_state.hpp"

#include <locale>
#include <memory>
#include <utility>

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexrelay {

PunctState::PunctState(std::unique_ptr<TokenState> successor) : TokenState(std::move(successor)) {}

void PunctState::handle(tokens::CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  takeAndPassOn(queue, tokens::Take::oneCharacter, tokens::IsPunct(locale), "PunctState");
}

}  // namespace lexrelay
