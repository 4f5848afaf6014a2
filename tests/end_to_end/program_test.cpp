// Each program started as a real process, the way a user starts it from a console, with its
// standard streams of every kind the program may meet.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.hpp"
#include "child_process.hpp"
#include "expected_output.hpp"
#include "process_probes.hpp"

namespace {

using testsupport::ChildExit;
using testsupport::ChildOptions;
using testsupport::ChildProcess;
using testsupport::ChildStderr;
using testsupport::ChildStdin;
using testsupport::ChildStdout;
using testsupport::OneTerminal;
using testsupport::PrintTo;
using testsupport::SeparateStreams;

struct Program {
  std::string name;
  std::string path;
  std::string outOfMemoryPath;  // the same program with an allocator that fails on demand
  std::string output;           // everything it writes for its fixed input
};

const std::vector<Program>& programs() {
  static const std::vector<Program> all{
      {"lexfirst", LEXFIRST_PATH, LEXFIRST_OUT_OF_MEMORY_PATH,
       testsupport::lexfirstBanner() + testsupport::fixedTextReportLines()},
      {"lexrelay", LEXRELAY_PATH, LEXRELAY_OUT_OF_MEMORY_PATH, testsupport::fixedTextReportLines()},
  };
  return all;
}

// One way to start a program.
struct Launch {
  std::string name;
  ChildOptions options;
};

std::string programName(const testing::TestParamInfo<Program>& row) { return row.param.name; }

template <typename Row>
std::string programAndLaunchName(const testing::TestParamInfo<Row>& row) {
  return std::get<0>(row.param).name + "_" + std::get<1>(row.param).name;
}

// Launches that must all end the same, at once: the whole report, nothing on standard error,
// status 0.
class ProgramLaunch : public testing::TestWithParam<std::tuple<Program, Launch>> {};

TEST_P(ProgramLaunch, WritesExactlyItsReportAndExitsZero) {
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);

  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.out, program.output);
  EXPECT_EQ(exit.err, "");
  EXPECT_EQ(exit.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramLaunch,
    testing::Combine(
        testing::ValuesIn(programs()),
        testing::Values(
            Launch{"AtEndOfInput",
                   {.streams = SeparateStreams{ChildStdin::endOfFile, ChildStdout::pipe}}},
            Launch{"WithStandardInputClosed",
                   {.streams = SeparateStreams{ChildStdin::closed, ChildStdout::pipe}}},
            Launch{"WithAReadErrorOnStandardInput",
                   {.streams = SeparateStreams{ChildStdin::directory, ChildStdout::pipe}}},
            Launch{"IntoAFile",
                   {.streams = SeparateStreams{ChildStdin::endOfFile, ChildStdout::file}}},
            Launch{"IgnoringArguments",
                   {.arguments = {"--help", "x y"},
                    .streams = SeparateStreams{ChildStdin::endOfFile, ChildStdout::pipe}}})),
    programAndLaunchName<ProgramLaunch::ParamType>);

// A pipe on standard input that the test holds open, with standard output on a pipe too, and the
// system call that the program must sleep in while it waits on that pipe for a character, as
// testsupport::blockedSystemCall describes it.
struct PipeLaunch {
  std::string name;
  ChildOptions options;
  std::string waitsIn;
};

class ProgramWaitingOnAPipe : public testing::TestWithParam<std::tuple<Program, PipeLaunch>> {};

// A process blocked in a read or a poll sleeps, one that tries again and again is always running
// or ready to run, however busy the processor it shares: sampled through a second of waiting, the
// child's scheduler state tells them apart. A wait that sleeps but wakes on a timer to look again
// is asleep at almost every sample and uses little processor time, yet wakes the machine at every
// tick: its count of voluntary context switches over the second shows it. Its processor time adds
// a check over the whole time the program is up, not only at the samples, and load can only lower
// it, never fail a program that sleeps.
TEST_P(ProgramWaitingOnAPipe, ShowsItsReportThenSleepsUntilItHasReadACharacter) {
  constexpr int samples = 10;
  constexpr long wakeUpsAtMost = 2;  // a wait on a 10 ms timer wakes about a hundred times
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);

  EXPECT_EQ(child.readStdout(program.output.size()), program.output);
  const long switchesBefore = testsupport::voluntaryContextSwitches(child.processId());
  EXPECT_EQ(testsupport::schedulerStates(child.processId(), samples, std::chrono::seconds(1)),
            std::string(samples, 'S'))
      << "once its report is out, the program must wait for a key, asleep at every sample "
         "(S: asleep; R: running or ready to run, as a spinning wait is; Z: exited)";
  EXPECT_LE(testsupport::voluntaryContextSwitches(child.processId()) - switchesBefore,
            wakeUpsAtMost)
      << "a waiting program must sleep until there is something to read, not wake to look";

  child.writeStdin("q");
  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.status, 0);
  EXPECT_EQ(exit.out, program.output) << "nothing may follow the report";
  EXPECT_EQ(exit.err, "");
  EXPECT_EQ(child.unreadStdin(), 0U) << "the character waited for must be read, not only seen";
  EXPECT_LT(exit.cpuTime, std::chrono::milliseconds(250)) << "a wait must sleep, not spin";
}

