// The commands that look at deals: solve and tables.

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "Classes/BrushCore/Rules/VQPokerDataPro.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "tools/deals/Commands.h"

namespace deals {
namespace {

// The hints recycle for ever on a blocked desk, so the allowance is all that bounds a solve.
constexpr int kMaxRecycles = 10000;

struct Request {
    bool draw3;
    int recycles;
    VQDeal deal;
};

// The std::invalid_argument thrown here is what solve catches for each line, to print the
// complaint with the line's number.
void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::invalid_argument(complaint);
}

// The body checks a number and the loop's step then appends it. An empty field gives no numbers,
// and "7 x", "1.5" or a value too big for int throws.
std::vector<int> readNumbers(const std::string& field) {
    std::istringstream text(field);
    std::vector<int> numbers;
    for (int number = 0; text >> std::ws && !text.eof(); numbers.push_back(number)) {
        require(static_cast<bool>(text >> number), "expected whole numbers in \"" + field + "\"");
        if (text.eof()) text.clear();
    }
    return numbers;
}

Request readRequest(const std::string& line) {
    std::istringstream text(line);
    std::vector<std::vector<int>> fields;
    for (std::string field; std::getline(text, field, '\t');) fields.push_back(readNumbers(field));
    require(fields.size() == 3 && fields[0].size() == 1 && fields[1].size() == 1,
            "expected draw, recycles and codes with tabs between them");

    const int draw = fields[0][0];
    // The codes become cards before they are checked, because IsWholeDeck judges the finished
    // deal. Nothing is returned until the draw, the recycles and the deck have all passed.
    const Request request{draw == 3, fields[1][0], DealFromCodes(fields[2])};
    require(draw == 1 || draw == 3, "the draw must be 1 or 3");
    require(request.recycles >= 0 && request.recycles <= kMaxRecycles,
            "the recycles must lie from 0 to " + std::to_string(kMaxRecycles));
    require(IsWholeDeck(request.deal), "expected the codes 0 to 51, once each");
    return request;
}

// SolveDesk returns the cards home and is handed the list for the steps. A tab goes before the
// first step and a space before each later one, so a deal without steps ends after its count of 0.
void printSolution(const Request& request, std::ostream& out) {
    VQDeskLogic desk;
    desk.LayDeal(request.deal, request.draw3);
    std::vector<VQPokerStep> steps;
    const int home = SolveDesk(desk, request.recycles, &steps);
    out << home << '\t' << steps.size();
    char separator = '\t';
    for (const VQPokerStep& step : steps) {
        out << separator << step.start << '>' << step.end << ':' << step.num;
        separator = ' ';
    }
    out << '\n';
}

void printTable(int draw, const VQPokerDataPro::Table& table, std::ostream& out) {
    for (const auto& group : table) {
        for (int target = 1; target <= kCardCount; ++target) {
            // Targets count from 1 but index a group from 0, so target 1 is read at index 0.
            // Targets without deals of their own are left out.
            if (!VQPokerDataPro::HasOwnDeals(target)) continue;
            out << draw << '\t' << target;
            for (int i = 0; i < kCardCount; ++i) out << (i == 0 ? '\t' : ' ') << group[target - 1][i];
            out << '\n';
        }
    }
}

}  // namespace

int solve(std::istream& in, std::ostream& out) {
    bool allRead = true;
    int lineNumber = 1;
    for (std::string line; std::getline(in, line); ++lineNumber) {
        try {
            // readRequest finishes before anything is printed, so a refused line leaves no output
            // and reading goes on with the next one.
            printSolution(readRequest(line), out);
        } catch (const std::invalid_argument& error) {
            std::cerr << "deals: line " << lineNumber << ": " << error.what() << '\n';
            allRead = false;
        }
    }
    // One refused line makes the status 1 even if all others were solved. Otherwise the flush
    // decides, as it brings out a failed write.
    return allRead && out.flush() ? 0 : 1;
}

int tables(std::ostream& out) {
    printTable(1, VQPokerDataPro::getInstance()->getFlip1Data(), out);
    printTable(3, VQPokerDataPro::getInstance()->getFlip3Data(), out);
    return out.flush() ? 0 : 1;
}

}  // namespace deals
