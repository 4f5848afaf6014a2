#pragma once

#include <string_view>

namespace console {

// Shows a console program's report, written to standard output by `writeReport`, and returns the
// program's exit status. It checks that every byte of the report reached standard output and then
// waits for one character on standard input, so that a console window opened for the program stays
// up until the report has been read. When memory runs out (what was written stays written) or any
// of the report was lost, it says so on standard error, after the program's name, and returns 1
// without waiting.
int showReport(std::string_view programName, void (*writeReport)());

}  // namespace console
