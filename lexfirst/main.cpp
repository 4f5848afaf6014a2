#include <iostream>
#include <memory>

#include "console/run.hpp"
#include "lexfirst/dispatcher.hpp"
#include "lexfirst/tokenize.hpp"
#include "lexfirst/tokens.hpp"

int main() {
  return console::run("lexfirst", [] {
    const auto dispatcher = std::make_unique<lexfirst::Dispatcher>();

    std::cout << "Start checking the string: \"" << lexfirst::inputText << "\" \n\n";
    lexfirst::tokenize(*dispatcher, lexfirst::inputText);
  });
}
