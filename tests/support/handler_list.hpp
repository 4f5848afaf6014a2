#pragma once

#include <array>
#include <cstddef>

namespace testsupport {

// A program's handler classes, in the one list that its tests keep of them: the tests that count
// a chain's handlers or check each handler's shape read it, so a new handler is added there once.
template <typename... Handler>
struct HandlerList {
  static constexpr std::size_t count = sizeof...(Handler);
  static constexpr std::array<std::size_t, count> sizes{sizeof(Handler)...};

  template <template <typename> typename Trait>
  static constexpr bool all = (Trait<Handler>::value && ...);
};

}  // namespace testsupport
