// The ${...} of a layout attribute: a variable's text, or arithmetic over variables.
#pragma once

#include <map>
#include <string>

namespace engine {

using Variables = std::map<std::string, std::string>;

// `text` with every ${...} filled in and every \n made a line break. Throws LayoutError.
std::string substitute(const std::string& text, const Variables& variables);

}  // namespace engine
