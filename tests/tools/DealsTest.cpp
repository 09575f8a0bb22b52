#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "tests/support/Paths.h"

namespace {

using testing::HasSubstr;
using Rows = std::vector<std::vector<std::string>>;

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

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

struct Outcome {
    bool succeeded;
    std::string out, errors;
};

Outcome deals(const std::string& command, const std::string& input = "") {
    const test::TempDir dir;
    std::ofstream(dir.path() / "in") << input;
    std::ostringstream line;
    line << "cd " << dir.path() << " && " << test::buildDir() / "bin/deals" << ' ' << command << " <in >out 2>errors";
    const int status = std::system(line.str().c_str());
    return {status == 0, contentOf(dir.path() / "out"), contentOf(dir.path() / "errors")};
}

// Draw, recycles, cards home, steps played, codes and steps, as an independent model of the rules plays them.
Rows solvedDeals() {
    return rowsOf(contentOf(test::sourceDir() / "tests/tools/solved-deals.tsv"));
}

TEST(DealsTool, SolvesAsAnIndependentModelDoesStepForStep) {
    std::string input;
    Rows expected;
    for (const auto& row : solvedDeals()) {
        input += row[0] + '\t' + row[1] + '\t' + row[4] + '\n';
        expected.push_back({row[2], row[3], row[5]});
    }
    ASSERT_EQ(expected.size(), 24u);
    const Outcome solved = deals("solve", input);
    EXPECT_TRUE(solved.succeeded);
    EXPECT_EQ(rowsOf(solved.out), expected);
}

TEST(DealsTool, NamesAMalformedLineAndFails) {
    const std::string codes = solvedDeals().at(0)[4];
    const std::string allButOne = codes.substr(0, codes.rfind(' '));
    for (const std::string& bad :
         {std::string(), "1 0 " + codes, "2\t0\t" + codes, "1\t-1\t" + codes, "1\t99999999999\t" + codes,
          "1\t0\t" + allButOne, "1\t0\t" + allButOne + " 52", "1\t0\t" + allButOne + " 34", "1\t0\t" + codes + " x"}) {
        const Outcome solved = deals("solve", "1\t0\t" + codes + '\n' + bad + '\n');
        EXPECT_FALSE(solved.succeeded) << bad;
        EXPECT_THAT(solved.errors, HasSubstr("line 2"));
        EXPECT_EQ(rowsOf(solved.out).size(), 1u);
    }
    EXPECT_FALSE(deals("shuffle").succeeded);
}

TEST(DealsTool, PrintsTablesThatSolveToTheirTargets) {
    const Rows table = rowsOf(deals("tables").out);
    ASSERT_EQ(table.size(), 1000u);
    std::string input;
    for (const auto& row : table) input += row[0] + (row[0] == "3" ? "\t2\t" : "\t0\t") + row[2] + '\n';
    const Rows solved = rowsOf(deals("solve", input).out);
    ASSERT_EQ(solved.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(solved[i][0], table[i][1]);
}

}  // namespace
