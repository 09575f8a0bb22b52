// The game's node classes that layouts may name.
#pragma once

#include <set>
#include <string>

void RegisterLoaders();
void UnregisterLoaders();
std::set<std::string> GetLoaderNames();
