#pragma once

#include <locale>

namespace tokens {

// The character classes, each a predicate that classifies through the ctype facet of a locale it
// keeps: the global locale of the moment it is made, or the one given. Under the classic rules a
// control byte other than white space, or a byte of 128 or above, is in none of them.

// Classifies characters by a locale's ctype facet. The facet belongs to the locale, so the locale
// is kept with it.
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
