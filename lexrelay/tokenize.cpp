#include "lexrelay/tokenize.hpp"

#include "lexrelay/tokens.hpp"

namespace lexrelay {

std::size_t tokenize(TokenState& head, std::string_view text) {
  CharQueue queue(text.begin(), text.end());
  std::size_t passes = 0;
  while (!queue.empty()) {
    const std::size_t sizeBefore = queue.size();
    head.handle(queue);
    ++passes;
    if (queue.size() == sizeBefore) {
      // Nobody took the front byte, so it is in no class; without this the loop would never end.
      queue.pop_front();
    }
  }
  return passes;
}

}  // namespace lexrelay
