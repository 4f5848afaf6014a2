// Each program run as a real process, the way a user starts it from a console, with its standard
// streams of every kind the program may meet.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.hpp"
#include "child_process.hpp"
#include "report_lines.hpp"

namespace {

using testsupport::ChildExit;
using testsupport::ChildOptions;
using testsupport::ChildProcess;
using testsupport::ChildStdin;
using testsupport::ChildStdout;

struct Program {
  std::string name;
  std::string path;
  std::string output;  // everything it writes for its fixed input
};

const std::vector<Program>& programs() {
  static const std::vector<Program> all{
      {"lexfirst", LEXFIRST_PATH,
       "Start checking the string: \"str.push_back('a');  \" \n\n" +
           testsupport::fixedInputReport()},
      {"lexrelay", LEXRELAY_PATH, testsupport::fixedInputReport()},
  };
  return all;
}

// One way to start a program.
struct Launch {
  std::string name;
  ChildOptions options;
};

template <typename Row>
std::string programAndLaunchName(const testing::TestParamInfo<Row>& row) {
  return std::get<0>(row.param).name + "_" + std::get<1>(row.param).name;
}

// Launches that must all end the same, at once: the whole report, nothing on standard error,
// status 0.
class ProgramRun : public testing::TestWithParam<std::tuple<Program, Launch>> {};

TEST_P(ProgramRun, WritesExactlyItsReportAndExitsZero) {
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);

  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.out, program.output);
  EXPECT_EQ(exit.err, "");
  EXPECT_EQ(exit.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramRun,
    testing::Combine(
        testing::ValuesIn(programs()),
        testing::Values(
            Launch{"AtEndOfInput", {{}, ChildStdin::endOfFile, ChildStdout::pipe}},
            Launch{"WithStandardInputClosed", {{}, ChildStdin::closed, ChildStdout::pipe}},
            Launch{"IntoAFile", {{}, ChildStdin::endOfFile, ChildStdout::file}},
            Launch{"IgnoringArguments", {{"--help", "x y"}, ChildStdin::endOfFile, {}}})),
    programAndLaunchName<ProgramRun::ParamType>);

// Launches in which the report arrives and the program then waits for one character.
class ProgramWait : public testing::TestWithParam<std::tuple<Program, Launch>> {};

TEST_P(ProgramWait, ShowsItsWholeReportThenWaitsForOneCharacter) {
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);

  EXPECT_EQ(child.readStdout(program.output.size()), program.output);
  EXPECT_TRUE(child.keepsRunningFor(std::chrono::milliseconds(300)))
      << "the program must wait for a key once its report is out";

  child.writeStdin("q");
  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.out, program.output) << "nothing may follow the report";
  EXPECT_EQ(exit.err, "");
  EXPECT_EQ(exit.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramWait,
    testing::Combine(
        testing::ValuesIn(programs()),
        testing::Values(Launch{"ThroughAPipe", {{}, ChildStdin::pipe, ChildStdout::pipe}},
                        Launch{"OnATerminal", {{}, ChildStdin::terminal, ChildStdout::terminal}},
                        Launch{"OnANonBlockingInput",
                               {{}, ChildStdin::nonBlockingPipe, ChildStdout::pipe}})),
    programAndLaunchName<ProgramWait::ParamType>);

// Pipes on standard input, the second left non-blocking as an earlier program may leave it: the
// program reads the one character it waits for and no more, and end of input ends the wait too.
class ProgramOnAPipe : public testing::TestWithParam<std::tuple<Program, Launch>> {};

TEST_P(ProgramOnAPipe, ReadsTheCharacterItWaitsForAndNoMore) {
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);
  EXPECT_EQ(child.readStdout(program.output.size()), program.output);

  child.writeStdin("q");
  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.status, 0);
  EXPECT_EQ(child.unreadStdin(), 0U) << "a character left unread would reach the next program";
}

TEST_P(ProgramOnAPipe, EndsTheWaitAtEndOfInput) {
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
    Programs, ProgramOnAPipe,
    testing::Combine(testing::ValuesIn(programs()),
                     testing::Values(Launch{"Blocking", {{}, ChildStdin::pipe, ChildStdout::pipe}},
                                     Launch{"NonBlocking",
                                            {{}, ChildStdin::nonBlockingPipe, ChildStdout::pipe}})),
    programAndLaunchName<ProgramOnAPipe::ParamType>);

// Standard outputs that lose what is written to them. Standard input stays open and silent: a
// program that waited for a key here would hang.
class ProgramLosingItsOutput : public testing::TestWithParam<std::tuple<Program, Launch>> {};

TEST_P(ProgramLosingItsOutput, FailsWithStatusOneAndSaysSo) {
  const auto& [program, launch] = GetParam();
  ChildProcess child(program.path, launch.options);

  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.err, program.name + ": cannot write to standard output\n");
  EXPECT_EQ(exit.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramLosingItsOutput,
    testing::Combine(
        testing::ValuesIn(programs()),
        testing::Values(Launch{"ToAFullDevice", {{}, ChildStdin::pipe, ChildStdout::full}},
                        Launch{"ToAClosedDescriptor", {{}, ChildStdin::pipe, ChildStdout::closed}},
                        Launch{"ToAHungUpTerminal",
                               {{}, ChildStdin::pipe, ChildStdout::hungUpTerminal}})),
    programAndLaunchName<ProgramLosingItsOutput::ParamType>);

}  // namespace
