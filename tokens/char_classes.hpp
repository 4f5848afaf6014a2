#pragma once

#include <locale>

namespace tokens {

// The three character classes, each a predicate that classifies through the ctype facet of a
// locale. A predicate keeps its own copy of that locale, so the facet lives as long as the
// predicate does. Made without a locale, it copies the global one: a handler makes its predicate
// at the start of every call, so each call classifies by the global locale of that moment, even
// in a chain built once for the whole report. A byte of none of the three (a control byte other than
// white space, a byte of 128 or above under the classic rules) is taken by no handler.

// Classifies characters by a locale's ctype facet: the global locale of the moment, or the one
// given. The facet belongs to the locale, so the locale is kept with it.
class LocaleClassifier {
public:
  LocaleClassifier() : facet(&std::use_facet<std::ctype<char>>(locale)) {}
  explicit LocaleClassifier(const std::locale& from)
      : locale(from), facet(&std::use_facet<std::ctype<char>>(locale)) {}

  [[nodiscard]] bool is(std::ctype_base::mask mask, char c) const { return facet->is(mask, c); }

private:
  std::locale locale;
  const std::ctype<char>* facet;
};

// Space, tab, line feed, vertical tab, form feed, carriage return.
class IsWhiteSpace {
public:
  IsWhiteSpace() = default;
  explicit IsWhiteSpace(const std::locale& locale) : classifier(locale) {}

  bool operator()(char c) const { return classifier.is(std::ctype_base::space, c); }

private:
  LocaleClassifier classifier;
};

// Letters, digits and the underscore. The underscore is punctuation too (see IsPunct), so it is in
// two classes: inside a run of word characters it stays in the word, but at the front of the
// queue it goes to whichever of the word and punctuation handlers a chain asks first.
class IsWordChar {
public:
  IsWordChar() = default;
  explicit IsWordChar(const std::locale& locale) : classifier(locale) {}

  bool operator()(char c) const { return classifier.is(std::ctype_base::alnum, c) || c == '_'; }

private:
  LocaleClassifier classifier;
};

// The printable characters that are neither alphanumeric nor space, the underscore among them.
class IsPunct {
public:
  IsPunct() = default;
  explicit IsPunct(const std::locale& locale) : classifier(locale) {}

  bool operator()(char c) const { return classifier.is(std::ctype_base::punct, c); }

private:
  LocaleClassifier classifier;
};

}  // namespace tokens
