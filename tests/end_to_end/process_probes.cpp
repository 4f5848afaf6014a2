#include "process_probes.hpp"

#include <sys/syscall.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

std::string procPath(pid_t pid, std::string_view file) {
  return "/proc/" + std::to_string(pid) + "/" + std::string(file);
}

// The first line of a /proc file, which must be there.
std::string firstLineOf(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line)) {
    throw std::runtime_error("cannot read " + path);
  }
  return line;
}

// The number after "KEY:" in a /proc file of one "KEY: value" a line, as status and io are.
long valueOf(pid_t pid, std::string_view file, std::string_view key) {
  const std::string path = procPath(pid, file);
  std::ifstream lines(path);
  const std::string prefix = std::string(key) + ":";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(prefix)) {
      return std::stol(line.substr(prefix.size()));
    }
  }
  throw std::runtime_error("no " + std::string(key) + " in " + path);
}

// /proc/PID/stat reads "PID (NAME) STATE ...", and the name may hold spaces and parentheses of its
// own, so the state is what follows the last ')'.
char schedulerStateOf(pid_t pid) {
  const std::string line = firstLineOf(procPath(pid, "stat"));
  const std::size_t nameEnd = line.rfind(')');
  const std::size_t state =
      nameEnd == std::string::npos ? nameEnd : line.find_first_not_of(' ', nameEnd + 1);
  if (state == std::string::npos) {
    throw std::runtime_error("no state in /proc/" + std::to_string(pid) + "/stat: " + line);
  }
  return line[state];
}

std::string descriptors(std::uint64_t count) {
  return std::to_string(count) + (count == 1 ? " descriptor" : " descriptors");
}

// /proc/PID/syscall reads the call's number, then its six arguments in hexadecimal, then the stack
// and instruction pointers. The number is -1 while the process is blocked outside a system call,
// and the line only "running" while it is on a processor: nullopt for those.
std::optional<std::string> describeBlockedCall(const std::string& line) {
  std::istringstream fields(line);
  std::string number;
  fields >> number;
  if (number == "running" || number == "-1") {
    return std::nullopt;
  }
  const long call = std::stol(number);
  // The first three arguments are all that a read or a poll says.
  std::vector<std::uint64_t> arguments;
  for (std::string argument; arguments.size() < 3 && fields >> argument;) {
    arguments.push_back(std::stoull(argument, nullptr, 16));
  }
  if (arguments.size() < 3) {
    throw std::runtime_error("no arguments in /proc/PID/syscall: " + line);
  }
  if (call == SYS_read) {
    return "read of descriptor " + std::to_string(arguments[0]);
  }
#ifdef SYS_poll
  if (call == SYS_poll) {
    // poll's timeout is an int in milliseconds, -1 for none; the file shows it as a whole register.
    const auto timeout = static_cast<std::int32_t>(static_cast<std::uint32_t>(arguments[2]));
    return "poll of " + descriptors(arguments[1]) +
           (timeout == -1 ? " with no timeout"
                          : " with a timeout of " + std::to_string(timeout) + " ms");
  }
#endif
  if (call == SYS_ppoll) {
    // ppoll takes a pointer to its timeout, null for none; the timeout lies in the process's
    // memory.
    return "poll of " + descriptors(arguments[1]) +
           (arguments[2] == 0 ? " with no timeout" : " with a timeout");
  }
  return "system call " + number;
}

}  // namespace

std::string schedulerStates(pid_t pid, int samples, std::chrono::milliseconds window) {
  std::string states;
  const auto start = std::chrono::steady_clock::now();
  for (int sample = 1; sample <= samples; ++sample) {
    std::this_thread::sleep_until(start + window * sample / samples);
    states += schedulerStateOf(pid);
  }
  return states;
}

long voluntaryContextSwitches(pid_t pid) {
  return valueOf(pid, "status", "voluntary_ctxt_switches");
}

long writeSystemCalls(pid_t pid) { return valueOf(pid, "io", "syscw"); }

std::string blockedSystemCall(pid_t pid) {
  // Long enough for a process that is about to block to get there on a loaded machine.
  constexpr std::chrono::seconds lookingFor{2};
  constexpr std::chrono::milliseconds between{1};
  const auto deadline = std::chrono::steady_clock::now() + lookingFor;
  while (true) {
    std::string line = firstLineOf(procPath(pid, "syscall"));
    if (std::optional<std::string> call = describeBlockedCall(line)) {
      return *std::move(call);
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return line;
    }
    std::this_thread::sleep_for(between);
  }
}

}  // namespace testsupport
