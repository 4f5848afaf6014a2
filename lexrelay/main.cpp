#include <cstdio>
#include <iostream>

#include "lexrelay/chain.hpp"
#include "lexrelay/input_text.hpp"
#include "lexrelay/tokenize.hpp"

int main() {
  const auto head = lexrelay::buildChain();

  lexrelay::tokenize(*head, lexrelay::inputText);

  // Flush before waiting, so that the report shows even through a pipe, and never let a lost
  // report end in success.
  if (!std::cout.flush()) {
    std::cerr << "lexrelay: cannot write to standard output\n";
    return 1;
  }

  std::getchar();  // Wait for one key; end of input ends the wait too.
  return 0;
}
