#pragma once

#include <string_view>

namespace lexrelay {

// Writes one report line to standard output: the token between quotes, then the tail that names
// the handler which took it.
void writeReportLine(std::string_view token, std::string_view tail);

}  // namespace lexrelay
