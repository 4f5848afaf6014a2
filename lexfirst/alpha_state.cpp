#include "lexfirst/alpha_state.hpp"

#include <locale>
#include <string_view>

#include "lexfirst/char_take.hpp"
#include "lexfirst/report_line.hpp"

namespace lexfirst {

namespace {
constexpr std::string_view reportTail = "\" is handled by AlphaState.\n";
}  // namespace

void AlphaState::handle(CharQueue& queue) {
  if (queue.empty()) {
    return;
  }
  const std::locale locale;
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  // The underscore is punctuation to the locale, but it belongs inside identifiers.
  const auto isWordChar = [&ctype](char c) {
    return ctype.is(std::ctype_base::alnum, c) || c == '_';
  };

  if (!isWordChar(queue.front())) {
    if (TokenState* successor = getNext()) {
      successor->handle(queue);
    }
    return;
  }
  writeReportLine(takeRun(queue, isWordChar), reportTail);
}

}  // namespace lexfirst
