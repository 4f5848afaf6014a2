#include "tokens/run_passes.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "table_cases.hpp"
#include "tokens/char_queue.hpp"

namespace {

using testsupport::contentsOf;
using testsupport::PrintTo;

// A pass that takes every 'a' at the front, one at a time, and nothing else, and records what
// the queue held whenever it was called. Called far more often than any text here needs, it
// fails the test: the loop of passes would never end. It counts its own calls, so its call
// operator is not const, as a pass's need not be.
struct RecordingPass {
  static constexpr std::size_t callsAtMost = 100;
  std::vector<std::string>* seen = nullptr;
  std::size_t calls = 0;

  void operator()(tokens::CharQueue& queue) {
    if (++calls > callsAtMost) {
      throw std::runtime_error("the loop of passes does not end");
    }
    seen->push_back(contentsOf(queue));
    if (!queue.empty() && queue.front() == 'a') {
      queue.pop_front();
    }
  }
};

struct LoopCase {
  std::string name;
  std::string text;
  std::vector<std::string> seen;
};

class RunPasses : public testing::TestWithParam<LoopCase> {};

TEST_P(RunPasses, RunsPassesUntilTheQueueIsEmptyAndDropsAByteThatNoPassTakes) {
  const LoopCase& c = GetParam();
  std::vector<std::string> seen;

  const std::size_t passes = tokens::runPasses(c.text, RecordingPass{&seen});

  EXPECT_EQ(seen, c.seen);
  EXPECT_EQ(passes, c.seen.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunPasses,
    testing::Values(LoopCase{"EmptyTextMakesNoPass", "", {}},
                    LoopCase{"EachPassTakesOne", "aa", {"aa", "a"}},
                    LoopCase{"ByteNotTakenIsDroppedAfterItsPass", "ab", {"ab", "b"}},
                    LoopCase{"OnlyTheUntakenByteIsDropped", "bab", {"bab", "ab", "b"}},
                    LoopCase{"NothingTakenEndsToo", "bb", {"bb", "b"}}),
    testsupport::caseName<LoopCase>);

}  // namespace
