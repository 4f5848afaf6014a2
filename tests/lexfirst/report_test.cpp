#include "lexfirst/report.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "heap_blocks.hpp"
#include "lexfirst/alpha_state.hpp"
#include "lexfirst/dispatcher.hpp"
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
  constexpr std::size_t passes = 10;
  // Handlers built and destroyed so far, as each line was written.
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  seen.reserve(2 + passes);
  {
    const HeapBlocks handlers(sizeof(lexfirst::AlphaState));
    const StdoutLines out([&seen, &handlers](const std::string& /*line*/) {
      seen.emplace_back(handlers.made(), handlers.freed());
    });

    lexfirst::writeReport();

    EXPECT_EQ(handlers.made(), 3 * passes);
    EXPECT_EQ(handlers.freed(), 3 * passes);
  }

  // None before the banner and its empty line are out; then pass k has built the k-th chain and
  // destroyed all those before it when its line is written.
  std::vector<std::pair<std::size_t, std::size_t>> expected{{0, 0}, {0, 0}};
  for (std::size_t pass = 1; pass <= passes; ++pass) {
    expected.emplace_back(3 * pass, 3 * (pass - 1));
  }
  EXPECT_EQ(seen, expected) << "(handlers built, handlers destroyed) as each line was written";
}

// The one Dispatcher of a run is the only one-byte block a run makes: it has no fields.
TEST(LexfirstReport, MakesOneDispatcherOnTheHeapForTheWholeRun) {
  static_assert(sizeof(lexfirst::Dispatcher) == 1);
  const testsupport::CapturedStdout out;
  const HeapBlocks dispatchers(sizeof(lexfirst::Dispatcher));

  lexfirst::writeReport();

  EXPECT_EQ(dispatchers.made(), 1U);
  EXPECT_EQ(dispatchers.freed(), 1U);
}

}  // namespace
