#include "tokens/char_classes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <locale>
#include <string>

#include "ascii_classes.hpp"
#include "case_name.hpp"
#include "moved_classes_locale.hpp"

namespace {

using testsupport::PrintTo;

// One character class: the test as the tokenizers build it from a locale, and the same class
// written out from the ASCII table.
struct ClassCase {
  std::string name;
  std::function<bool(const std::locale&, char)> test;
  bool (*fromTheAsciiTable)(char);
  char movedIn;  // a character that the moved classes put into this class, and the classic not
};

template <typename Test>
bool testIn(const std::locale& locale, char c) {
  return Test(locale)(c);
}

class CharClass : public testing::TestWithParam<ClassCase> {};

TEST_P(CharClass, UnderTheClassicLocaleHoldsExactlyTheBytesOfTheAsciiTable) {
  const ClassCase& row = GetParam();
  const std::locale classic = std::locale::classic();
  for (unsigned value = 0; value <= std::numeric_limits<unsigned char>::max(); ++value) {
    const auto c = static_cast<char>(value);
    EXPECT_EQ(row.test(classic, c), row.fromTheAsciiTable(c)) << "byte " << value;
  }
}

TEST_P(CharClass, FollowsTheLocaleItIsBuiltFrom) {
  const ClassCase& row = GetParam();

  EXPECT_FALSE(row.test(std::locale::classic(), row.movedIn));
  EXPECT_TRUE(row.test(testsupport::movedClassesLocale(), row.movedIn));
}

INSTANTIATE_TEST_SUITE_P(
    Classes, CharClass,
    testing::Values(ClassCase{"WhiteSpace", testIn<tokens::IsWhiteSpace>,
                              testsupport::isWhiteSpaceByte, '~'},
                    ClassCase{"WordChar", testIn<tokens::IsWordChar>, testsupport::isWordByte, '#'},
                    ClassCase{"Punct", testIn<tokens::IsPunct>, testsupport::isPunctByte, 'q'}),
    testsupport::caseName<ClassCase>);

}  // namespace
