#include "lexrelay/alpha_state.hpp"

#include <locale>
#include <memory>
#include <utility>

namespace lexrelay {

AlphaState::AlphaState(std::unique_ptr<TokenState> successor) : TokenState(std::move(successor)) {}

void AlphaState::handle(CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  // The underscore is punctuation to the locale, but it belongs inside identifiers.
  const auto isWordChar = [&ctype](char c) {
    return ctype.is(std::ctype_base::alnum, c) || c == '_';
  };
  takeAndPassOn(queue, Take::run, isWordChar, "AlphaState");
}

}  // namespace lexrelay
