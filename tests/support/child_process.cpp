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
#include <csignal>
#include <fstream>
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
// Like a shell, report a child ended by a signal as 128 plus the signal's number.
constexpr int signalledStatusBase = 128;

// The posix_spawn functions return their error number; the other calls leave it in errno.
[[noreturn]] void throwSystemError(int errorNumber, const char* call) {
  throw std::system_error(errorNumber, std::generic_category(), call);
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
    if (sigaction(SIGPIPE, &ignore, &previous) != 0) {
      throwSystemError(errno, "sigaction");
    }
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
    if (const int error = posix_spawn_file_actions_init(&actions); error != 0) {
      throwSystemError(error, "posix_spawn_file_actions_init");
    }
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
    if (const int error = posix_spawn_file_actions_adddup2(&actions, fd, target); error != 0) {
      throwSystemError(error, "posix_spawn_file_actions_adddup2");
    }
  }

  void open(int target, const char* path, int flags) {
    if (const int error = posix_spawn_file_actions_addopen(&actions, target, path, flags, 0);
        error != 0) {
      throwSystemError(error, "posix_spawn_file_actions_addopen");
    }
  }

  void close(int target) {
    if (const int error = posix_spawn_file_actions_addclose(&actions, target); error != 0) {
      throwSystemError(error, "posix_spawn_file_actions_addclose");
    }
  }

  [[nodiscard]] const posix_spawn_file_actions_t* get() const { return &actions; }

private:
  posix_spawn_file_actions_t actions{};
  std::vector<FileDescriptor> given;
};

class SpawnAttributes {
public:
  SpawnAttributes() {
    if (const int error = posix_spawnattr_init(&attributes); error != 0) {
      throwSystemError(error, "posix_spawnattr_init");
    }
  }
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
    if (const int error = posix_spawnattr_setsigdefault(&attributes, &signals); error != 0) {
      throwSystemError(error, "posix_spawnattr_setsigdefault");
    }
    if (const int error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        error != 0) {
      throwSystemError(error, "posix_spawnattr_setflags");
    }
  }

  [[nodiscard]] const posix_spawnattr_t* get() const { return &attributes; }

private:
  posix_spawnattr_t attributes{};
};

// The test's own copy of `fd`, numbered above the standard descriptors and closed in the child.
// One that landed on 0, 1 or 2 (CI may start the test without some of them) would be taken for
// the child's own stream as the actions set those up, and one the child inherited would keep a
// pipe or a terminal open after the test let go of it.
FileDescriptor copyKeptFromChild(int fd) {
  // fcntl is variadic by its POSIX definition, and no other call moves a descriptor up.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (copy < 0) {
    throwSystemError(errno, "fcntl F_DUPFD_CLOEXEC");
  }
  return FileDescriptor(copy);
}

// `opened` moved to where copyKeptFromChild puts a copy.
FileDescriptor keptFromChild(FileDescriptor opened) { return copyKeptFromChild(opened.get()); }

struct Pipe {
  FileDescriptor readEnd;
  FileDescriptor writeEnd;
};

// `flags` may add O_NONBLOCK to both ends.
Pipe makePipe(int flags = 0) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), flags) != 0) {
    throwSystemError(errno, "pipe2");
  }
  FileDescriptor readEnd(ends[0]);
  FileDescriptor writeEnd(ends[1]);
  return {keptFromChild(std::move(readEnd)), keptFromChild(std::move(writeEnd))};
}

struct Terminal {
  FileDescriptor testEnd;
  FileDescriptor childEnd;
};

// A pseudo-terminal in raw mode, as OneTerminal describes it.
Terminal makeRawTerminal() {
  int testEnd = -1;
  int childEnd = -1;
  if (openpty(&testEnd, &childEnd, nullptr, nullptr, nullptr) != 0) {
    throwSystemError(errno, "openpty");
  }
  FileDescriptor openedTestEnd(testEnd);
  FileDescriptor openedChildEnd(childEnd);
  Terminal terminal{keptFromChild(std::move(openedTestEnd)),
                    keptFromChild(std::move(openedChildEnd))};
  termios settings{};
  if (tcgetattr(terminal.childEnd.get(), &settings) != 0) {
    throwSystemError(errno, "tcgetattr");
  }
  cfmakeraw(&settings);
  if (tcsetattr(terminal.childEnd.get(), TCSANOW, &settings) != 0) {
    throwSystemError(errno, "tcsetattr");
  }
  return terminal;
}

FileDescriptor makeUnnamedFile() {
  const int file = memfd_create("stdout", 0);
  if (file < 0) {
    throwSystemError(errno, "memfd_create");
  }
  return keptFromChild(FileDescriptor(file));
}

