// The game's node classes that layouts may name.
#pragma once

void RegisterLoaders();
void UnregisterLoaders();
