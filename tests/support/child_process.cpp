#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <concepts>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace testsupport {

void FileDescriptor::reset(int fd) noexcept {
  if (owned >= 0) {
    close(owned);
  }
  owned = fd;
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t readChunkSize = 4096;
// How often a wait for the child's exit looks again.
constexpr std::chrono::milliseconds reapInterval{5};

// Most calls fail with a negative result and leave their error number in errno.
template <std::signed_integral Result>
Result orThrow(Result result, const char* call) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category(), call);
  }
  return result;
}

// The posix_spawn functions return their error number instead.
void spawnOrThrow(int error, const char* call) {
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), call);
  }
}

// Ignores SIGPIPE while it lives, so that writing to a child that has gone fails the write instead
// of killing the test; then puts back whatever action there was before.
class SigpipeIgnored {
public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    // sa_handler names a member of a union in struct sigaction; no other way sets it.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
    ignore.sa_handler = SIG_IGN;
    orThrow(sigaction(SIGPIPE, &ignore, &previous), "sigaction");
  }
  ~SigpipeIgnored() { sigaction(SIGPIPE, &previous, nullptr); }

  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;
  SigpipeIgnored(SigpipeIgnored&&) = delete;
  SigpipeIgnored& operator=(SigpipeIgnored&&) = delete;

private:
  struct sigaction previous {};
};

// The file actions that make the child's standard streams as it starts. A descriptor given to the
// child stays open here until the actions are gone, after the child has started with them.
class SpawnFileActions {
public:
  SpawnFileActions() {
    spawnOrThrow(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
  }
  ~SpawnFileActions() { posix_spawn_file_actions_destroy(&actions); }

  SpawnFileActions(const SpawnFileActions&) = delete;
  SpawnFileActions& operator=(const SpawnFileActions&) = delete;
  SpawnFileActions(SpawnFileActions&&) = delete;
  SpawnFileActions& operator=(SpawnFileActions&&) = delete;

  // The child's descriptor `target` becomes `end`, of which the test keeps no copy.
  void give(FileDescriptor end, int target) {
    duplicate(end.get(), target);
    given.push_back(std::move(end));
  }

  // The child's descriptor `target` becomes a copy of `fd`: one the test keeps open until the
  // child has started, or one of the child's that the actions before have set up.
  void duplicate(int fd, int target) {
    spawnOrThrow(posix_spawn_file_actions_adddup2(&actions, fd, target),
                 "posix_spawn_file_actions_adddup2");
  }

  void open(int target, const char* path, int flags) {
    spawnOrThrow(posix_spawn_file_actions_addopen(&actions, target, path, flags, 0),
                 "posix_spawn_file_actions_addopen");
  }

  void close(int target) {
    spawnOrThrow(posix_spawn_file_actions_addclose(&actions, target),
                 "posix_spawn_file_actions_addclose");
  }

  [[nodiscard]] const posix_spawn_file_actions_t* get() const { return &actions; }

private:
  posix_spawn_file_actions_t actions{};
  std::vector<FileDescriptor> given;
};

class SpawnAttributes {
public:
  SpawnAttributes() { spawnOrThrow(posix_spawnattr_init(&attributes), "posix_spawnattr_init"); }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }

  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  SpawnAttributes(SpawnAttributes&&) = delete;
  SpawnAttributes& operator=(SpawnAttributes&&) = delete;

  // The child starts with `signal`'s default action, whatever the test's is.
  void startWithDefaultAction(int signal) {
    sigset_t signals{};
    sigemptyset(&signals);
    sigaddset(&signals, signal);
    spawnOrThrow(posix_spawnattr_setsigdefault(&attributes, &signals),
                 "posix_spawnattr_setsigdefault");
    spawnOrThrow(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF),
                 "posix_spawnattr_setflags");
  }

  [[nodiscard]] const posix_spawnattr_t* get() const { return &attributes; }

private:
  posix_spawnattr_t attributes{};
};

