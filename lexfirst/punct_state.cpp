#include "lexfirst/punct_state.hpp"

#include <locale>

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexfirst {

void PunctState::handle(tokens::CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  takeOrPassOn(queue, tokens::Take::oneCharacter, tokens::IsPunct(locale), "PunctState");
}

}  // namespace lexfirst
