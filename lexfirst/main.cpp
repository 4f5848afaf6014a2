#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>

#include "lexfirst/dispatcher.hpp"
#include "lexfirst/tokenize.hpp"
#include "lexfirst/tokens.hpp"

namespace {

// Whether every byte written in this run reached standard output. std::cout writes through C's
// stdout, which on a terminal writes each line as it ends and drops it if that fails: such a loss
// shows only in stdout's error indicator, never in std::cout's state.
bool reportDelivered() {
  std::cout.flush();  // which flushes C's stdout as well
  return std::cout && std::ferror(stdout) == 0;
}

// Waits for one character on standard input. A non-blocking standard input is waited on until it
// has something to read; end of input, a closed standard input or a read error end the wait.
void waitForOneCharacter() {
  while (std::getchar() == EOF && std::ferror(stdin) != 0) {
    const bool wouldBlock = errno == EAGAIN || errno == EWOULDBLOCK;
    if (errno != EINTR && !wouldBlock) {
      return;
    }
    std::clearerr(stdin);
    if (wouldBlock) {
      pollfd input{STDIN_FILENO, POLLIN, 0};
      poll(&input, 1, -1);
    }
  }
}

// Flushes the report, says so if any of it was lost, and otherwise waits for the user.
int finishRun() {
  if (!reportDelivered()) {
    std::cerr << "lexfirst: cannot write to standard output\n";
    return 1;
  }
  waitForOneCharacter();
  return 0;
}

}  // namespace

int main() {
  const auto dispatcher = std::make_unique<lexfirst::Dispatcher>();

  std::cout << "Start checking the string: \"" << lexfirst::inputText << "\" \n\n";
  lexfirst::tokenize(*dispatcher, lexfirst::inputText);

  return finishRun();
}
