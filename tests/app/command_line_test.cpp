/*
 * Tests how the command line is read and how the printed texts look. A table of argument lists,
 * holding only the options, checks which request readCommandLine returns, including lists mixed
 * with options meant for Qt and near misses. The help and version texts are checked line by line
 * to fit 80 terminal columns.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace redox {
namespace {

struct CommandLineCase {
  std::vector<const char*> arguments;
  CommandLineRequest expected;
};

class ReadCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// An empty list gives the start window, and where --help and --version both stand, help is
// expected.
TEST_P(ReadCommandLineTest, AnswersOnlyItsOwnOptions) {
  EXPECT_EQ(readCommandLine(GetParam().arguments), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ReadCommandLineTest,
    testing::Values(
        CommandLineCase{{}, CommandLineRequest::OpenStartWindow},
        CommandLineCase{{"--help"}, CommandLineRequest::ShowHelp},
        CommandLineCase{{"-h"}, CommandLineRequest::ShowHelp},
        CommandLineCase{{"--version"}, CommandLineRequest::ShowVersion},
        CommandLineCase{{"-v"}, CommandLineRequest::ShowVersion},
        // Qt's own options reach Qt, wherever ours stand among them.
        CommandLineCase{{"-platform", "offscreen"}, CommandLineRequest::OpenStartWindow},
        CommandLineCase{{"-style", "fusion", "--version"}, CommandLineRequest::ShowVersion},
        CommandLineCase{{"--help", "--version"}, CommandLineRequest::ShowHelp},
        // Near misses are no requests of ours.
        CommandLineCase{{"--helpme", "-version", "--", "-"}, CommandLineRequest::OpenStartWindow},
        CommandLineCase{{""}, CommandLineRequest::OpenStartWindow}));

// `name` becomes the test's name, and `text` produces the whole text to check.
struct PrintedText {
  const char* name;
  std::string (*text)();
};

class PrintedTextTest : public testing::TestWithParam<PrintedText> {};

TEST_P(PrintedTextTest, FitsAnEightyColumnTerminal) {
  std::istringstream lines(GetParam().text());
  std::string line;
  while (std::getline(lines, line)) {
    // Umlauts take two bytes but one column.
    std::size_t columns = 0;
    // Each byte that is not a UTF-8 continuation byte (10xxxxxx) counts as one column. For
    // example, "ä" is 0xC3 0xA4, and only 0xC3 counts.
    for (const char byte : line) columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_LE(columns, 80u) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintedTextTest,
                         testing::Values(PrintedText{"help", helpText},
                                         PrintedText{"version", versionText}),
                         [](const testing::TestParamInfo<PrintedText>& info) {
                           // The tests are named "help" and "version".
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace redox
