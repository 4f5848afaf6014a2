#include "tokens/report_line.hpp"

#include <iostream>
#include <string>

namespace tokens {

// Assembled first and written with one insertion, as each insertion is an fwrite of its own.
void writeReportLine(std::string_view token, std::string_view handlerName) {
  constexpr std::string_view between = "\" is handled by ";
  constexpr std::string_view end = ".\n";
  std::string line;
  line.reserve(1 + token.size() + between.size() + handlerName.size() + end.size());
  line += '"';
  line += token;
  line += between;
  line += handlerName;
  line += end;
  std::cout << line;
}

}  // namespace tokens
