/*
 * Runs the deals command and checks its answers as rows of tab-separated fields. Solutions are
 * compared with a stored table, malformed lines must be named, and the tables that the tool prints
 * are fed back into its own solver.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "tests/support/Command.h"
#include "tests/support/Paths.h"

namespace {

using testing::HasSubstr;
using Rows = std::vector<std::vector<std::string>>;

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Each line gives a row, even an empty one, so the number of rows is the number of lines. "1\t0\n"
// becomes one row of "1" and "0".
Rows rowsOf(const std::string& text) {
    Rows rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        rows.emplace_back();
        for (std::string field; std::getline(fields, field, '\t');) rows.back().push_back(field);
    }
    return rows;
}

test::CommandResult deals(const std::string& command, const std::string& input = "") {
    const test::TempDir dir;
    const std::filesystem::path file = dir.path() / "input";
    // The unnamed stream is closed at the end of this statement, so the whole input is on disk
    // before the command reads it. The folder lasts until the command has returned.
    std::ofstream(file) << input;
    return test::runCommand("deals " + command + " <'" + file.string() + "'");
}

// Draw, recycles, cards home, steps played, codes and steps, as an independent model of the rules plays them.
Rows solvedDeals() {
    return rowsOf(contentOf(test::sourceDir() / "tests/tools/solved-deals.tsv"));
}

TEST(DealsTool, SolvesAsAnIndependentModelDoesStepForStep) {
    std::string input;
    Rows expected;
    for (const auto& row : solvedDeals()) {
        // Columns 0, 1 and 4 are the question, columns 2, 3 and 5 the expected answer.
        input += row[0] + '\t' + row[1] + '\t' + row[4] + '\n';
        expected.push_back({row[2], row[3], row[5]});
    }
    // A stored table that could not be read gives no rows, and comparing nothing with nothing
    // would pass.
    ASSERT_EQ(expected.size(), 24u);
    const auto solved = deals("solve", input);
    EXPECT_EQ(solved.exitCode, 0);
    EXPECT_EQ(rowsOf(solved.output), expected);
}

TEST(DealsTool, NamesAMalformedLineAndFails) {
    const std::string codes = solvedDeals().at(0)[4];
    const std::string allButOne = codes.substr(0, codes.rfind(' '));
    for (const std::string& bad :
         {std::string(), "1 0 " + codes, "2\t0\t" + codes, "1\t-1\t" + codes, "1\t99999999999\t" + codes,
          "1\t0\t" + allButOne, "1\t0\t" + allButOne + " 52", "1\t0\t" + allButOne + " 34", "1\t0\t" + codes + " x"}) {
        const auto solved = deals("solve", "1\t0\t" + codes + '\n' + bad + '\n');
        EXPECT_EQ(solved.exitCode, 1) << bad;
        EXPECT_THAT(solved.output, HasSubstr("line 2"));
        EXPECT_EQ(rowsOf(solved.output).size(), 2u) << "one solution and one error";
    }
    EXPECT_EQ(deals("shuffle").exitCode, 2);
}

TEST(DealsTool, PrintsTablesThatSolveToTheirTargets) {
    const Rows table = rowsOf(deals("tables").output);
    ASSERT_EQ(table.size(), 1000u);
    std::string input;
    // The printed rows hold no recycles, so they are added here: 2 when the first field is 3,
    // otherwise 0.
    for (const auto& row : table) input += row[0] + (row[0] == "3" ? "\t2\t" : "\t0\t") + row[2] + '\n';
    const Rows solved = rowsOf(deals("solve", input).output);
    // The loop below indexes both tables with the same i, so it must not start on unequal sizes.
    ASSERT_EQ(solved.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(solved[i][0], table[i][1]);
}

}  // namespace
