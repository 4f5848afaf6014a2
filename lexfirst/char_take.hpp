#pragma once

#include <concepts>
#include <string>

#include "lexfirst/char_queue.hpp"

namespace lexfirst {

// Removes the run of characters of one class from the front of the queue and returns it.
template <std::predicate<char> IsOfClass>
std::string takeRun(CharQueue& queue, IsOfClass isOfClass) {
  std::string run;
  while (!queue.empty() && isOfClass(queue.front())) {
    run.push_back(queue.front());
    queue.pop_front();
  }
  return run;
}

// Removes the front character if it is of the class; returns it, or an empty text if not.
template <std::predicate<char> IsOfClass>
std::string takeOne(CharQueue& queue, IsOfClass isOfClass) {
  std::string one;
  if (!queue.empty() && isOfClass(queue.front())) {
    one.push_back(queue.front());
    queue.pop_front();
  }
  return one;
}

}  // namespace lexfirst
