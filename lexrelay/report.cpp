/*
 * Builds one chain and hands its head the fixed text's queue pass after pass; the chain stays
 * alive here until the last pass has returned.
 */
#include "lexrelay/report.hpp"

#include <cstddef>
#include <string_view>

#include "lexrelay/chain.hpp"
#include "lexrelay/token_state.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"
#include "tokens/run_passes.hpp"

namespace lexrelay {

std::size_t tokenize(TokenState& head, std::string_view text) {
  return tokens::runPasses(text, [&head](tokens::CharQueue& queue) { head.handle(queue); });
}

void writeReport() {
  const auto head = buildChain();

  tokenize(*head, tokens::inputText);
}

}  // namespace lexrelay
