#pragma once

#include <locale>

namespace tokens {

// The three character classes, each a test built from the ctype facet of a locale. A test refers
// to that facet, which the locale keeps alive, so it must not outlive the locale it was built
// from. A byte of none of the three (a control byte other than white space, a byte of 128 or
// above under the classic rules) is taken by no handler.

// Space, tab, line feed, vertical tab, form feed, carriage return.
class IsWhiteSpace {
public:
  explicit IsWhiteSpace(const std::locale& locale)
      : ctype(&std::use_facet<std::ctype<char>>(locale)) {}

  bool operator()(char c) const { return ctype->is(std::ctype_base::space, c); }

private:
  const std::ctype<char>* ctype;
};

// Letters, digits and the underscore: the underscore is punctuation to the locale, but it belongs
// inside identifiers.
class IsWordChar {
public:
  explicit IsWordChar(const std::locale& locale)
      : ctype(&std::use_facet<std::ctype<char>>(locale)) {}

  bool operator()(char c) const { return ctype->is(std::ctype_base::alnum, c) || c == '_'; }

private:
  const std::ctype<char>* ctype;
};

// The printable characters that are neither alphanumeric nor space, the underscore among them.
class IsPunct {
public:
  explicit IsPunct(const std::locale& locale) : ctype(&std::use_facet<std::ctype<char>>(locale)) {}

  bool operator()(char c) const { return ctype->is(std::ctype_base::punct, c); }

private:
  const std::ctype<char>* ctype;
};

}  // namespace tokens
