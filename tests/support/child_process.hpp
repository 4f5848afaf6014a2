#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace testsupport {

// What the child finds on its standard input.
enum class ChildStdin {
  pipe,             // a pipe the test holds open and may write to
  nonBlockingPipe,  // the same, with the child's end non-blocking, as an earlier program may leave
                    // it
  endOfFile,        // /dev/null
  closed,           // no file descriptor 0 at all
};

// Where the child's standard output goes.
enum class ChildStdout {
  pipe,            // a pipe the test reads
  file,            // an unnamed regular file, read once the child is done
  hungUpTerminal,  // a pseudo-terminal whose other end is closed: every write fails
  full,            // /dev/full: every write fails
  closed,          // no file descriptor 1 at all
};

// Standard input and standard output each of its own kind.
struct SeparateStreams {
  ChildStdin input = ChildStdin::endOfFile;
  ChildStdout output = ChildStdout::pipe;
};

// Standard input and standard output on one pseudo-terminal, as when a user starts the program
// from a console: the test types on it and reads what the child shows. It is raw, so that the test
// reads the very bytes written (a terminal would turn each newline into a carriage return and a
// newline) and the child reads each character as soon as it is typed.
struct OneTerminal {};

// Where the child's standard error goes.
enum class ChildStderr {
  pipe,          // a pipe of its own, read into ChildExit::err
  sameAsStdout,  // wherever standard output goes, as on a terminal: ChildExit::out holds both, in
                 // the order they reached it
};

struct ChildOptions {
  std::vector<std::string> arguments{};
  std::variant<SeparateStreams, OneTerminal> streams = SeparateStreams{};
  ChildStderr error = ChildStderr::pipe;
  // "NAME=value" entries the child gets after the test's own environment. The initializers let
  // an aggregate initialization that stops before a member leave it out without a warning.
  std::vector<std::string> environment{};
};

struct ChildExit {
  std::optional<int> status;  // nullopt when the child did not exit by itself in time
  std::string out;
  std::string err;
  std::chrono::microseconds cpuTime{0};  // user plus system time of the child, once it is reaped
};

// Owns one file descriptor, or none (-1), and closes it when destroyed.
class FileDescriptor {
public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) noexcept : owned(fd) {}
  ~FileDescriptor() { reset(); }

  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept : owned(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    reset(other.release());
    return *this;
  }

  [[nodiscard]] int get() const noexcept { return owned; }

  // Gives up the descriptor without closing it.
  [[nodiscard]] int release() noexcept { return std::exchange(owned, -1); }

  // Closes the descriptor held, if any, and holds `fd` instead.
  void reset(int fd = -1) noexcept;

private:
  int owned = -1;
};

// A program started as a real process, with its standard streams in the test's hands.
// Every wait has a deadline, so a program that hangs fails the test instead of stalling it;
// a child still running at destruction is killed and reaped.
class ChildProcess {
public:
  static constexpr std::chrono::milliseconds patience{10'000};

  ChildProcess(const std::string& path, const ChildOptions& options);
  ~ChildProcess();

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess(ChildProcess&&) = delete;
  ChildProcess& operator=(ChildProcess&&) = delete;

  // Reads standard output until it holds at least `size` bytes, it closes, or patience runs out.
  std::string readStdout(std::size_t size);

  // Whether the child is still running after watching it for the whole window.
  bool keepsRunningFor(std::chrono::milliseconds window);

  // The child's scheduler state, sampled `samples` times at even steps over `window`, one letter
  // a sample as Linux's /proc/PID/stat gives it: S asleep in a wait, R running or ready to run, Z
  // exited. Unlike processor time, it tells a wait that sleeps from one that spins however few
  // turns on a processor the child gets.
  [[nodiscard]] std::string schedulerStates(int samples, std::chrono::milliseconds window) const;

  // How many times so far the child has given up the processor to wait, as Linux's
  // /proc/PID/status counts them: a wait that sleeps until it is woken adds one when it wakes,
  // one that wakes on a timer adds one at every tick, however little it then runs.
  [[nodiscard]] long voluntaryContextSwitches() const;

  void writeStdin(std::string_view bytes);

  // Ends the child's input: a pipe then reads as end of file.
  void closeStdin();

  // How many bytes written to a pipe on the child's standard input it has not read yet.
  std::size_t unreadStdin();

  // Collects the rest of both outputs and the exit status.
  ChildExit finish();

private:
  std::optional<int> reap(std::chrono::steady_clock::time_point deadline);

  // The test's ends of the child's standard streams, where it has them.
  FileDescriptor stdinWriter;   // a pipe's write end, or the terminal
  FileDescriptor stdoutReader;  // a pipe's read end, or the terminal
  FileDescriptor stdoutFile;    // the file of ChildStdout::file
  FileDescriptor stderrReader;  // a pipe's read end
  pid_t pid = -1;
  std::string out;
  std::string err;
  std::optional<int> status;
  std::chrono::microseconds cpuTime{0};
};

}  // namespace testsupport
