/*
 * Keeps every living session in one list, which construction and destruction maintain.
 */
#include "Classes/BrushCore/Runtime/IGameSession.h"

#include <algorithm>
#include <vector>

#include "libKelSDK/core/KelImmortal.h"

namespace {

// Never destroyed: process-wide sessions leave it while the process ends.
std::vector<IGameSession*>& Registry() {
    return KelImmortal<std::vector<IGameSession*>>();
}

}  // namespace

IGameSession::IGameSession() {
    Registry().push_back(this);
}

IGameSession::~IGameSession() {
    Registry().erase(std::find(Registry().begin(), Registry().end(), this));
}

void IGameSession::ClearUserSession() {
    // OnSessionCleared() must neither create nor destroy a session, since changing the vector
    // would invalidate this loop's iterators.
    for (IGameSession* session : Registry()) session->OnSessionCleared();
}
