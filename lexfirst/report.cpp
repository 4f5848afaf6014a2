#include "lexfirst/report.hpp"

#include <cstddef>
#include <iostream>
#include <memory>
#include <string_view>

#include "lexfirst/dispatcher.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"
#include "tokens/run_passes.hpp"

namespace lexfirst {

std::size_t tokenize(const Dispatcher& dispatcher, std::string_view text) {
  return tokens::runPasses(text,
                           [&dispatcher](tokens::CharQueue& queue) { dispatcher.dispatch(queue); });
}

void writeReport() {
  // The report's one client of the chain, asked for every pass. That it is an object on the heap is
  // a given of this program's design; it holds no state, so on the stack nothing would change.
  const auto dispatcher = std::make_unique<Dispatcher>();

  std::cout << "Start checking the string: \"" << tokens::inputText << "\" \n\n";
  tokenize(*dispatcher, tokens::inputText);
}

}  // namespace lexfirst
