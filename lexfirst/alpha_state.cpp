#include "lexfirst/alpha_state.hpp"

#include <locale>

namespace lexfirst {

void AlphaState::handle(CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  // The underscore is punctuation to the locale, but it belongs inside identifiers.
  const auto isWordChar = [&ctype](char c) {
    return ctype.is(std::ctype_base::alnum, c) || c == '_';
  };
  takeOrPassOn(queue, Take::run, isWordChar, "AlphaState");
}

}  // namespace lexfirst
