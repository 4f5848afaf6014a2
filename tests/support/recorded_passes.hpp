#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <vector>

#include "probe_log.hpp"
#include "stdout_lines.hpp"

namespace testsupport {

// What each pass over a text did: the probes it called, in order, and the lines it wrote.
struct RecordedPasses {
  std::vector<std::vector<int>> called;
  std::vector<std::string> written;
};

// Calls `passes`, which runs passes over a text through a chain headed by the probe `headId`, so
// that every pass begins with a call of that probe, and splits into passes what the probes logged
// in `log` and the lines written to std::cout. Lines are split at newlines, so no token of the
// text may hold one.
template <std::invocable Passes>
RecordedPasses recordPasses(const ProbeLog& log, int headId, Passes passes) {
  RecordedPasses recorded;
  {
    const StdoutLines lines([&](const std::string& line) {
      const auto passesBegun =
          static_cast<std::size_t>(std::count(log.handled.begin(), log.handled.end(), headId));
      if (passesBegun == 0) {
        ADD_FAILURE() << "a line was written before the first pass: " << line;
        return;
      }
      recorded.written.resize(std::max(recorded.written.size(), passesBegun));
      recorded.written.back() += line + '\n';
    });
    passes();
  }
  for (const int probeId : log.handled) {
    if (probeId == headId || recorded.called.empty()) {
      recorded.called.emplace_back();
    }
    recorded.called.back().push_back(probeId);
  }
  recorded.written.resize(recorded.called.size());
  return recorded;
}

}  // namespace testsupport
