// The class design is part of the contract: these checks fail to compile when it slips.

#include <memory>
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
using Successor = std::unique_ptr<TokenState>;

static_assert(std::is_abstract_v<TokenState>);
static_assert(std::has_virtual_destructor_v<TokenState>);

// A handler is a node of one chain.
static_assert(!std::is_copy_constructible_v<TokenState>);
static_assert(!std::is_copy_assignable_v<TokenState>);
static_assert(!std::is_move_constructible_v<TokenState>);
static_assert(!std::is_move_assignable_v<TokenState>);

// The successor is fixed by the constructor: white space ends a chain, the others need one.
static_assert(std::is_default_constructible_v<WhiteSpaceState>);
static_assert(!std::is_constructible_v<WhiteSpaceState, Successor>);
static_assert(std::is_constructible_v<AlphaState, Successor>);
static_assert(!std::is_default_constructible_v<AlphaState>);
static_assert(std::is_constructible_v<PunctState, Successor>);
static_assert(!std::is_default_constructible_v<PunctState>);

}  // namespace
