/*
 * Writes only the opening quote itself; `tail` must bring the closing one.
 */
#include "lexfirst/report_line.hpp"

#include <iostream>

namespace lexfirst {

void writeReportLine(std::string_view token, std::string_view tail) {
  std::cout << '"' << token << tail;
}

}  // namespace lexfirst
