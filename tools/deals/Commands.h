// The commands of the deals tool. Each returns the exit status.
#pragma once

#include <iosfwd>
#include <string>

namespace deals {

// Reads "draw<TAB>recycles<TAB>52 codes" and prints "cards home<TAB>steps played<TAB>from>to:count ..." for each line.
int solve(std::istream& in, std::ostream& out);

// Prints every prepared deal as "draw<TAB>target<TAB>52 codes".
int tables(std::ostream& out);

// Finds the prepared deals anew, always the same ones, and writes them to `path`.
int search(const std::string& path);

}  // namespace deals
