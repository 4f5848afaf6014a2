#include "lexrelay/report.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "heap_blocks.hpp"
#include "lexrelay/alpha_state.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/white_space_state.hpp"
#include "report_lines.hpp"
#include "stdout_lines.hpp"

namespace {

using testsupport::HeapBlocks;
using testsupport::StdoutLines;

TEST(LexrelayReport, IsTheTenReportLinesAlone) {
  const testsupport::CapturedStdout out;

  lexrelay::writeReport();

  EXPECT_EQ(out.text(), testsupport::fixedInputReport());
}

// The handlers are the only blocks of their size that a run makes, so counting blocks of that
// size counts handlers; what had been built and destroyed when each line was written shows that
// the passes run through the one chain built before them.
TEST(LexrelayReport, BuildsThreeHandlersOnceAndNoneWhileThePassesRun) {
  static_assert(sizeof(lexrelay::WhiteSpaceState) == sizeof(lexrelay::AlphaState) &&
                sizeof(lexrelay::AlphaState) == sizeof(lexrelay::PunctState));
  constexpr std::size_t lines = 10;
  // Handlers built and destroyed so far, as each line was written.
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  seen.reserve(lines);
  {
    const HeapBlocks handlers(sizeof(lexrelay::AlphaState));
    const StdoutLines out([&seen, &handlers](const std::string& /*line*/) {
      seen.emplace_back(handlers.made(), handlers.freed());
    });

    lexrelay::writeReport();

    EXPECT_EQ(handlers.made(), 3U);
    EXPECT_EQ(handlers.freed(), 3U) << "the chain must be destroyed at the end of the run";
  }

  EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, std::size_t>>(lines, {3, 0})))
      << "(handlers built, handlers destroyed) as each line was written";
}

}  // namespace