// Sets up the child's standard input; returns the test's end, to write to the child, if any.
FileDescriptor setUpStdin(ChildStdin kind, SpawnFileActions& actions) {
  switch (kind) {
    case ChildStdin::pipe:
    case ChildStdin::nonBlockingPipe: {
      Pipe input = makePipe(kind == ChildStdin::nonBlockingPipe ? O_NONBLOCK : 0);
      actions.give(std::move(input.readEnd), STDIN_FILENO);
      return std::move(input.writeEnd);
    }
    case ChildStdin::endOfFile:
      actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
      return {};
    case ChildStdin::closed:
      actions.close(STDIN_FILENO);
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
      Pipe output = makePipe();
      actions.give(std::move(output.writeEnd), STDOUT_FILENO);
      return {std::move(output.readEnd), {}};
    }
    case ChildStdout::file: {
      FileDescriptor file = makeUnnamedFile();
      actions.duplicate(file.get(), STDOUT_FILENO);
      return {{}, std::move(file)};
    }
    case ChildStdout::hungUpTerminal: {
      Terminal terminal = makeRawTerminal();
      actions.give(std::move(terminal.childEnd), STDOUT_FILENO);
      return {};  // the test's end closes here, before the child starts: the terminal hangs up
    }
    case ChildStdout::full:
      actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
      return {};
    case ChildStdout::closed:
      actions.close(STDOUT_FILENO);
      return {};
  }
  throw std::invalid_argument("no such ChildStdout");
}

// What the test keeps of the child's standard input and output.
struct InputAndOutputEnds {
  FileDescriptor stdinWriter;
  StdoutEnds stdoutEnds;
};

InputAndOutputEnds setUpInputAndOutput(const SeparateStreams& streams, SpawnFileActions& actions) {
  FileDescriptor stdinWriter = setUpStdin(streams.input, actions);
  return {std::move(stdinWriter), setUpStdout(streams.output, actions)};
}

InputAndOutputEnds setUpInputAndOutput(const OneTerminal& /*terminal*/, SpawnFileActions& actions) {
  Terminal terminal = makeRawTerminal();
  actions.give(std::move(terminal.childEnd), STDOUT_FILENO);
  actions.duplicate(STDOUT_FILENO, STDIN_FILENO);
  // The test types on one copy of its end and reads from the other.
  FileDescriptor keyboard = copyKeptFromChild(terminal.testEnd.get());
  return {std::move(keyboard), {std::move(terminal.testEnd), {}}};
}

// Sets up the child's standard error, after its standard output; returns the test's end, to read
// what the child writes there, if any.
FileDescriptor setUpStderr(ChildStderr kind, SpawnFileActions& actions) {
  switch (kind) {
    case ChildStderr::pipe: {
      Pipe error = makePipe();
      actions.give(std::move(error.writeEnd), STDERR_FILENO);
      return std::move(error.readEnd);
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

// Starts the program at `path` with the options' arguments and environment, its standard streams
// made by `actions`. The child starts with SIGPIPE's default action, as from a shell, whatever
// action the test runner inherited.
pid_t spawn(const std::string& path, const ChildOptions& options, const SpawnFileActions& actions) {
  SpawnAttributes attributes;
  attributes.startWithDefaultAction(SIGPIPE);
  std::vector<std::string> arguments{path};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment = testEnvironment();
  environment.insert(environment.end(), options.environment.begin(), options.environment.end());
  pid_t pid = -1;
  if (const int error =
          posix_spawn(&pid, path.c_str(), actions.get(), attributes.get(),
                      nullTerminated(arguments).data(), nullTerminated(environment).data());
      error != 0) {
    throwSystemError(error, "posix_spawn");
  }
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

enum class ReadOutcome {
  someBytes,  // appended
  endOfFile,  // nothing more can come: the descriptor is closed, or was not there
  timedOut,   // nothing came before the deadline
};

ReadOutcome readSome(FileDescriptor& fd, std::string& into, Clock::time_point deadline) {
  if (fd.get() < 0) {
    return ReadOutcome::endOfFile;
  }
  pollfd request{fd.get(), POLLIN, 0};
  const int ready = poll(&request, 1, millisecondsUntil(deadline));
  if (ready < 0) {
    throwSystemError(errno, "poll");
  }
  if (ready == 0) {
    return ReadOutcome::timedOut;
  }
  std::array<char, readChunkSize> chunk{};
  const ssize_t got = read(fd.get(), chunk.data(), chunk.size());
  // A terminal whose child's end has closed reads as EIO, not as the end of the file.
  if (got < 0 && errno != EIO) {
    throwSystemError(errno, "read");
  }
  if (got <= 0) {
    fd.reset();
    return ReadOutcome::endOfFile;
  }
  into.append(chunk.data(), static_cast<std::size_t>(got));
  return ReadOutcome::someBytes;
}

// The state letter of a process not reaped yet. /proc/PID/stat reads "PID (NAME) STATE ...", and
// the name may hold spaces and parentheses of its own, so the state is what follows the last ')'.
char schedulerStateOf(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line)) {
    throw std::runtime_error("cannot read " + path);
  }
  const std::size_t nameEnd = line.rfind(')');
  const std::size_t state =
      nameEnd == std::string::npos ? nameEnd : line.find_first_not_of(' ', nameEnd + 1);
  if (state == std::string::npos) {
    throw std::runtime_error("no state in " + path + ": " + line);
  }
  return line[state];
}

// A process's status file, not reaped yet: "Name:\tlexfirst", ... one "Key:\tvalue" a line.
long statusValueOf(pid_t pid, std::string_view key) {
  const std::string path = "/proc/" + std::to_string(pid) + "/status";
  std::ifstream file(path);
  const std::string prefix = std::string(key) + ":";
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) {
      return std::stol(line.substr(prefix.size()));
    }
  }
  throw std::runtime_error("no " + std::string(key) + " in " + path);
}

