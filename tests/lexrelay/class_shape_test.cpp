// What the class design protects, checked when this file compiles: a handler is safely destroyed
// through TokenState, and no handler is copied or moved out of the chain it belongs to. The
// copy and move checks ask the concrete handlers, since no abstract class can be copied or moved
// whatever it declares.

#include <type_traits>

#include "lexrelay/alpha_state.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/token_state.hpp"
#include "lexrelay/white_space_state.hpp"

namespace {

using lexrelay::AlphaState;
using lexrelay::PunctState;
using lexrelay::TokenState;
using lexrelay::WhiteSpaceState;

static_assert(std::has_virtual_destructor_v<TokenState>);

template <typename Handler>
constexpr bool staysInItsChain =
    !std::is_copy_constructible_v<Handler> && !std::is_copy_assignable_v<Handler> &&
    !std::is_move_constructible_v<Handler> && !std::is_move_assignable_v<Handler>;

static_assert(staysInItsChain<WhiteSpaceState>);
static_assert(staysInItsChain<AlphaState>);
static_assert(staysInItsChain<PunctState>);

}  // namespace
