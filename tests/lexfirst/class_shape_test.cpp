// What the class design protects, checked when this file compiles: a chain is called only through
// the interface, no class derives from a handler, handlers are destroyed only through TokenState,
// never through the interface, no handler is copied or moved out of the chain it belongs to, a
// handler is given its successor as a std::unique_ptr and lends it out as a plain pointer, and a
// const handler gives out no successor that can be changed.

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "handler_list.hpp"
#include "handlers.hpp"
#include "lexfirst/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace {

using lexfirst::ITokenState;
using lexfirst::TokenState;
using lexfirst_test::Handlers;

// The interface's one operation is pure; the base handler gives it a body.
static_assert(std::is_abstract_v<ITokenState> && !std::is_abstract_v<TokenState>);

// handle is public in the interface alone.
template <typename Handler>
constexpr bool callableByAClient = requires(Handler& handler, tokens::CharQueue& queue) {
  handler.handle(queue);
};

static_assert(callableByAClient<ITokenState>);
static_assert(!callableByAClient<TokenState>);
template <typename Handler>
struct HiddenFromAClient : std::bool_constant<!callableByAClient<Handler>> {};
static_assert(Handlers::all<HiddenFromAClient>);

// What a handler does is written in its own class: none can be derived from and its private
// handle overridden.
static_assert(Handlers::all<std::is_final>);

// Through the interface a client can neither relink the chain nor walk it.
template <typename Handler>
constexpr bool relinkable = requires(Handler& handler, std::unique_ptr<TokenState> successor) {
  handler.setNext(std::move(successor));
};
template <typename Handler>
constexpr bool walkable = requires(Handler& handler) {
  handler.getNext();
};

static_assert(relinkable<TokenState> && walkable<TokenState>);
static_assert(!relinkable<ITokenState> && !walkable<ITokenState>);

// Deleting a handler through ITokenState* must not compile; through TokenState* it is safe.
static_assert(!std::is_destructible_v<ITokenState>);
static_assert(!std::has_virtual_destructor_v<ITokenState>);
static_assert(std::has_virtual_destructor_v<TokenState>);

// Nor can one handler be assigned to another through the interface, slicing both.
static_assert(!std::is_copy_assignable_v<ITokenState>);
static_assert(!std::is_move_assignable_v<ITokenState>);

static_assert(testsupport::StaysInItsChain<TokenState>::value);
static_assert(Handlers::all<testsupport::StaysInItsChain>);

// setNext takes the successor it owns as a std::unique_ptr, never as a plain pointer, and lends it
// back as a plain pointer, as getNext does.
template <typename Successor>
constexpr bool linksFrom = requires(TokenState& handler, Successor successor) {
  { handler.setNext(std::move(successor)) } -> std::same_as<TokenState*>;
};

static_assert(linksFrom<std::unique_ptr<TokenState>> && !linksFrom<TokenState*>);

static_assert(
    std::is_same_v<decltype(std::declval<const TokenState&>().getNext()), const TokenState*>);
static_assert(std::is_same_v<decltype(std::declval<TokenState&>().getNext()), TokenState*>);

}  // namespace
