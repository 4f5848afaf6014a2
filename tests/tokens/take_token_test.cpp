/*
 * Checks one call of takeToken per row, with punctuation as the class. Each row fills a queue,
 * takes from its front and compares both the token returned and the characters left, so a
 * character lost or taken twice shows up.
 */
#include "tokens/take_token.hpp"

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "case_name.hpp"
#include "table_cases.hpp"
#include "tokens/char_classes.hpp"
#include "tokens/char_queue.hpp"

namespace {

using testsupport::contentsOf;
using testsupport::PrintTo;
using testsupport::queueOf;
using tokens::Take;

// Taking a token of punctuation from the front of a queue, as a run or as one character.
struct TakeCase {
  std::string name;
  std::string input;
  Take take;
  std::string token;
  std::string left;
};

class TakeToken : public testing::TestWithParam<TakeCase> {};

TEST_P(TakeToken, RemovesWhatItReturnsFromTheFrontAndNoMore) {
  const TakeCase& c = GetParam();
  tokens::CharQueue queue = queueOf(c.input);

  // The predicate is given the classic locale, so the rows hold whatever locale is global.
  const std::string token =
      tokens::takeToken(queue, c.take, tokens::IsPunct(std::locale::classic()));

  EXPECT_EQ(token, c.token);
  EXPECT_EQ(contentsOf(queue), c.left);
}

// In the first row the run takes ");" and stops at 'a'; the later ';' stays although it is
// punctuation too.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeToken,
    testing::Values(TakeCase{"RunStopsAtTheFirstCharacterOfAnotherClass", ");a;", Take::wholeRun,
                             ");", "a;"},
                    TakeCase{"RunMayTakeTheWholeQueue", "();", Take::wholeRun, "();", ""},
                    TakeCase{"OneCharacterTakesOneOfARun", ");a", Take::oneCharacter, ")", ";a"},
                    TakeCase{"FrontOfAnotherClassGivesNothing", "a;", Take::wholeRun, "", "a;"},
                    TakeCase{"EmptyQueueGivesNothing", "", Take::oneCharacter, "", ""}),
    testsupport::caseName<TakeCase>);

}  // namespace
