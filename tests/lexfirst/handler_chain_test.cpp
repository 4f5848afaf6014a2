#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "lexfirst/alpha_state.hpp"
#include "lexfirst/dispatcher.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/token_state.hpp"
#include "lexfirst/white_space_state.hpp"
#include "probe_state.hpp"
#include "recorded_passes.hpp"
#include "report_lines.hpp"
#include "table_cases.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"

namespace {

using lexfirst::AlphaState;
using lexfirst::Dispatcher;
using lexfirst::PunctState;
using lexfirst::TokenState;
using lexfirst::WhiteSpaceState;
using lexfirst_test::ProbeLog;
using lexfirst_test::ProbeState;
using testsupport::CapturedStdout;
using testsupport::contentsOf;
using testsupport::PassCase;
using testsupport::PrintTo;
using testsupport::queueOf;
using testsupport::reportText;
using tokens::CharQueue;

// One pass of the white space, word, punctuation chain over the front of a queue.

class FirstMatchPass : public testing::TestWithParam<PassCase> {};

TEST_P(FirstMatchPass, TakesOneTokenWithTheFirstHandlerOfItsClass) {
  const PassCase& c = GetParam();
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  Dispatcher().dispatch(queue);

  EXPECT_EQ(out.text(), reportText(c.reports));
  EXPECT_EQ(contentsOf(queue), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstMatchPass,
    testing::Values(
        PassCase{"WordRunStopsAtPunctuation", "push_back(", {{"push_back", "AlphaState"}}, "("},
        PassCase{"AdjacentPunctuationIsTwoTokens", ");", {{")", "PunctState"}}, ";"},
        PassCase{"QuoteIsPunctuation", "\"x", {{"\"", "PunctState"}}, "x"},
        PassCase{"DigitsAndUnderscoresJoinTheWord", "a1_b2+", {{"a1_b2", "AlphaState"}}, "+"},
        PassCase{"WordMayStartWithADigit", "42)", {{"42", "AlphaState"}}, ")"},
        PassCase{
            "LeadingUnderscoreGoesToTheEarlierWordHandler", "_x;", {{"_x", "AlphaState"}}, ";"},
        PassCase{"MixedWhiteSpaceIsOneRawToken",
                 " \t\n\v\f\r x",
                 {{" \t\n\v\f\r ", "WhiteSpaceState"}},
                 "x"},
        PassCase{"ControlByteIsTakenByNobody", "\001a", {}, "\001a"},
        PassCase{"DeleteIsTakenByNobody", "\x7f", {}, "\x7f"},
        PassCase{"HighByteIsTakenByNobody", "\xe9t", {}, "\xe9t"},
        PassCase{"NulIsTakenByNobody", std::string("\0a", 2), {}, std::string("\0a", 2)},
        PassCase{"EmptyQueueIsLeftAlone", "", {}, ""}),
    testsupport::caseName<PassCase>);

// A chain that ends in a probe shows whether the request went past the real handlers.
struct ForwardCase {
  std::string name;
  std::string input;
  bool reachesProbe;
};

class FirstMatchForwarding : public testing::TestWithParam<ForwardCase> {};

TEST_P(FirstMatchForwarding, PassesOnOnlyWhatNoHandlerBeforeTook) {
  const ForwardCase& c = GetParam();
  ProbeLog log;
  auto head = std::make_unique<WhiteSpaceState>();
  head->setNext(std::make_unique<AlphaState>())->setNext(std::make_unique<ProbeState>(log, 1));
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  head->handle(queue);

  EXPECT_EQ(log.handled, c.reachesProbe ? std::vector<int>{1} : std::vector<int>{});
  if (c.reachesProbe) {
    EXPECT_EQ(contentsOf(queue), c.input) << "a handler that forwards must not touch the queue";
    EXPECT_EQ(out.text(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstMatchForwarding,
                         testing::Values(ForwardCase{"TakenWordStopsTheChain", "push_back(", false},
                                         ForwardCase{"TakenWhiteSpaceStopsTheChain", "  x", false},
                                         ForwardCase{"PunctuationTravelsOn", "(x", true},
                                         ForwardCase{"ByteInNoClassTravelsOn", "\x02", true},
                                         ForwardCase{"EmptyQueueTravelsNowhere", "", false}),
                         testsupport::caseName<ForwardCase>);

// A handler that does not take the front, or finds no front at all, and has no successor leaves
// everything as it was.
struct LoneMissCase {
  std::string name;
  std::unique_ptr<TokenState> (*make)();
  std::string input;
};

class LoneHandlerMiss : public testing::TestWithParam<LoneMissCase> {};

TEST_P(LoneHandlerMiss, ReturnsWithQueueUnchangedAndWritesNothing) {
  const LoneMissCase& c = GetParam();
  const auto handler = c.make();
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  handler->handle(queue);

  EXPECT_EQ(contentsOf(queue), c.input);
  EXPECT_EQ(out.text(), "");
}

template <typename Handler>
std::unique_ptr<TokenState> make() {
  return std::make_unique<Handler>();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoneHandlerMiss,
    testing::Values(LoneMissCase{"WhiteSpaceGivenAWord", make<WhiteSpaceState>, "ab "},
                    LoneMissCase{"WordGivenPunctuation", make<AlphaState>, ".a"},
                    LoneMissCase{"PunctuationGivenWhiteSpace", make<PunctState>, " ;"},
                    LoneMissCase{"PunctuationGivenAWord", make<PunctState>, "a;"},
                    LoneMissCase{"WhiteSpaceGivenNothing", make<WhiteSpaceState>, ""},
                    LoneMissCase{"WordGivenNothing", make<AlphaState>, ""},
                    LoneMissCase{"PunctuationGivenNothing", make<PunctState>, ""},
                    LoneMissCase{"PlainTokenStateWithoutSuccessor", make<TokenState>, "a"}),
    testsupport::caseName<LoneMissCase>);

TEST(PunctState, TakesOnlyOneCharacterEvenWithoutRivals) {
  PunctState punct;
  CharQueue queue = queueOf(")];");
  CapturedStdout out;

  punct.handle(queue);

  EXPECT_EQ(out.text(), reportText({{")", "PunctState"}}));
  EXPECT_EQ(contentsOf(queue), "];");
}

TEST(PlainTokenState, ForwardsTheSameQueueToItsSuccessor) {
  ProbeLog log;
  TokenState head;
  head.setNext(std::make_unique<ProbeState>(log, 1));
  CharQueue queue = queueOf("x");

  head.handle(queue);

  EXPECT_EQ(log.handled, std::vector<int>{1});
  EXPECT_EQ(contentsOf(queue), "x");
}

// The passes over the fixed text, through the program's chain with a probe before each handler:
// the probes show which handlers each pass calls, and the report lines what each pass took.
TEST(FirstMatchPasses, OverTheFixedTextCallTwentyFiveHandlersAndTakeOneTokenEach) {
  ProbeLog log;
  const auto probedChain = [&log] {
    auto head = std::make_unique<ProbeState>(log, 1);
    head->setNext(std::make_unique<WhiteSpaceState>())
        ->setNext(std::make_unique<ProbeState>(log, 2))
        ->setNext(std::make_unique<AlphaState>())
        ->setNext(std::make_unique<ProbeState>(log, 3))
        ->setNext(std::make_unique<PunctState>());
    return head;
  };
  const testsupport::RecordedPasses passes = testsupport::recordPasses(
      tokens::inputText, log.handled, [&](CharQueue& queue) { probedChain()->handle(queue); });

  // 1: white space, 2: word, 3: punctuation.
  EXPECT_EQ(passes.called, (std::vector<std::vector<int>>{{1, 2},
                                                          {1, 2, 3},
                                                          {1, 2},
                                                          {1, 2, 3},
                                                          {1, 2, 3},
                                                          {1, 2},
                                                          {1, 2, 3},
                                                          {1, 2, 3},
                                                          {1, 2, 3},
                                                          {1}}));
  EXPECT_EQ(passes.written, (std::vector<std::string>{
                                reportText({{"str", "AlphaState"}}),
                                reportText({{".", "PunctState"}}),
                                reportText({{"push_back", "AlphaState"}}),
                                reportText({{"(", "PunctState"}}),
                                reportText({{"'", "PunctState"}}),
                                reportText({{"a", "AlphaState"}}),
                                reportText({{"'", "PunctState"}}),
                                reportText({{")", "PunctState"}}),
                                reportText({{";", "PunctState"}}),
                                reportText({{"  ", "WhiteSpaceState"}}),
                            }));
}

// Linking and ownership.
class Linking : public testing::Test {
protected:
  std::unique_ptr<ProbeState> probe(int id) { return std::make_unique<ProbeState>(log, id); }
  [[nodiscard]] const std::vector<int>& destroyed() const { return log.destroyed; }

private:
  ProbeLog log;
};

TEST_F(Linking, SetNextReturnsItsArgumentSoLinksChainInOneExpression) {
  auto second = probe(2);
  auto third = probe(3);
  TokenState* const secondSeen = second.get();
  TokenState* const thirdSeen = third.get();
  auto head = probe(1);

  TokenState* const last = head->setNext(std::move(second))->setNext(std::move(third));

  EXPECT_EQ(last, thirdSeen);
  EXPECT_EQ(head->getNext(), secondSeen);
  EXPECT_EQ(secondSeen->getNext(), thirdSeen);
  EXPECT_EQ(thirdSeen->getNext(), nullptr);
}

TEST_F(Linking, SetNextWithNullReturnsNullAndDestroysTheOldSuccessor) {
  auto head = probe(1);
  head->setNext(probe(2));

  EXPECT_EQ(head->setNext(nullptr), nullptr);
  EXPECT_EQ(head->getNext(), nullptr);
  EXPECT_EQ(destroyed(), std::vector<int>{2});
}

TEST_F(Linking, ReplacingTheSuccessorDestroysTheOldOneOnceAndKeepsTheNew) {
  auto head = probe(1);
  head->setNext(probe(2));
  auto replacement = probe(3);
  TokenState* const replacementSeen = replacement.get();

  EXPECT_EQ(head->setNext(std::move(replacement)), replacementSeen);
  EXPECT_EQ(destroyed(), std::vector<int>{2});
  EXPECT_EQ(head->getNext(), replacementSeen);

  head.reset();
  EXPECT_EQ(destroyed(), (std::vector<int>{2, 1, 3}));
}

TEST_F(Linking, DestroyingTheHeadDestroysEveryHandlerExactlyOnce) {
  auto head = probe(1);
  head->setNext(probe(2))->setNext(probe(3));

  head.reset();

  EXPECT_EQ(destroyed(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
