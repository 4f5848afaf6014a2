#include <iostream>
#include <memory>

#include "console/run.hpp"
#include "lexfirst/dispatcher.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"
#include "tokens/tokenize.hpp"

int main() {
  return console::run("lexfirst", [] {
    const auto dispatcher = std::make_unique<lexfirst::Dispatcher>();

    std::cout << "Start checking the string: \"" << tokens::inputText << "\" \n\n";
    tokens::tokenize(tokens::inputText,
                     [&dispatcher](tokens::CharQueue& queue) { dispatcher->dispatch(queue); });
  });
}
