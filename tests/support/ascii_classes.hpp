#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace testsupport {

// The character classes written out from the ASCII table, independently of any locale, so that
// tests check the programs' classification against a second opinion.

constexpr bool isWhiteSpaceByte(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool isAlnumByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

constexpr bool isWordByte(char c) { return isAlnumByte(c) || c == '_'; }

// The printable 7-bit characters that are neither alphanumeric nor space; the underscore is one.
constexpr bool isPunctByte(char c) { return c > ' ' && c < '\x7f' && !isAlnumByte(c); }

// What each handler takes, by the name its report lines print. The one place where the tests that
// check any text's report know the handlers: a new handler is a new row.
struct HandlerClass {
  std::string_view name;
  bool (*holds)(char);
  bool takesOneCharacter;  // one character a token, not the whole run
};

inline constexpr std::array handlerClasses{
    HandlerClass{"WhiteSpaceState", isWhiteSpaceByte, false},
    HandlerClass{"AlphaState", isWordByte, false},
    HandlerClass{"PunctState", isPunctByte, true},
};

// The row of the handler of that name; nullptr if no handler has it.
constexpr const HandlerClass* handlerClassNamed(std::string_view name) {
  const auto* const found =
      std::find_if(handlerClasses.begin(), handlerClasses.end(),
                   [name](const HandlerClass& handlerClass) { return handlerClass.name == name; });
  return found == handlerClasses.end() ? nullptr : found;
}

// A byte that no handler takes.
constexpr bool isInNoClass(char c) {
  return std::none_of(handlerClasses.begin(), handlerClasses.end(),
                      [c](const HandlerClass& handlerClass) { return handlerClass.holds(c); });
}

}  // namespace testsupport
