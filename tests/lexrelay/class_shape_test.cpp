// What the class design protects, checked when this file compiles: a handler is safely destroyed
// through TokenState, no class derives from a handler, no handler is copied or moved out of the
// chain it belongs to, a handler is given its successor as a std::unique_ptr and never by an
// implicit conversion, only the white space handler is built without naming a successor, no
// successor is set after construction, and a const handler gives out no successor that can be
// changed.

#include <memory>
#include <type_traits>
#include <utility>

#include "handler_list.hpp"
#include "handlers.hpp"
#include "lexrelay/alpha_state.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/token_state.hpp"
#include "lexrelay/white_space_state.hpp"

namespace {

using lexrelay::AlphaState;
using lexrelay::PunctState;
using lexrelay::TokenState;
using lexrelay::WhiteSpaceState;
using lexrelay_test::Handlers;

static_assert(std::has_virtual_destructor_v<TokenState>);

// The base's handle is pure: only a handler of a character class takes part in a chain.
static_assert(std::is_abstract_v<TokenState>);

// What a handler does is written in its own class: none can be derived from and its handle
// overridden.
static_assert(Handlers::all<std::is_final>);

// The type traits call an abstract class never copy- or move-constructible, whatever it declares,
// so construction is asked of the concrete handlers, and assignment of the base as well.
static_assert(!std::is_copy_assignable_v<TokenState> && !std::is_move_assignable_v<TokenState>);
static_assert(Handlers::all<testsupport::StaysInItsChain>);

// A handler takes the successor it owns as a std::unique_ptr, never as a plain pointer, and is
// built from it only when asked for by name: a std::unique_ptr that converted on its own would
// make a handler where a successor was meant.
template <typename Handler>
constexpr bool takesItsSuccessorAsAUniquePtrByName =
    std::is_constructible_v<Handler, std::unique_ptr<TokenState>> &&
    !std::is_constructible_v<Handler, TokenState*> &&
    !std::is_convertible_v<std::unique_ptr<TokenState>, Handler>;

static_assert(takesItsSuccessorAsAUniquePtrByName<AlphaState>);
static_assert(takesItsSuccessorAsAUniquePtrByName<PunctState>);

// Every handler but the white space handler, the last of the chain, is built from a successor
// named (a null one would end the chain there); the white space handler never has one.
static_assert(!std::is_default_constructible_v<AlphaState>);
static_assert(!std::is_default_constructible_v<PunctState>);
static_assert(std::is_default_constructible_v<WhiteSpaceState>);
static_assert(!std::is_constructible_v<WhiteSpaceState, std::unique_ptr<TokenState>>);

// A successor is fixed when its handler is built: nothing sets another one later.
template <typename Handler>
constexpr bool hasASetter = requires(Handler& handler, std::unique_ptr<TokenState> successor) {
  handler.setNext(std::move(successor));
};

static_assert(!hasASetter<TokenState>);

static_assert(
    std::is_same_v<decltype(std::declval<const TokenState&>().getNext()), const TokenState*>);
static_assert(std::is_same_v<decltype(std::declval<TokenState&>().getNext()), TokenState*>);

}  // namespace
