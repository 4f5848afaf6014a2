#pragma once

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

constexpr bool isInNoClass(char c) {
  return !isWhiteSpaceByte(c) && !isWordByte(c) && !isPunctByte(c);
}

// Whether the handler named in a report line may take the character.
constexpr bool isOfHandlerClass(std::string_view handler, char c) {
  if (handler == "WhiteSpaceState") {
    return isWhiteSpaceByte(c);
  }
  if (handler == "AlphaState") {
    return isWordByte(c);
  }
  if (handler == "PunctState") {
    return isPunctByte(c);
  }
  return false;
}

}  // namespace testsupport
