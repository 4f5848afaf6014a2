// Usage: startup_timer RUNS PROGRAM REFERENCE
// Times RUNS paired runs of PROGRAM and REFERENCE, each from spawn to exit, with standard input at
// end of file and standard output discarded, and prints the median wall time of each and their
// ratio. The order within a pair alternates, so neither program always runs on a warmer machine.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The posix_spawn functions return an error number instead of setting errno.
void throwIfFailed(int error, const char* what) {
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), what);
  }
}

// What a child gets as its standard input and output: /dev/null for both.
class QuietStdio {
public:
  QuietStdio() {
    throwIfFailed(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    throwIfFailed(
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0),
        "redirecting standard input");
    throwIfFailed(
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0),
        "redirecting standard output");
  }
  ~QuietStdio() { posix_spawn_file_actions_destroy(&actions); }

  QuietStdio(const QuietStdio&) = delete;
  QuietStdio& operator=(const QuietStdio&) = delete;
  QuietStdio(QuietStdio&&) = delete;
  QuietStdio& operator=(QuietStdio&&) = delete;

  [[nodiscard]] const posix_spawn_file_actions_t* get() const { return &actions; }

private:
  posix_spawn_file_actions_t actions{};
};

// Runs the program once and returns how long it took from spawn to exit.
Clock::duration timeOneRun(const std::string& program, const QuietStdio& stdio) {
  std::string argument0 = program;
  std::vector<char*> argv = {argument0.data(), nullptr};
  const auto start = Clock::now();
  pid_t child = 0;
  throwIfFailed(posix_spawn(&child, program.c_str(), stdio.get(), nullptr, argv.data(), environ),
                program.c_str());
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    throw std::system_error(errno, std::generic_category(), "waitpid");
  }
  const auto elapsed = Clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(program + " did not exit with status 0");
  }
  return elapsed;
}

double medianMicroseconds(std::vector<Clock::duration> times) {
  const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
  std::nth_element(times.begin(), middle, times.end());
  return std::chrono::duration<double, std::micro>(*middle).count();
}

int parseRuns(std::string_view text) {
  int runs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
  if (error != std::errc{} || end != text.data() + text.size() || runs < 1) {
    throw std::invalid_argument("RUNS must be a positive whole number");
  }
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  if (arguments.size() != 4) {
    std::fputs("usage: startup_timer RUNS PROGRAM REFERENCE\n", stderr);
    return 2;
  }
  try {
    const int runs = parseRuns(arguments[1]);
    const std::string& program = arguments[2];
    const std::string& reference = arguments[3];
    const QuietStdio stdio;

    std::vector<Clock::duration> programTimes;
    std::vector<Clock::duration> referenceTimes;
    for (int pair = 0; pair < runs; ++pair) {
      if (pair % 2 == 0) {
        programTimes.push_back(timeOneRun(program, stdio));
        referenceTimes.push_back(timeOneRun(reference, stdio));
      } else {
        referenceTimes.push_back(timeOneRun(reference, stdio));
        programTimes.push_back(timeOneRun(program, stdio));
      }
    }
    const double programMedian = medianMicroseconds(programTimes);
    const double referenceMedian = medianMicroseconds(referenceTimes);
    std::printf("%.1f %.1f %.3f\n", programMedian, referenceMedian,
                programMedian / referenceMedian);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_timer: %s\n", error.what());
    return 1;
  }
}
