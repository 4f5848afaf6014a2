#include <cstdio>
#include <iostream>
#include <memory>

#include "lexfirst/dispatcher.hpp"
#include "lexfirst/input_text.hpp"
#include "lexfirst/tokenize.hpp"

int main() {
  const auto dispatcher = std::make_unique<lexfirst::Dispatcher>();

  std::cout << "Start checking the string: \"" << lexfirst::inputText << "\" \n\n";
  lexfirst::tokenize(*dispatcher, lexfirst::inputText);

  // Flush before waiting, so that the report shows even through a pipe, and never let a lost
  // report end in success.
  if (!std::cout.flush()) {
    std::cerr << "lexfirst: cannot write to standard output\n";
    return 1;
  }

  std::getchar();  // Wait for one key; end of input ends the wait too.
  return 0;
}
