/*
 * Draws a token kind, then a piece of that kind, again and again until the text is long enough.
 * The fixed seed repeats the text on every run, but the standard leaves the distributions'
 * algorithm open, so another standard library may give a different text.
 */
#include "program_text.hpp"

#include <array>
#include <random>
#include <string_view>

namespace bench {

namespace {

constexpr std::array<std::string_view, 12> words = {
    "value", "count_", "push_back", "x", "i", "index2", "std", "return", "if", "size_t", "42", "0"};
constexpr std::string_view punctuation = "(){}[];,.+-*/=<>!&|'\"#:";
constexpr std::mt19937::result_type seed = 20261221;

// The single space is listed twice, so it is drawn two times in five.
constexpr std::array<std::string_view, 5> spacing = {" ", " ", "  ", "\t", "\n    "};

}  // namespace

std::string programLikeText(std::size_t size) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> wordIndex(0, words.size() - 1);
  std::uniform_int_distribution<std::size_t> punctuationIndex(0, punctuation.size() - 1);
  std::uniform_int_distribution<std::size_t> spacingIndex(0, spacing.size() - 1);
  std::uniform_int_distribution<int> tokenKind(0, 2);

  std::string text;
  text.reserve(size);
  while (text.size() < size) {
    switch (tokenKind(random)) {
      case 0:
        text += words.at(wordIndex(random));
        break;
      case 1:
        text += punctuation.at(punctuationIndex(random));
        break;
      default:
        text += spacing.at(spacingIndex(random));
        break;
    }
  }
  // The last piece can overshoot: for size 4, "x" then "value" makes 6 bytes, cut here to "xval".
  text.resize(size);
  return text;
}

}  // namespace bench
