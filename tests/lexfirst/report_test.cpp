#include "lexfirst/report.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "captured_stdout.hpp"
#include "heap_blocks.hpp"
#include "lexfirst/alpha_state.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/white_space_state.hpp"
#include "report_lines.hpp"
#include "stdout_lines.hpp"

namespace {

using testsupport::HeapBlocks;
using testsupport::StdoutLines;

TEST(LexfirstReport, IsTheBannerAnEmptyLineAndTheTenReportLines) {
  const testsupport::CapturedStdout out;

  lexfirst::writeReport();

  EXPECT_EQ(out.text(), "Start checking the string: \"str.push_back('a');  \" \n\n" +
                            testsupport::fixedInputReport());
}

// The handlers are the only blocks of their size that a run makes, so counting blocks of that
// size counts handlers. Each pass writes one line, so what had been built and destroyed when each
// line was written tells how long each chain lived.
TEST(LexfirstReport, EveryPassBuildsThreeHandlersAndDestroysThemAllBeforeTheNextPass) {
  static_assert(sizeof(lexfirst::WhiteSpaceState) == sizeof(lexfirst::AlphaState) &&
                sizeof(lexfirst::AlphaState) == sizeof(lexfirst::PunctState));
  constexpr std::size_t bannerLines = 2;
  constexpr std::size_t passes = 10;
  struct Seen {
    std::size_t built;
    std::size_t destroyed;
  };
  std::vector<Seen> seen;
  seen.reserve(bannerLines + passes);
  {
    const HeapBlocks handlers(sizeof(lexfirst::AlphaState));
    const StdoutLines out([&seen, &handlers](const std::string& /*line*/) {
      seen.push_back({handlers.made(), handlers.freed()});
    });

    lexfirst::writeReport();

    EXPECT_EQ(handlers.made(), 3 * passes);
    EXPECT_EQ(handlers.freed(), 3 * passes);
  }

  ASSERT_EQ(seen.size(), bannerLines + passes);
  for (std::size_t line = 0; line < bannerLines; ++line) {
    EXPECT_EQ(seen[line].built, 0U) << "no handler is built before the banner is out";
  }
  for (std::size_t pass = 1; pass <= passes; ++pass) {
    const Seen& atItsLine = seen[bannerLines + pass - 1];
    EXPECT_EQ(atItsLine.built, 3 * pass) << "pass " << pass << " must build a chain of its own";
    EXPECT_EQ(atItsLine.destroyed, 3 * (pass - 1))
        << "the chains of the passes before pass " << pass << " must all be destroyed";
  }
}

}  // namespace
