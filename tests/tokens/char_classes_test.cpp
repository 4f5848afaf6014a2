#include "tokens/char_classes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <locale>
#include <string>

#include "ascii_classes.hpp"
#include "case_name.hpp"
#include "reclassified_locale.hpp"

namespace {

using testsupport::PrintTo;

// One character class: its predicate as the tokenizers build it from a locale, and the same class
// written out from the ASCII table.
struct ClassCase {
  std::string name;
  std::function<bool(char)> (*buildFrom)(const std::locale&);
  bool (*fromTheAsciiTable)(char);
  char reclassifiedIn;  // a character that the reclassified locale puts into this class, and the
                        // classic not
};

template <typename IsOfClass>
std::function<bool(char)> buildFrom(const std::locale& locale) {
  return IsOfClass(locale);
}

class CharClass : public testing::TestWithParam<ClassCase> {};

TEST_P(CharClass, UnderTheClassicLocaleHoldsExactlyTheBytesOfTheAsciiTable) {
  const ClassCase& row = GetParam();
  const std::function<bool(char)> isOfClass = row.buildFrom(std::locale::classic());
  for (unsigned value = 0; value <= std::numeric_limits<unsigned char>::max(); ++value) {
    const auto c = static_cast<char>(value);
    EXPECT_EQ(isOfClass(c), row.fromTheAsciiTable(c)) << "byte " << value;
  }
}

// The locale handed over is a temporary, gone before the predicate is first called: a predicate
// that kept only the facet would classify through a facet destroyed with it, which
// AddressSanitizer reports.
TEST_P(CharClass, FollowsTheLocaleItIsBuiltFromAndKeepsItAlive) {
  const ClassCase& row = GetParam();
  const std::function<bool(char)> isOfClass = row.buildFrom(testsupport::reclassifiedLocale());

  EXPECT_TRUE(isOfClass(row.reclassifiedIn));
  EXPECT_FALSE(row.buildFrom(std::locale::classic())(row.reclassifiedIn));
}

INSTANTIATE_TEST_SUITE_P(Classes, CharClass,
                         testing::Values(ClassCase{"WhiteSpace", buildFrom<tokens::IsWhiteSpace>,
                                                   testsupport::isWhiteSpaceByte, '~'},
                                         ClassCase{"WordChar", buildFrom<tokens::IsWordChar>,
                                                   testsupport::isWordByte, '#'},
                                         ClassCase{"Punct", buildFrom<tokens::IsPunct>,
                                                   testsupport::isPunctByte, 'q'}),
                         testsupport::caseName<ClassCase>);

}  // namespace
