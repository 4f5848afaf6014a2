#include "console/run.hpp"
#include "lexrelay/chain.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"
#include "tokens/tokenize.hpp"

int main() {
  return console::run("lexrelay", [] {
    const auto head = lexrelay::buildChain();

    tokens::tokenize(tokens::inputText, [&head](tokens::CharQueue& queue) { head->handle(queue); });
  });
}
