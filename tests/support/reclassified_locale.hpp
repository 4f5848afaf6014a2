#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <locale>
#include <string>
#include <vector>

#include "report_lines.hpp"

namespace testsupport {

// A character classification that agrees with the classic one but for the characters set below,
// each given the classes of another character, or of two at once, so that a chain's order decides
// which handler takes it. Building entries from whole table entries keeps every class bit
// consistent, whatever bits the standard library's masks combine.
class ReclassifiedCtype final : public std::ctype<char> {
public:
  ReclassifiedCtype() : std::ctype<char>(table().data()) {}

private:
  static const std::array<mask, table_size>& table() {
    static const std::array<mask, table_size> reclassified = [] {
      std::array<mask, table_size> entries{};
      std::copy_n(classic_table(), table_size, entries.begin());
      const auto classesOf = [&entries](char c) -> mask& {
        return entries.at(static_cast<unsigned char>(c));
      };
      classesOf('#') = classesOf('a');
      classesOf('\0') = classesOf('a');
      classesOf('~') = classesOf(' ');
      classesOf('q') = classesOf('!');
      const auto both = [&classesOf](char one, char other) {
        return static_cast<mask>(classesOf(one) | classesOf(other));
      };
      classesOf('@') = both('a', ' ');
      classesOf('%') = both('!', ' ');
      return entries;
    }();
    return reclassified;
  }
};

inline std::locale reclassifiedLocale() {
  // The locale takes ownership of a facet handed to it by pointer.
  // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
  return {std::locale::classic(), new ReclassifiedCtype};
}

// Makes a locale the global one while the object lives, then puts back the one that was global
// before, also when a test fails.
class GlobalLocale {
public:
  explicit GlobalLocale(const std::locale& locale) : previous(std::locale::global(locale)) {}
  ~GlobalLocale() { std::locale::global(previous); }

  GlobalLocale(const GlobalLocale&) = delete;
  GlobalLocale& operator=(const GlobalLocale&) = delete;
  GlobalLocale(GlobalLocale&&) = delete;
  GlobalLocale& operator=(GlobalLocale&&) = delete;

private:
  std::locale previous;
};

// A text and the report lines a tokenizer writes for it under the classic rules and under the
// reclassified locale.
struct LocaleCase {
  std::string text;
  std::vector<ReportLine> classic;
  std::vector<ReportLine> reclassified;
};

// Checks that a tokenizer follows the global locale of the moment, through `reportOf`, which
// tokenizes a text and returns what was written: each case's text is reported by the classic
// classes, then by the reclassified ones while their locale is global, then by the classic ones
// again. The first case is the one both programs agree on, as each handler they share holds a
// character of its text under one locale and not the other; a program's own handler comes with a
// case of its own.
template <typename ReportOf>
void expectToFollowTheGlobalLocale(ReportOf reportOf,
                                   const std::vector<LocaleCase>& ownCases = {}) {
  std::vector<LocaleCase> cases = {
      {"a#b~q;",
       {{"a", "AlphaState"},
        {"#", "PunctState"},
        {"b", "AlphaState"},
        {"~", "PunctState"},
        {"q", "AlphaState"},
        {";", "PunctState"}},
       {{"a#b", "AlphaState"}, {"~", "WhiteSpaceState"}, {"q", "PunctState"}, {";", "PunctState"}}},
  };
  cases.insert(cases.end(), ownCases.begin(), ownCases.end());

  for (const LocaleCase& c : cases) {
    SCOPED_TRACE("text: " + c.text);
    EXPECT_EQ(reportOf(c.text), reportLines(c.classic))
        << "before the reclassified locale is global";
    {
      const GlobalLocale reclassified(reclassifiedLocale());
      EXPECT_EQ(reportOf(c.text), reportLines(c.reclassified))
          << "while the reclassified locale is global";
    }
    EXPECT_EQ(reportOf(c.text), reportLines(c.classic)) << "after the classic locale is back";
  }
}

}  // namespace testsupport
