#pragma once

#include <string_view>

namespace console {

// Runs a console program whose work is to write a report to standard output, and returns its
// exit status. After `writeReport`, it checks that every byte of the report reached standard
// output and then waits for one character on standard input, so that a console window opened for
// the program stays up until the report has been read. A run that fails says why on standard
// error, after the program's name, and returns 1 without waiting: when memory runs out (what was
// written stays written) or when any of the report was lost.
int run(std::string_view programName, void (*writeReport)());

}  // namespace console
