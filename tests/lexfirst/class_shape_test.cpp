// The class design is part of the contract: these checks fail to compile when it slips.

#include <memory>
#include <type_traits>

#include "lexfirst/alpha_state.hpp"
#include "lexfirst/i_token_state.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/token_state.hpp"
#include "lexfirst/white_space_state.hpp"

namespace {

using lexfirst::ITokenState;
using lexfirst::TokenState;

// Handlers are destroyed as TokenState only; deleting through the interface must not compile.
static_assert(std::is_abstract_v<ITokenState>);
static_assert(!std::is_destructible_v<ITokenState>);
static_assert(!std::has_virtual_destructor_v<ITokenState>);
static_assert(std::has_virtual_destructor_v<TokenState>);

// A plain TokenState is a working handler that only forwards.
static_assert(!std::is_abstract_v<TokenState>);

// A handler is a node of one chain.
static_assert(!std::is_copy_constructible_v<TokenState>);
static_assert(!std::is_copy_assignable_v<TokenState>);
static_assert(!std::is_move_constructible_v<TokenState>);
static_assert(!std::is_move_assignable_v<TokenState>);

// setNext takes ownership and hands back an observer.
static_assert(std::is_same_v<decltype(std::declval<TokenState&>().setNext(
                                 std::declval<std::unique_ptr<TokenState>>())),
                             TokenState*>);

static_assert(std::is_base_of_v<TokenState, lexfirst::WhiteSpaceState>);
static_assert(std::is_base_of_v<TokenState, lexfirst::AlphaState>);
static_assert(std::is_base_of_v<TokenState, lexfirst::PunctState>);

}  // namespace
