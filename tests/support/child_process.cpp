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

// For the posix_spawn functions, which return an error number.
void check(int result, const char* what) {
  if (result != 0) {
    throw std::system_error(result, std::generic_category(), what);
  }
}

// For calls that return non-zero and set errno when they fail.
void checkErrno(int result, const char* what) {
  if (result != 0) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}

// Gives the test's own copy of a descriptor a number above the standard descriptors, closed in
// the child. One that landed on 0, 1 or 2 (CI may start the test without some of them) would be
// mistaken for the child's own stream when it is set up, and one the child inherited would keep
// a pipe or terminal open after the test let go of it. The original stays with its owner, who
// closes it; -1 there stands for the failure of the call that opened it, told by errno.
FileDescriptor keptFromChild(const FileDescriptor& original) {
  if (original.get() < 0) {
    throw std::system_error(errno, std::generic_category(), "opening a descriptor for the child");
  }
  // fcntl is variadic by its POSIX definition, and no other call moves a descriptor up.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  FileDescriptor moved(fcntl(original.get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  if (moved.get() < 0) {
    throw std::system_error(errno, std::generic_category(), "fcntl");
  }
  return moved;
}

// `flags` may add O_NONBLOCK to both ends.
std::array<FileDescriptor, 2> makePipe(int flags = 0) {
  std::array<int, 2> ends{};
  checkErrno(pipe2(ends.data(), flags), "pipe2");
  const FileDescriptor readEnd(ends[0]);
  const FileDescriptor writeEnd(ends[1]);
  return {keptFromChild(readEnd), keptFromChild(writeEnd)};
}

// A pseudo-terminal: the test's end, then the child's, set raw so that no byte written is changed
// on its way (a terminal would turn each newline into a carriage return and a newline) and each
// character typed is read at once.
std::array<FileDescriptor, 2> makeRawTerminal() {
  int testEnd = -1;
  int childEnd = -1;
  checkErrno(openpty(&testEnd, &childEnd, nullptr, nullptr, nullptr), "openpty");
  const FileDescriptor openedTestEnd(testEnd);
  const FileDescriptor openedChildEnd(childEnd);
  std::array<FileDescriptor, 2> ends{keptFromChild(openedTestEnd), keptFromChild(openedChildEnd)};
  termios settings{};
  checkErrno(tcgetattr(ends[1].get(), &settings), "tcgetattr");
  cfmakeraw(&settings);
  checkErrno(tcsetattr(ends[1].get(), TCSANOW, &settings), "tcsetattr");
  return ends;
}

// The test's own environment, then `extra`: pointers into both, ended by a null pointer.
std::vector<char*> environmentWith(std::vector<std::string>& extra) {
  std::vector<char*> entries;
  // environ is the C library's null-terminated array, which only pointer arithmetic can walk.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  for (char** entry = environ; *entry != nullptr; ++entry) {
    entries.push_back(*entry);
  }
  for (std::string& entry : extra) {
    entries.push_back(entry.data());
  }
  entries.push_back(nullptr);
  return entries;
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

// Owns the spawn attributes and file actions for the length of one posix_spawn call.
struct SpawnSetup {
  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attributes{};

  SpawnSetup() {
    check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    check(posix_spawnattr_init(&attributes), "posix_spawnattr_init");
    // The test ignores SIGPIPE; the child gets the default back, as from a shell.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    check(posix_spawnattr_setsigdefault(&attributes, &defaults), "posix_spawnattr_setsigdefault");
    check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF), "posix_spawnattr_setflags");
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  SpawnSetup(SpawnSetup&&) = delete;
  SpawnSetup& operator=(SpawnSetup&&) = delete;
};

