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
#include <chrono>
#include <iomanip>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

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

int parseRuns(const std::string& text) {
  std::size_t parsed = 0;
  int runs = 0;
  try {
    runs = std::stoi(text, &parsed);
  } catch (const std::logic_error&) {
    parsed = 0;  // Not a number, or out of range: reported below.
  }
  if (parsed == 0 || parsed != text.size() || runs < 1) {
    throw std::invalid_argument("RUNS must be a positive whole number, not " + text);
  }
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> given(argv, static_cast<std::size_t>(argc));
  const std::vector<std::string> arguments(given.begin(), given.end());
  if (arguments.size() != 4) {
    std::cerr << "usage: startup_timer RUNS PROGRAM REFERENCE\n";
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
    std::cout << std::fixed << std::setprecision(1) << programMedian << ' ' << referenceMedian
              << ' ' << std::setprecision(3) << programMedian / referenceMedian << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "startup_timer: " << error.what() << '\n';
    return 1;
  }
}
