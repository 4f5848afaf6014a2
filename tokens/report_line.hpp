#pragma once

#include <string_view>

namespace tokens {

// Writes the line that reports a token to standard output: the token between quotes, exactly as
// taken (a newline in it is written raw), then the name of the handler that took it.
void writeReportLine(std::string_view token, std::string_view handlerName);

}  // namespace tokens
