/*
 * Streams one report line to standard output; the tail must bring the closing quote.
 */
#include "lexrelay/report_line.hpp"

#include <iostream>

namespace lexrelay {

void writeReportLine(std::string_view token, std::string_view tail) {
  std::cout << '"' << token << tail;
}

}  // namespace lexrelay
