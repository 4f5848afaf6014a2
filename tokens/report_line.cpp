#include "tokens/report_line.hpp"

#include <iostream>

namespace tokens {

void writeReportLine(std::string_view token, std::string_view handlerName) {
  std::cout << '"' << token << "\" is handled by " << handlerName << ".\n";
}

}  // namespace tokens
