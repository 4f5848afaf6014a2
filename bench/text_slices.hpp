#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "program_text.hpp"

namespace bench {

// Consecutive slices of one long generated text, handed out in turn. A benchmark of a small size
// then tokenizes a different text on each iteration: the same few bytes over and over would let
// the processor's branch predictor learn them, and small sizes would look cheaper than they are.
class TextSlices {
public:
  static constexpr std::size_t poolSize = std::size_t{1024} * 1024;

  explicit TextSlices(std::size_t size)
      : text(programLikeText(std::max(size, poolSize))), sliceSize(size) {}

  std::string_view next() {
    if (offset + sliceSize > text.size()) {
      offset = 0;
    }
    const std::string_view slice = std::string_view(text).substr(offset, sliceSize);
    offset += sliceSize;
    return slice;
  }

private:
  std::string text;
  std::size_t sliceSize;
  std::size_t offset = 0;
};

}  // namespace bench
