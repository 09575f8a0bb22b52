// The elements that a layout can use without the game registering anything.
#pragma once

#include <map>
#include <string>

#include "engine/layout/LayoutReader.h"

namespace engine {

using NodeClasses = std::map<std::string, LayoutReader::Factory>;

NodeClasses engineNodeClasses();

}  // namespace engine
