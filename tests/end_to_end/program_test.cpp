// Each program run as a real process, the way a user starts it from a console.

#include <gtest/gtest.h>
#include <unistd.h>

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

// Ways to start a program that must all end the same: the whole report, nothing on standard
// error, status 0.
struct Launch {
  std::string name;
  ChildOptions options;
};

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
    testing::Combine(testing::ValuesIn(programs()),
                     testing::Values(Launch{"AtEndOfInput", {{}, ChildStdin::endOfFile, ""}},
                                     Launch{"WithStandardInputClosed",
                                            {{}, ChildStdin::closed, ""}},
                                     Launch{"IgnoringArguments",
                                            {{"--help", "x y"}, ChildStdin::endOfFile, ""}})),
    [](const testing::TestParamInfo<ProgramRun::ParamType>& row) {
      return std::get<0>(row.param).name + "_" + std::get<1>(row.param).name;
    });

class EachProgram : public testing::TestWithParam<Program> {};

TEST_P(EachProgram, ShowsItsWholeReportThroughAPipeThenWaitsForOneCharacter) {
  const Program& program = GetParam();
  ChildProcess child(program.path, {{}, ChildStdin::pipe, ""});

  EXPECT_EQ(child.readStdout(program.output.size()), program.output);
  EXPECT_TRUE(child.keepsRunningFor(std::chrono::milliseconds(300)))
      << "the program must wait for a key once its report is out";

  child.writeStdin("q");
  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.out, program.output) << "nothing may follow the report";
  EXPECT_EQ(exit.err, "");
  EXPECT_EQ(exit.status, 0);
}

TEST_P(EachProgram, FailsWithStatusOneAndSaysSoWhenItsOutputIsLost) {
  const Program& program = GetParam();
  if (access("/dev/full", W_OK) != 0) {
    GTEST_SKIP() << "this machine has no /dev/full";
  }
  // Standard input stays open and silent: a program that waited for a key would hang here.
  ChildProcess child(program.path, {{}, ChildStdin::pipe, "/dev/full"});

  const ChildExit exit = child.finish();

  EXPECT_EQ(exit.err, program.name + ": cannot write to standard output\n");
  EXPECT_EQ(exit.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, EachProgram, testing::ValuesIn(programs()),
                         testsupport::caseName<Program>);

}  // namespace