// Reads what arrives on fd within the deadline; false once it closes or nothing comes in time.
bool readSome(FileDescriptor& fd, std::string& into, Clock::time_point deadline) {
  if (fd.get() < 0) {
    return false;
  }
  pollfd request{fd.get(), POLLIN, 0};
  if (poll(&request, 1, millisecondsUntil(deadline)) <= 0) {
    return false;
  }
  std::array<char, readChunkSize> chunk{};
  const ssize_t got = read(fd.get(), chunk.data(), chunk.size());
  if (got <= 0) {
    fd.reset();
    return false;
  }
  into.append(chunk.data(), static_cast<std::size_t>(got));
  return true;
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
  ssize_t got = 0;
  while ((got = pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(contents.size()))) > 0) {
    contents.append(chunk.data(), static_cast<std::size_t>(got));
  }
  return contents;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& path, const ChildOptions& options) {
  signal(SIGPIPE, SIG_IGN);  // a child that died early must fail a write, not kill the test
  SpawnSetup setup;
  auto& actions = setup.actions;

  // The test's ends and the child's ends of whatever the child's standard streams are.
  // Whatever is left open of them when this constructor ends, by a throw or not, closes then.
  std::array<FileDescriptor, 2> terminal;
  std::array<FileDescriptor, 2> inPipe;
  std::array<FileDescriptor, 2> outPipe;
  std::array<FileDescriptor, 2> errPipe;

  switch (options.output) {
    case ChildStdout::pipe:
      outPipe = makePipe();
      check(posix_spawn_file_actions_adddup2(&actions, outPipe[1].get(), 1), "adddup2 stdout");
      break;
    case ChildStdout::file:
      stdoutFileFd = keptFromChild(FileDescriptor(memfd_create("stdout", 0)));
      check(posix_spawn_file_actions_adddup2(&actions, stdoutFileFd.get(), 1), "adddup2 stdout");
      break;
    case ChildStdout::terminal:
    case ChildStdout::hungUpTerminal:
      terminal = makeRawTerminal();
      check(posix_spawn_file_actions_adddup2(&actions, terminal[1].get(), 1), "adddup2 stdout");
      if (options.output == ChildStdout::hungUpTerminal) {
        terminal[0].reset();
      }
      break;
    case ChildStdout::full:
      check(posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0), "addopen");
      break;
    case ChildStdout::closed:
      check(posix_spawn_file_actions_addclose(&actions, 1), "addclose stdout");
      break;
  }

  switch (options.input) {
    case ChildStdin::pipe:
    case ChildStdin::nonBlockingPipe:
      inPipe = makePipe(options.input == ChildStdin::nonBlockingPipe ? O_NONBLOCK : 0);
      check(posix_spawn_file_actions_adddup2(&actions, inPipe[0].get(), 0), "adddup2 stdin");
      break;
    case ChildStdin::endOfFile:
      check(posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0), "addopen");
      break;
    case ChildStdin::closed:
      check(posix_spawn_file_actions_addclose(&actions, 0), "addclose stdin");
      break;
    case ChildStdin::terminal:
      if (options.output != ChildStdout::terminal) {
        throw std::invalid_argument("a terminal on standard input needs one on standard output");
      }
      check(posix_spawn_file_actions_adddup2(&actions, terminal[1].get(), 0), "adddup2 stdin");
      inPipe[1] = keptFromChild(FileDescriptor(dup(terminal[0].get())));
      break;
  }
  switch (options.error) {
    case ChildStderr::pipe:
      errPipe = makePipe();
      check(posix_spawn_file_actions_adddup2(&actions, errPipe[1].get(), 2), "adddup2 stderr");
      break;
    case ChildStderr::sameAsStdout:
      // After the actions that set up standard output, so that this copies what they made.
      check(posix_spawn_file_actions_adddup2(&actions, 1, 2), "adddup2 stderr");
      break;
  }

  std::vector<std::string> argvStrings{path};
  argvStrings.insert(argvStrings.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  argv.reserve(argvStrings.size() + 1);
  for (std::string& argument : argvStrings) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  std::vector<std::string> extraEnvironment = options.environment;
  const std::vector<char*> environment = environmentWith(extraEnvironment);

  check(
      posix_spawn(&pid, path.c_str(), &actions, &setup.attributes, argv.data(), environment.data()),
      "posix_spawn");

  // The child holds its own ends now; the test keeps only the other ones. The child's ends close
  // here with the locals.
  stdinFd = std::move(inPipe[1]);
  stdoutFd = outPipe[0].get() >= 0 ? std::move(outPipe[0]) : std::move(terminal[0]);
  stderrFd = std::move(errPipe[0]);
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
  while (out.size() < size && readSome(stdoutFd, out, deadline)) {
  }
  return out;
}

std::optional<int> ChildProcess::reap(Clock::time_point deadline) {
  while (!status) {
    int raw = 0;
    rusage usage{};
    const pid_t done = wait4(pid, &raw, WNOHANG, &usage);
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
  if (stdinFd.get() < 0 ||
      write(stdinFd.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("cannot write to the child's standard input");
  }
}

void ChildProcess::closeStdin() { stdinFd.reset(); }

// Not const: it asks about the child's input, which this object stands for.
// NOLINTNEXTLINE(readability-make-member-function-const)
std::size_t ChildProcess::unreadStdin() {
  int unread = 0;
  // ioctl is variadic by its POSIX definition, and no other call tells what a pipe holds.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  if (stdinFd.get() < 0 || ioctl(stdinFd.get(), FIONREAD, &unread) != 0) {
    throw std::runtime_error("cannot tell what the child's standard input holds");
  }
  return static_cast<std::size_t>(unread);
}

ChildExit ChildProcess::finish() {
  const auto deadline = Clock::now() + patience;
  // Both outputs close when the child exits. Standard error carries one line at most, so the child
  // never blocks on it while standard output is read to its end first.
  while (readSome(stdoutFd, out, deadline)) {
  }
  while (readSome(stderrFd, err, deadline)) {
  }
  const std::optional<int> exitStatus = reap(deadline);
  if (stdoutFileFd.get() >= 0 && exitStatus) {
    out = readFile(stdoutFileFd.get());
  }
  return {exitStatus, out, err, cpuTime};
}

}  // namespace testsupport
