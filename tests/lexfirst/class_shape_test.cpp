// What the class design protects, checked when this file compiles: handlers are destroyed only
// through TokenState, never through the interface, no handler is copied or moved out of the
// chain it belongs to, and a const handler gives out no successor that can be changed.

#include <type_traits>
#include <utility>

#include "lexfirst/token_state.hpp"

namespace {

using lexfirst::ITokenState;
using lexfirst::TokenState;

// Deleting a handler through ITokenState* must not compile; through TokenState* it is safe.
static_assert(!std::is_destructible_v<ITokenState>);
static_assert(!std::has_virtual_destructor_v<ITokenState>);
static_assert(std::has_virtual_destructor_v<TokenState>);

static_assert(!std::is_copy_constructible_v<TokenState>);
static_assert(!std::is_copy_assignable_v<TokenState>);
static_assert(!std::is_move_constructible_v<TokenState>);
static_assert(!std::is_move_assignable_v<TokenState>);

static_assert(
    std::is_same_v<decltype(std::declval<const TokenState&>().getNext()), const TokenState*>);
static_assert(std::is_same_v<decltype(std::declval<TokenState&>().getNext()), TokenState*>);

}  // namespace
