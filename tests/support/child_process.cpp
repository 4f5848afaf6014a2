#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace testsupport {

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
// a pipe or terminal open after the test let go of it.
int keptFromChild(int fd) {
  if (fd < 0) {
    throw std::system_error(errno, std::generic_category(), "opening a descriptor for the child");
  }
  // fcntl is variadic by its POSIX definition, and no other call moves a descriptor up.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int error = errno;
  close(fd);
  if (moved < 0) {
    throw std::system_error(error, std::generic_category(), "fcntl");
  }
  return moved;
}

// `flags` may add O_NONBLOCK to both ends.
std::array<int, 2> makePipe(int flags = 0) {
  std::array<int, 2> ends{};
  checkErrno(pipe2(ends.data(), flags), "pipe2");
  return {keptFromChild(ends[0]), keptFromChild(ends[1])};
}

// A pseudo-terminal: the test's end, then the child's, set raw so that no byte written is changed
// on its way (a terminal would turn each newline into a carriage return and a newline) and each
// character typed is read at once.
std::array<int, 2> makeRawTerminal() {
  int testEnd = -1;
  int childEnd = -1;
  checkErrno(openpty(&testEnd, &childEnd, nullptr, nullptr, nullptr), "openpty");
  const std::array<int, 2> ends{keptFromChild(testEnd), keptFromChild(childEnd)};
  termios settings{};
  checkErrno(tcgetattr(ends[1], &settings), "tcgetattr");
  cfmakeraw(&settings);
  checkErrno(tcsetattr(ends[1], TCSANOW, &settings), "tcsetattr");
  return ends;
}

void closeFd(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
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
bool readSome(int& fd, std::string& into, Clock::time_point deadline) {
  if (fd < 0) {
    return false;
  }
  pollfd request{fd, POLLIN, 0};
  if (poll(&request, 1, millisecondsUntil(deadline)) <= 0) {
    return false;
  }
  std::array<char, readChunkSize> chunk{};
  const ssize_t got = read(fd, chunk.data(), chunk.size());
  if (got <= 0) {
    closeFd(fd);
    return false;
  }
  into.append(chunk.data(), static_cast<std::size_t>(got));
  return true;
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
  std::array<int, 2> terminal{-1, -1};
  std::array<int, 2> inPipe{-1, -1};
  std::array<int, 2> outPipe{-1, -1};
  std::array<int, 2> errPipe = makePipe();

  switch (options.output) {
    case ChildStdout::pipe:
      outPipe = makePipe();
      check(posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1), "adddup2 stdout");
      break;
    case ChildStdout::file:
      stdoutFileFd = keptFromChild(memfd_create("stdout", 0));
      check(posix_spawn_file_actions_adddup2(&actions, stdoutFileFd, 1), "adddup2 stdout");
      break;
    case ChildStdout::terminal:
    case ChildStdout::hungUpTerminal:
      terminal = makeRawTerminal();
      check(posix_spawn_file_actions_adddup2(&actions, terminal[1], 1), "adddup2 stdout");
      if (options.output == ChildStdout::hungUpTerminal) {
        closeFd(terminal[0]);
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
      check(posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0), "adddup2 stdin");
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
      check(posix_spawn_file_actions_adddup2(&actions, terminal[1], 0), "adddup2 stdin");
      inPipe[1] = keptFromChild(dup(terminal[0]));
      break;
  }
  check(posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2), "adddup2 stderr");

  std::vector<std::string> argvStrings{path};
  argvStrings.insert(argvStrings.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  argv.reserve(argvStrings.size() + 1);
  for (std::string& argument : argvStrings) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  const int spawned =
      posix_spawn(&pid, path.c_str(), &actions, &setup.attributes, argv.data(), environ);

  // The child holds its own ends now; the test keeps only the other ones.
  closeFd(inPipe[0]);
  closeFd(outPipe[1]);
  closeFd(errPipe[1]);
  closeFd(terminal[1]);
  stdinFd = inPipe[1];
  stdoutFd = outPipe[0] >= 0 ? outPipe[0] : terminal[0];
  stderrFd = errPipe[0];
  if (spawned != 0) {
    pid = -1;
    closeFd(stdinFd);
    closeFd(stdoutFd);
    closeFd(stderrFd);
    closeFd(stdoutFileFd);
    check(spawned, "posix_spawn");
  }
}

ChildProcess::~ChildProcess() {
  closeFd(stdinFd);
  closeFd(stdoutFd);
  closeFd(stderrFd);
  closeFd(stdoutFileFd);
  if (pid > 0 && !status) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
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
    const pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == pid) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : signalledStatusBase + WTERMSIG(raw);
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
  if (stdinFd < 0 ||
      write(stdinFd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("cannot write to the child's standard input");
  }
}

void ChildProcess::closeStdin() { closeFd(stdinFd); }

// Not const: it asks about the child's input, which this object stands for.
// NOLINTNEXTLINE(readability-make-member-function-const)
std::size_t ChildProcess::unreadStdin() {
  int unread = 0;
  // ioctl is variadic by its POSIX definition, and no other call tells what a pipe holds.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  if (stdinFd < 0 || ioctl(stdinFd, FIONREAD, &unread) != 0) {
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
  if (stdoutFileFd >= 0 && exitStatus) {
    out = readFile(stdoutFileFd);
  }
  return {exitStatus, out, err};
}

}  // namespace testsupport
