#include "console/run.hpp"
#include "lexrelay/chain.hpp"
#include "lexrelay/tokenize.hpp"
#include "lexrelay/tokens.hpp"

int main() {
  return console::run("lexrelay", [] {
    const auto head = lexrelay::buildChain();

    lexrelay::tokenize(*head, lexrelay::inputText);
  });
}
