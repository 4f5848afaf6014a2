// Usage: startup_timer ROUNDS PROGRAM REFERENCE...
// Times ROUNDS rounds, each of which runs PROGRAM and every REFERENCE once from spawn to exit, with
// an empty environment, standard input at end of file and standard output discarded. Prints one
// line per REFERENCE: the median wall time of PROGRAM and of REFERENCE in microseconds, and the
// median over the rounds of PROGRAM's time divided by REFERENCE's. A ratio taken within a round
// compares runs made moments apart, so a change in the machine's load between rounds cancels out.
// PROGRAM runs first in even rounds and last in odd ones, so no program always runs on a warmer
// machine.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <iomanip>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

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

// Runs the program once, in an empty environment, and returns how long it took from spawn to
// exit. The environment is empty because a program's start-up reads all of it: the caller's
// would make the figures depend on the shell they were measured from.
Microseconds timeOneRun(const std::string& program, const QuietStdio& stdio) {
  std::string argument0 = program;
  std::array<char*, 2> argv = {argument0.data(), nullptr};
  std::array<char*, 1> environment = {nullptr};
  const auto start = Clock::now();
  pid_t child = 0;
  throwIfFailed(
      posix_spawn(&child, program.c_str(), stdio.get(), nullptr, argv.data(), environment.data()),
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

double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

int parseRounds(const std::string& text) {
  std::size_t parsed = 0;
  int rounds = 0;
  try {
    rounds = std::stoi(text, &parsed);
  } catch (const std::logic_error&) {
    parsed = 0;  // Not a number, or out of range: reported below.
  }
  if (parsed == 0 || parsed != text.size() || rounds < 1) {
    throw std::invalid_argument("ROUNDS must be a positive whole number, not " + text);
  }
  return rounds;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::span<char*> given(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string> arguments(given.begin(), given.end());
    if (arguments.size() < 4) {
      std::cerr << "usage: startup_timer ROUNDS PROGRAM REFERENCE...\n";
      return 2;
    }
    const int rounds = parseRounds(arguments[1]);
    const std::string& program = arguments[2];
    const std::span<const std::string> references(arguments.begin() + 3, arguments.end());
    const QuietStdio stdio;

    // Times in microseconds, one entry per round.
    std::vector<double> programTimes;
    std::vector<std::vector<double>> referenceTimes(references.size());
    for (int round = 0; round < rounds; ++round) {
      const bool programFirst = round % 2 == 0;
      if (programFirst) {
        programTimes.push_back(timeOneRun(program, stdio).count());
      }
      for (std::size_t i = 0; i < references.size(); ++i) {
        referenceTimes[i].push_back(timeOneRun(references[i], stdio).count());
      }
      if (!programFirst) {
        programTimes.push_back(timeOneRun(program, stdio).count());
      }
    }

    std::cout << std::fixed;
    for (const auto& times : referenceTimes) {
      std::vector<double> ratios;
      for (std::size_t round = 0; round < times.size(); ++round) {
        ratios.push_back(programTimes[round] / times[round]);
      }
      std::cout << std::setprecision(1) << median(programTimes) << ' ' << median(times) << ' '
                << std::setprecision(3) << median(ratios) << '\n';
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "startup_timer: " << error.what() << '\n';
    return 1;
  }
}