// The whole contents of a regular file, from its start.
std::string readFile(int fd) {
  std::string contents;
  std::array<char, readChunkSize> chunk{};
  while (true) {
    const ssize_t got = pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(contents.size()));
    if (got < 0) {
      throwSystemError(errno, "pread");
    }
    if (got == 0) {
      return contents;
    }
    contents.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& path, const ChildOptions& options) {
  SpawnFileActions actions;
  InputAndOutputEnds ends =
      std::visit([&actions](const auto& streams) { return setUpInputAndOutput(streams, actions); },
                 options.streams);
  stdinWriter = std::move(ends.stdinWriter);
  stdoutReader = std::move(ends.stdoutEnds.reader);
  stdoutFile = std::move(ends.stdoutEnds.file);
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

std::string ChildProcess::readStdout(std::size_t size) {
  const auto deadline = Clock::now() + patience;
  // Short of `size` at the end of the file or the deadline alike: the test sees what came.
  while (out.size() < size && readSome(stdoutReader, out, deadline) == ReadOutcome::someBytes) {
  }
  return out;
}

std::optional<int> ChildProcess::reap(Clock::time_point deadline) {
  while (!status) {
    int raw = 0;
    rusage usage{};
    const pid_t done = wait4(pid, &raw, WNOHANG, &usage);
    if (done < 0) {
      throwSystemError(errno, "wait4");
    }
    if (done == pid) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : signalledStatusBase + WTERMSIG(raw);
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

std::string ChildProcess::schedulerStates(int samples, std::chrono::milliseconds window) const {
  if (status) {
    // Once reaped, its process ID may already name another process.
    throw std::logic_error("the child has exited and been reaped");
  }
  std::string states;
  const auto start = Clock::now();
  for (int sample = 1; sample <= samples; ++sample) {
    std::this_thread::sleep_until(start + window * sample / samples);
    states += schedulerStateOf(pid);
  }
  return states;
}

long ChildProcess::voluntaryContextSwitches() const {
  if (status) {
    throw std::logic_error("the child has exited and been reaped");
  }
  return statusValueOf(pid, "voluntary_ctxt_switches");
}

// Not const: it feeds the child, which this object stands for.
// NOLINTNEXTLINE(readability-make-member-function-const)
void ChildProcess::writeStdin(std::string_view bytes) {
  if (stdinWriter.get() < 0) {
    throw std::logic_error("the test holds no end of the child's standard input");
  }
  const SigpipeIgnored whileTheChildMayHaveGone;
  const ssize_t written = write(stdinWriter.get(), bytes.data(), bytes.size());
  if (written < 0) {
    throwSystemError(errno, "write to the child's standard input");
  }
  if (static_cast<std::size_t>(written) != bytes.size()) {
    throw std::runtime_error("the child's standard input took only part of what was written");
  }
}

void ChildProcess::closeStdin() { stdinWriter.reset(); }

// Not const: it asks about the child's input, which this object stands for.
// NOLINTNEXTLINE(readability-make-member-function-const)
std::size_t ChildProcess::unreadStdin() {
  if (stdinWriter.get() < 0) {
    throw std::logic_error("the test holds no end of the child's standard input");
  }
  int unread = 0;
  // ioctl is variadic by its POSIX definition, and no other call tells what a pipe holds.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  if (ioctl(stdinWriter.get(), FIONREAD, &unread) != 0) {
    throwSystemError(errno, "ioctl FIONREAD");
  }
  return static_cast<std::size_t>(unread);
}

ChildExit ChildProcess::finish() {
  const auto deadline = Clock::now() + patience;
  // Both outputs end when the child exits. Standard error carries one line at most, so the child
  // never blocks on it while standard output is read to its end first. Past the deadline each
  // read still takes what has already come, for the test to show.
  while (readSome(stdoutReader, out, deadline) == ReadOutcome::someBytes) {
  }
  while (readSome(stderrReader, err, deadline) == ReadOutcome::someBytes) {
  }
  const std::optional<int> exitStatus = reap(deadline);
  if (stdoutFile.get() >= 0 && exitStatus) {
    out = readFile(stdoutFile.get());
  }
  return {exitStatus, out, err, cpuTime};
}

}  // namespace testsupport
