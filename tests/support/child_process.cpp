#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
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

void check(int result, const char* what) {
  if (result != 0) {
    throw std::system_error(result, std::generic_category(), what);
  }
}

// A pipe whose ends lie above the standard descriptors, even when the test itself was started
// without some of them (CI may give it no standard input): an end that landed on 0, 1 or 2 would
// be mistaken for the child's own stream when it is set up.
std::array<int, 2> makePipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  for (int& end : ends) {
    if (end <= STDERR_FILENO) {
      // fcntl is variadic by its POSIX definition, and no other call moves a descriptor up.
      // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
      const int moved = fcntl(end, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
      if (moved < 0) {
        throw std::system_error(errno, std::generic_category(), "fcntl");
      }
      close(end);
      end = moved;
    }
  }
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

}  // namespace

ChildProcess::ChildProcess(const std::string& path, const ChildOptions& options) {
  signal(SIGPIPE, SIG_IGN);  // a child that died early must fail a write, not kill the test
  SpawnSetup setup;

  std::array<int, 2> inPipe{-1, -1};
  switch (options.input) {
    case ChildStdin::pipe:
      inPipe = makePipe();
      check(posix_spawn_file_actions_adddup2(&setup.actions, inPipe[0], 0), "adddup2 stdin");
      break;
    case ChildStdin::endOfFile:
      check(posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0),
            "addopen stdin");
      break;
    case ChildStdin::closed:
      check(posix_spawn_file_actions_addclose(&setup.actions, 0), "addclose stdin");
      break;
  }

  std::array<int, 2> outPipe{-1, -1};
  if (options.stdoutPath.empty()) {
    outPipe = makePipe();
    check(posix_spawn_file_actions_adddup2(&setup.actions, outPipe[1], 1), "adddup2 stdout");
  } else {
    check(posix_spawn_file_actions_addopen(&setup.actions, 1, options.stdoutPath.c_str(), O_WRONLY,
                                           0),
          "addopen stdout");
  }
  std::array<int, 2> errPipe = makePipe();
  check(posix_spawn_file_actions_adddup2(&setup.actions, errPipe[1], 2), "adddup2 stderr");

  std::vector<std::string> argvStrings{path};
  argvStrings.insert(argvStrings.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  argv.reserve(argvStrings.size() + 1);
  for (std::string& argument : argvStrings) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  const int spawned =
      posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);

  // The child holds its own ends now; the test keeps only the other ones.
  closeFd(inPipe[0]);
  closeFd(outPipe[1]);
  closeFd(errPipe[1]);
  stdinFd = inPipe[1];
  stdoutFd = outPipe[0];
  stderrFd = errPipe[0];
  if (spawned != 0) {
    pid = -1;
    closeFd(stdinFd);
    closeFd(stdoutFd);
    closeFd(stderrFd);
    check(spawned, "posix_spawn");
  }
}

ChildProcess::~ChildProcess() {
  closeFd(stdinFd);
  closeFd(stdoutFd);
  closeFd(stderrFd);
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

ChildExit ChildProcess::finish() {
  const auto deadline = Clock::now() + patience;
  // Both outputs close when the child exits. Standard error carries one line at most, so the child
  // never blocks on it while standard output is read to its end first.
  while (readSome(stdoutFd, out, deadline)) {
  }
  while (readSome(stderrFd, err, deadline)) {
  }
  return {reap(deadline), out, err};
}

}  // namespace testsupport
