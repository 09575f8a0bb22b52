#include "Classes/BrushCore/Rules/VQRandom.h"

#include <cstdlib>

int random(int low, int high) {
    return static_cast<int>(low + lrand48() % (static_cast<long long>(high) - low + 1));
}

std::uint32_t RandomSeed() {
    // Opening the device costs more than a whole trial deal, so it stays open.
    thread_local std::random_device device("default");
    return device();
}
