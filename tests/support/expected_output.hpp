#pragma once

#include <string>

namespace testsupport {

// What the programs write for the fixed text, taken from tests/expected/ when the build is
// configured: the files that tests/windows/check-program compares the Windows programs with.

// The ten report lines that both programs write.
std::string fixedTextReportLines();

// What lexfirst writes before them: the banner and an empty line.
std::string lexfirstBanner();

}  // namespace testsupport