// The report leaves in one write, however many lines it has: each write is a system call of its
// own, and one more wake-up of whoever reads at the other end.
TEST_P(ProgramWaitingOnAPipe, WritesItsWholeReportInOneWrite) {
  if (LEXCHAINS_SANITIZED_PROGRAMS) {
    GTEST_SKIP() << "AddressSanitizer's runtime makes write calls of its own, to a pipe it keeps";
  }
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);
  ASSERT_EQ(child.readStdout(program.output.size()), program.output);

  // The count is read once the program waits: the test may have the bytes from the pipe before the
  // write call that put them there is counted, on its way out.
  const std::string waitingIn = testsupport::blockedSystemCall(child.processId());
  EXPECT_EQ(testsupport::writeSystemCalls(child.processId()), 1)
      << "the report must leave in one write; counted while the program waits in " << waitingIn;

  child.writeStdin("q");
  EXPECT_EQ(child.finish().status, 0);
}

// Sleeping through a second, as ShowsItsReportThenSleepsUntilItHasReadACharacter checks, does not
// tell a wait with no end from one with a long timeout; the system call that the program is blocked
// in does, with its arguments.
TEST_P(ProgramWaitingOnAPipe, WaitsInASystemCallWithNoTimeout) {
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);
  ASSERT_EQ(child.readStdout(program.output.size()), program.output);

  EXPECT_EQ(testsupport::blockedSystemCall(child.processId()), launch.waitsIn);

  child.writeStdin("q");
  EXPECT_EQ(child.finish().status, 0);
}

TEST_P(ProgramWaitingOnAPipe, EndsTheWaitAtEndOfInput) {
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);
  EXPECT_EQ(child.readStdout(program.output.size()), program.output);
  ASSERT_TRUE(child.keepsRunningFor(std::chrono::milliseconds(300)));

  child.closeStdin();
  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.out, program.output);
  EXPECT_EQ(exit.err, "");
  EXPECT_EQ(exit.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramWaitingOnAPipe,
    testing::Combine(
        testing::ValuesIn(programs()),
        testing::Values(
            // getchar's read blocks until a character comes.
            PipeLaunch{"Blocking",
                       {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::pipe}},
                       "read of descriptor 0"},
            // Arguments change nothing, the wait included.
            PipeLaunch{"BlockingWithArguments",
                       {.arguments = {"--help", "x y"},
                        .streams = SeparateStreams{ChildStdin::pipe, ChildStdout::pipe}},
                       "read of descriptor 0"},
            // Left non-blocking, as an earlier program may leave it, the read fails at once; the
            // program must then wait for its input to be readable, with no timeout.
            PipeLaunch{"NonBlocking",
                       {.streams = SeparateStreams{ChildStdin::nonBlockingPipe, ChildStdout::pipe}},
                       "poll of 1 descriptor with no timeout"})),
    programAndLaunchName<ProgramWaitingOnAPipe::ParamType>);

// A terminal for both standard streams, as when a user starts the program from a console.
class ProgramOnATerminal : public testing::TestWithParam<Program> {};

TEST_P(ProgramOnATerminal, ShowsItsReportThenWaitsForAKey) {
  const Program& program = GetParam();
  ChildProcess child(program.path, {.streams = OneTerminal{}});

  EXPECT_EQ(child.readStdout(program.output.size()), program.output);
  EXPECT_TRUE(child.keepsRunningFor(std::chrono::milliseconds(300)))
      << "the program must wait for a key once its report is out";

  child.writeStdin("q");
  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.out, program.output) << "nothing may follow the report";
  EXPECT_EQ(exit.err, "");
  EXPECT_EQ(exit.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramOnATerminal, testing::ValuesIn(programs()), programName);

// A standard output that loses what is written to it, and how the program must then end: at once,
// with status 1 and a message, or, on a pipe whose reader has gone, by SIGPIPE's default action and
// silent, as any writer in a pipeline ends. Standard input stays open and silent: a program that
// waited for a key here would hang.
struct LostOutput {
  std::string name;
  ChildOptions options;
  int status = 1;  // as ChildExit gives it
  bool saysSo = true;
};

