// What the class design protects, checked when this file compiles: a handler is safely destroyed
// through TokenState, and no handler is copied or moved out of the chain it belongs to.

#include <type_traits>

#include "lexrelay/token_state.hpp"

namespace {

using lexrelay::TokenState;

static_assert(std::has_virtual_destructor_v<TokenState>);

static_assert(!std::is_copy_constructible_v<TokenState>);
static_assert(!std::is_copy_assignable_v<TokenState>);
static_assert(!std::is_move_constructible_v<TokenState>);
static_assert(!std::is_move_assignable_v<TokenState>);

}  // namespace
