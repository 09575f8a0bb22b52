/*
 * Chooses a command by the first argument, and the command's result becomes the exit status. A
 * wrong name or number of arguments prints the usage to standard error with status 2, while a
 * request for help prints it to standard output with status 0.
 */
#include <iostream>
#include <string>

#include "tools/deals/Commands.h"

namespace {

// By the rule in the text, code 27 is 13 x 2 + 1, the two of diamonds.
constexpr char kUsage[] = R"(usage: deals solve           play the deals on standard input by the hints
                               in:  draw (1 or 3) <TAB> recycles <TAB> 52 codes
                               out: cards home <TAB> steps played <TAB> from>to:count ...
       deals tables          print the prepared deals: draw <TAB> target <TAB> 52 codes
       deals search [FILE]   find the prepared deals and write them to FILE, by default the one in the sources

A code is 13 x suit + rank (spades, hearts, diamonds, clubs; 0 is the ace). A deal runs from the stock's bottom up.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "solve" && argc == 2) return deals::solve(std::cin, std::cout);
    if (command == "tables" && argc == 2) return deals::tables(std::cout);
    if (command == "search" && argc <= 3) return deals::search(argc == 3 ? argv[2] : PREPARED_DEALS);
    const bool asked = command == "--help" || command == "-h";
    (asked ? std::cout : std::cerr) << kUsage;
    return asked ? 0 : 2;
}
