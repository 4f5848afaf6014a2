#include "lexrelay/white_space_state.hpp"

#include <locale>

#include "tokens/char_classes.hpp"
#include "tokens/take_token.hpp"

namespace lexrelay {

void WhiteSpaceState::handle(tokens::CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  takeAndPassOn(queue, tokens::Take::run, tokens::IsWhiteSpace(locale), "WhiteSpaceState");
}

}  // namespace lexrelay