// The test's own copy of `fd`, numbered above the standard descriptors and closed in the child.
// One that landed on 0, 1 or 2 (CI may start the test without some of them) would be taken for
// the child's own stream as the actions set those up, and one the child inherited would keep a
// pipe or a terminal open after the test let go of it.
FileDescriptor keptFromChild(int fd) {
  // fcntl is variadic by its POSIX definition, and no other call moves a descriptor up.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  return FileDescriptor(orThrow(fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1), "fcntl"));
}

// Two descriptors that a call has just opened, each moved to where keptFromChild puts it.
struct DescriptorPair {
  FileDescriptor first;
  FileDescriptor second;
};

DescriptorPair keptFromChild(int first, int second) {
  const FileDescriptor openedFirst(first);
  const FileDescriptor openedSecond(second);
  return {keptFromChild(first), keptFromChild(second)};
}

// A pipe's read end, then its write end; `flags` may add O_NONBLOCK to both.
DescriptorPair makePipe(int flags = 0) {
  std::array<int, 2> ends{};
  orThrow(pipe2(ends.data(), flags), "pipe2");
  return keptFromChild(ends[0], ends[1]);
}

// A pseudo-terminal in raw mode, as OneTerminal describes it: the test's end, then the child's.
DescriptorPair makeRawTerminal() {
  int testEnd = -1;
  int childEnd = -1;
  orThrow(openpty(&testEnd, &childEnd, nullptr, nullptr, nullptr), "openpty");
  auto [keptTestEnd, keptChildEnd] = keptFromChild(testEnd, childEnd);
  termios settings{};
  orThrow(tcgetattr(keptChildEnd.get(), &settings), "tcgetattr");
  cfmakeraw(&settings);
  orThrow(tcsetattr(keptChildEnd.get(), TCSANOW, &settings), "tcsetattr");
  return {std::move(keptTestEnd), std::move(keptChildEnd)};
}

// Sets up the child's standard input; returns the test's end, to write to the child, if any.
FileDescriptor setUpStdin(ChildStdin kind, SpawnFileActions& actions) {
  switch (kind) {
    case ChildStdin::pipe:
    case ChildStdin::nonBlockingPipe: {
      auto [readEnd, writeEnd] = makePipe(kind == ChildStdin::nonBlockingPipe ? O_NONBLOCK : 0);
      actions.give(std::move(readEnd), STDIN_FILENO);
      return std::move(writeEnd);
    }
    case ChildStdin::endOfFile:
      actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
      return {};
    case ChildStdin::closed:
      actions.close(STDIN_FILENO);
      return {};
    case ChildStdin::directory:
      actions.open(STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY);
      return {};
  }
  throw std::invalid_argument("no such ChildStdin");
}

// What the test keeps of the child's standard output: a reader, which it reads as the child
// writes, or a file, which it reads once the child is done, or neither.
struct StdoutEnds {
  FileDescriptor reader;
  FileDescriptor file;
};

StdoutEnds setUpStdout(ChildStdout kind, SpawnFileActions& actions) {
  switch (kind) {
    case ChildStdout::pipe: {
      auto [readEnd, writeEnd] = makePipe();
      actions.give(std::move(writeEnd), STDOUT_FILENO);
      return {std::move(readEnd), {}};
    }
    case ChildStdout::file: {
      FileDescriptor file = keptFromChild(orThrow(memfd_create("stdout", 0), "memfd_create"));
      actions.duplicate(file.get(), STDOUT_FILENO);
      return {{}, std::move(file)};
    }
    case ChildStdout::hungUpTerminal:
      // The test's end closes here, before the child starts: the terminal hangs up.
      actions.give(std::move(makeRawTerminal().second), STDOUT_FILENO);
      return {};
    case ChildStdout::pipeWithNoReader:
      // The read end closes here, before the child starts: the reader has gone.
      actions.give(std::move(makePipe().second), STDOUT_FILENO);
      return {};
    case ChildStdout::full:
      actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
      return {};
    case ChildStdout::closed:
      actions.close(STDOUT_FILENO);
      return {};
  }
  throw std::invalid_argument("no such ChildStdout");
}