class ProgramLosingItsOutput : public testing::TestWithParam<std::tuple<Program, LostOutput>> {};

TEST_P(ProgramLosingItsOutput, EndsAtOnceWithItsStatusAndMessage) {
  const auto& [program, lost] = GetParam();
  ChildProcess child(program.path, lost.options);

  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.err, lost.saysSo ? program.name + ": cannot write to standard output\n" : "");
  EXPECT_EQ(exit.status, lost.status);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramLosingItsOutput,
    testing::Combine(
        testing::ValuesIn(programs()),
        testing::Values(
            LostOutput{"ToAFullDevice",
                       {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::full}}},
            LostOutput{"ToAClosedDescriptor",
                       {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::closed}}},
            LostOutput{"ToAHungUpTerminal",
                       {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::hungUpTerminal}}},
            LostOutput{
                "ToAPipeWithNoReader",
                {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::pipeWithNoReader}},
                testsupport::statusEndedBy(SIGPIPE),
                false},
            LostOutput{"ToAPipeWithNoReaderIgnoringSigpipe",
                       {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::pipeWithNoReader},
                        .ignoringSigpipe = true}})),
    programAndLaunchName<ProgramLosingItsOutput::ParamType>);

// Starts the program with an allocator that fails from allocation number `first` on, standard
// input open and silent, so that a program that failed yet waited for a key would hang. Returns
// nullopt if no allocation failed: the whole report came, and one character ended the wait as
// always. Otherwise checks that the program failed as it must: status 1, of the report only what
// was written before the failure, and the message on standard error, which where standard error
// joins standard output must come after that part of the report; returns how much of the report was
// written.
std::optional<std::size_t> reportWrittenBeforeFailure(const Program& program, ChildOptions options,
                                                      int first) {
  SCOPED_TRACE("allocations fail from number " + std::to_string(first) + " on");
  options.environment = {"LEXCHAINS_FAIL_ALLOCATION=" + std::to_string(first)};
  ChildProcess child(program.outOfMemoryPath, options);

  if (child.readStdout(program.output.size()) == program.output) {
    child.writeStdin("q");
    EXPECT_EQ(child.finish().status, 0);
    return std::nullopt;
  }
  const ChildExit exit = child.finish();
  EXPECT_EQ(exit.status, 1);
  const std::string message = program.name + ": out of memory\n";
  const bool joined = options.error == ChildStderr::sameAsStdout;
  const std::size_t written =
      exit.out.size() - (joined ? std::min(exit.out.size(), message.size()) : 0);
  EXPECT_EQ(exit.out, program.output.substr(0, written) + (joined ? message : ""))
      << "what was written of the report must come first, and nothing after the message";
  EXPECT_EQ(exit.err, joined ? "" : message);
  return written;
}

// Every allocation in turn fails first, up to the first number that no allocation reaches.
class ProgramOutOfMemory : public testing::TestWithParam<std::tuple<Program, Launch>> {};

TEST_P(ProgramOutOfMemory, EndsWithStatusOneAndSaysSoWhicheverAllocationFails) {
  constexpr int allocationsAtMost = 1000;
  const auto& [program, launch] = GetParam();
  bool partlyWritten = false;
  int first = 1;
  while (const std::optional<std::size_t> written =
             reportWrittenBeforeFailure(program, launch.options, first)) {
    ASSERT_FALSE(HasFailure());
    ASSERT_LT(first, allocationsAtMost) << "the program makes more allocations than expected";
    partlyWritten = partlyWritten || *written > 0;
    ++first;
  }
  EXPECT_GT(first, 1) << "the program must allocate, so that failing the first allocation fails it";
  // Each report line is assembled in a string on the heap, so some allocation comes after part of
  // the report in both programs (and lexfirst builds a chain for every pass, too).
  EXPECT_TRUE(partlyWritten)
      << "for some first failing allocation, memory must run out after part of the report";
}

// Standard error apart, and joining standard output as on a terminal. Through a pipe, though: C's
// stdout holds all that was written until it is flushed there, where a terminal lets each line out
// as it ends, so the message must flush the report before it whenever some of it was written.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramOutOfMemory,
    testing::Combine(
        testing::ValuesIn(programs()),
        testing::Values(Launch{"StandardErrorApart",
                               {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::pipe}}},
                        Launch{"StandardErrorOnStandardOutput",
                               {.streams = SeparateStreams{ChildStdin::pipe, ChildStdout::pipe},
                                .error = ChildStderr::sameAsStdout}})),
    programAndLaunchName<ProgramOutOfMemory::ParamType>);

}  // namespace
