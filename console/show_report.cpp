#include "console/show_report.hpp"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>

// The one difference between platforms: where POSIX poll exists, a non-blocking standard input
// can be waited on until it has something to read.
#if __has_include(<poll.h>)
#include <poll.h>
#include <unistd.h>

namespace {
// Waits until standard input can be read or has hung up; false if it cannot wait.
bool waitUntilReadable() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, -1) >= 0 || errno == EINTR;
}
}  // namespace
#else
namespace {
// Without poll there is no way to wait, and trying the read again would spin, so the wait ends.
bool waitUntilReadable() { return false; }
}  // namespace
#endif

namespace console {

namespace {

void sayWhyItFailed(std::string_view programName, std::string_view what) {
  std::cerr << programName << ": " << what << '\n';
}

// Whether every byte of the report reached standard output. std::cout writes through C's
// stdout, which on a terminal writes each line as it ends; a line lost there may show in stdout's
// error indicator alone, as it does for lexfirst's report on a terminal that hung up.
bool reportDelivered() {
  std::cout.flush();  // which flushes C's stdout as well
  return std::cout && std::ferror(stdout) == 0;
}

// Waits for one character on standard input. A read that was interrupted is tried again, and one
// that would block waits until there is something to read; end of input, a closed standard input
// or a read error end the wait.
void waitForOneCharacter() {
  while (std::getchar() == EOF && std::ferror(stdin) != 0) {
    const bool wouldBlock = errno == EAGAIN || errno == EWOULDBLOCK;
    if (errno != EINTR && !(wouldBlock && waitUntilReadable())) {
      return;
    }
    std::clearerr(stdin);
  }
}

}  // namespace

int showReport(std::string_view programName, void (*writeReport)()) {
  try {
    writeReport();
  } catch (const std::bad_alloc&) {
    sayWhyItFailed(programName, "out of memory");
    return 1;
  }
  if (!reportDelivered()) {
    sayWhyItFailed(programName, "cannot write to standard output");
    return 1;
  }
  waitForOneCharacter();
  return 0;
}

}  // namespace console