// Sets up the child's standard error, after its standard output; returns the test's end, to read
// what the child writes there, if any.
FileDescriptor setUpStderr(ChildStderr kind, SpawnFileActions& actions) {
  switch (kind) {
    case ChildStderr::pipe: {
      auto [readEnd, writeEnd] = makePipe();
      actions.give(std::move(writeEnd), STDERR_FILENO);
      return std::move(readEnd);
    }
    case ChildStderr::sameAsStdout:
      actions.duplicate(STDOUT_FILENO, STDERR_FILENO);
      return {};
  }
  throw std::invalid_argument("no such ChildStderr");
}

// The test's own environment, one "NAME=value" an entry.
std::vector<std::string> testEnvironment() {
  std::vector<std::string> entries;
  // environ is the C library's null-terminated array, which only pointer arithmetic can walk.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  for (char** entry = environ; *entry != nullptr; ++entry) {
    entries.emplace_back(*entry);
  }
  return entries;
}

// Pointers to `entries`, then a null pointer: an argument or environment list as exec takes it.
std::vector<char*> nullTerminated(std::vector<std::string>& entries) {
  std::vector<char*> pointers;
  pointers.reserve(entries.size() + 1);
  for (std::string& entry : entries) {
    pointers.push_back(entry.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Starts the program at `path` with the options' arguments, environment and action for SIGPIPE,
// its standard streams made by `actions`. An ignored signal stays ignored in the child.
pid_t spawn(const std::string& path, const ChildOptions& options, const SpawnFileActions& actions) {
  SpawnAttributes attributes;
  std::optional<SigpipeIgnored> ignoredWhileItStarts;
  if (options.ignoringSigpipe) {
    ignoredWhileItStarts.emplace();
  } else {
    attributes.startWithDefaultAction(SIGPIPE);
  }
  std::vector<std::string> arguments{path};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment = testEnvironment();
  environment.insert(environment.end(), options.environment.begin(), options.environment.end());
  pid_t pid = -1;
  spawnOrThrow(posix_spawn(&pid, path.c_str(), actions.get(), attributes.get(),
                           nullTerminated(arguments).data(), nullTerminated(environment).data()),
               "posix_spawn");
  return pid;
}

std::chrono::microseconds cpuTimeOf(const rusage& usage) {
  const auto total = [](const timeval& time) {
    return std::chrono::seconds{time.tv_sec} + std::chrono::microseconds{time.tv_usec};
  };
  return total(usage.ru_utime) + total(usage.ru_stime);
}

int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Reads one chunk of what `reader` has into `into`; closes the reader at the end of its output.
void readChunk(FileDescriptor& reader, std::string& into) {
  std::array<char, readChunkSize> chunk{};
  const ssize_t got = read(reader.get(), chunk.data(), chunk.size());
  // A terminal whose child's end has closed reads as EIO, not as the end of the file.
  if (got < 0 && errno != EIO) {
    throw std::system_error(errno, std::generic_category(), "read");
  }
  if (got <= 0) {
    reader.reset();
  } else {
    into.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

// The whole contents of a regular file, from its start.
std::string readFile(int fd) {
  std::string contents;
  std::array<char, readChunkSize> chunk{};
  while (const ssize_t got = orThrow(
             pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(contents.size())), "pread")) {
    contents.append(chunk.data(), static_cast<std::size_t>(got));
  }
  return contents;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& path, const ChildOptions& options) {
  SpawnFileActions actions;
  if (const auto* separate = std::get_if<SeparateStreams>(&options.streams)) {
    stdinWriter = setUpStdin(separate->input, actions);
    StdoutEnds stdoutEnds = setUpStdout(separate->output, actions);
    stdoutReader = std::move(stdoutEnds.reader);
    stdoutFile = std::move(stdoutEnds.file);
  } else {
    auto [testEnd, childEnd] = makeRawTerminal();
    actions.give(std::move(childEnd), STDOUT_FILENO);
    actions.duplicate(STDOUT_FILENO, STDIN_FILENO);
    // The test types on one copy of its end and reads from the other.
    stdinWriter = keptFromChild(testEnd.get());
    stdoutReader = std::move(testEnd);
  }
  stderrReader = setUpStderr(options.error, actions);
  pid = spawn(path, options, actions);
  // The child's ends close here with `actions`; the test keeps only its own.
}

ChildProcess::~ChildProcess() {
  // The descriptors close after this, with the members that own them.
  if (pid > 0 && !status) {
    kill(pid, SIGKILL);
    wait4(pid, nullptr, 0, nullptr);
  }
}

pid_t ChildProcess::processId() const {
  if (status) {
    throw std::logic_error("the child has been reaped: its process id may name another process");
  }
  return pid;
}

bool ChildProcess::readSomeOutput(Clock::time_point deadline) {
  if (!stdoutReader.isOpen() && !stderrReader.isOpen()) {
    return false;
  }
  // poll leaves out a negative descriptor, one that has ended or was never there.
  std::array<pollfd, 2> outputs{{{stdoutReader.get(), POLLIN, 0}, {stderrReader.get(), POLLIN, 0}}};
  const int ready =
      orThrow(poll(outputs.data(), outputs.size(), millisecondsUntil(deadline)), "poll");
  if (outputs[0].revents != 0) {
    readChunk(stdoutReader, out);
  }
  if (outputs[1].revents != 0) {
    readChunk(stderrReader, err);
  }
  return ready > 0;
}

std::string ChildProcess::readStdout(std::size_t size) {
  const auto deadline = Clock::now() + patience;
  // Short of `size` at the end of the file or the deadline alike: the test sees what came.
  // Standard error is read along with it, so that a child that fills that pipe first is not left
  // blocked on it.
  while (out.size() < size && stdoutReader.isOpen() && readSomeOutput(deadline)) {
  }
  return out;
}

std::optional<int> ChildProcess::reap(Clock::time_point deadline) {
  while (!status) {
    int raw = 0;
    rusage usage{};
    const pid_t done = orThrow(wait4(pid, &raw, WNOHANG, &usage), "wait4");
    if (done == pid) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : statusEndedBy(WTERMSIG(raw));
      cpuTime = cpuTimeOf(usage);
    } else if (Clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(reapInterval);
    }
  }
  return status;
}

bool ChildProcess::keepsRunningFor(std::chrono::milliseconds window) {
  return !reap(Clock::now() + window);
}

// Not const: it feeds the child, which this object stands for.
// NOLINTNEXTLINE(readability-make-member-function-const)
void ChildProcess::writeStdin(std::string_view bytes) {
  if (!stdinWriter.isOpen()) {
    throw std::logic_error("the test holds no end of the child's standard input");
  }
  const SigpipeIgnored whileTheChildMayHaveGone;
  const ssize_t written = orThrow(write(stdinWriter.get(), bytes.data(), bytes.size()),
                                  "write to the child's standard input");
  if (static_cast<std::size_t>(written) != bytes.size()) {
    throw std::runtime_error("the child's standard input took only part of what was written");
  }
}

void ChildProcess::closeStdin() { stdinWriter.reset(); }

// Not const: it asks about the child's input, which this object stands for.
// NOLINTNEXTLINE(readability-make-member-function-const)
std::size_t ChildProcess::unreadStdin() {
  if (!stdinWriter.isOpen()) {
    throw std::logic_error("the test holds no end of the child's standard input");
  }
  int unread = 0;
  // ioctl is variadic by its POSIX definition, and no other call tells what a pipe holds.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  orThrow(ioctl(stdinWriter.get(), FIONREAD, &unread), "ioctl FIONREAD");
  return static_cast<std::size_t>(unread);
}

ChildExit ChildProcess::finish() {
  const auto deadline = Clock::now() + patience;
  // Both outputs end when the child exits. Past the deadline each wait still takes what has
  // already come, for the test to show.
  while (readSomeOutput(deadline)) {
  }
  const std::optional<int> exitStatus = reap(deadline);
  if (stdoutFile.isOpen() && exitStatus) {
    out = readFile(stdoutFile.get());
  }
  return {exitStatus, out, err, cpuTime};
}

}  // namespace testsupport
