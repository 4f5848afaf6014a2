#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace testsupport {

// A program's handler classes, in the one list that its tests keep of them: the tests that count
// a chain's handlers, check each handler's shape or walk a chain read it, rather than each naming
// the handlers.
template <typename... Handler>
struct HandlerList {
  static constexpr std::size_t count = sizeof...(Handler);
  static constexpr std::array<std::size_t, count> sizes{sizeof(Handler)...};

  // Their names as std::type_info gives them, in the list's order.
  static std::vector<std::string> typeNames() { return {typeid(Handler).name()...}; }

  template <template <typename> typename Trait>
  static constexpr bool all = (Trait<Handler>::value && ...);
};

// A handler is a node of one chain: none can be copied or moved out of it.
template <typename Handler>
struct StaysInItsChain
    : std::bool_constant<
          !std::is_copy_constructible_v<Handler> && !std::is_copy_assignable_v<Handler> &&
          !std::is_move_constructible_v<Handler> && !std::is_move_assignable_v<Handler>> {};

}  // namespace testsupport
