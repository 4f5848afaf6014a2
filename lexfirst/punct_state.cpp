#include "lexfirst/punct_state.hpp"

#include <locale>
#include <string_view>

#include "lexfirst/char_take.hpp"
#include "lexfirst/report_line.hpp"

namespace lexfirst {

namespace {
constexpr std::string_view reportTail = "\" is handled by PunctState.\n";
}  // namespace

void PunctState::handle(CharQueue& queue) {
  if (queue.empty()) {
    return;
  }
  const std::locale locale;
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  const auto isPunct = [&ctype](char c) { return ctype.is(std::ctype_base::punct, c); };

  if (!isPunct(queue.front())) {
    if (TokenState* successor = getNext()) {
      successor->handle(queue);
    }
    return;
  }
  // Punctuation never runs together: ")" then ";" are two tokens.
  writeReportLine(takeOne(queue, isPunct), reportTail);
}

}  // namespace lexfirst
