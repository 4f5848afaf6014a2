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
  directory,        // a directory, which every read fails on
};

// Where the child's standard output goes.
enum class ChildStdout {
  pipe,              // a pipe the test reads
  file,              // an unnamed regular file, read once the child is done
  hungUpTerminal,    // a pseudo-terminal whose other end is closed: every write fails
  pipeWithNoReader,  // a pipe whose read end is closed: a write raises SIGPIPE, or fails with EPIPE
  full,              // /dev/full: every write fails
  closed,            // no file descriptor 1 at all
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
  // The child starts with SIGPIPE ignored, as `env --ignore-signal=PIPE` starts it; otherwise with
  // SIGPIPE's default action, as from a shell, whatever action the test's own process inherited.
  bool ignoringSigpipe = false;
  // "NAME=value" entries the child gets after the test's own environment. The initializers let
  // an aggregate initialization that stops before a member leave it out without a warning.
  std::vector<std::string> environment{};
};

// The status of a child that `signal` ended, as a shell gives it.
constexpr int statusEndedBy(int signal) {
  constexpr int signalledStatusBase = 128;
  return signalledStatusBase + signal;
}

struct ChildExit {
  // The exit status, or statusEndedBy the signal that ended the child; nullopt when the child did
  // not end by itself in time.
  std::optional<int> status;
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
  FileDescriptor(FileDescriptor&& other) noexcept : owned(std::exchange(other.owned, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    reset(std::exchange(other.owned, -1));
    return *this;
  }

  [[nodiscard]] int get() const noexcept { return owned; }
  [[nodiscard]] bool isOpen() const noexcept { return owned >= 0; }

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

  // The child's process id, for a look at it from outside. Refused once the child is reaped: the
  // id may then name another process.
  [[nodiscard]] pid_t processId() const;

  // Reads standard output, and standard error along with it, until standard output holds at least
  // `size` bytes, it closes, or patience runs out.
  std::string readStdout(std::size_t size);

  // Whether the child is still running after watching it for the whole window.
  bool keepsRunningFor(std::chrono::milliseconds window);

  void writeStdin(std::string_view bytes);

  // Ends the child's input: a pipe then reads as end of file.
  void closeStdin();

  // How many bytes written to a pipe on the child's standard input it has not read yet.
  std::size_t unreadStdin();

  // Collects the rest of both outputs and the exit status.
  ChildExit finish();

private:
  // Reads what has come on both outputs, once either has something, with one wait over both: a
  // child blocked on a full pipe of one is never left waiting while the test waits on the other.
  // False once both have ended or nothing came before the deadline.
  bool readSomeOutput(std::chrono::steady_clock::time_point deadline);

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
