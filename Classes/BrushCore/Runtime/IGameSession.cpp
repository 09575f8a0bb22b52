#include "Classes/BrushCore/Runtime/IGameSession.h"

#include <algorithm>
#include <vector>

namespace {

// Built inside the first session's constructor, so that it outlives every session, process-wide ones too.
std::vector<IGameSession*>& Registry() {
    static std::vector<IGameSession*> sessions;
    return sessions;
}

}  // namespace

IGameSession::IGameSession() {
    Registry().push_back(this);
}

IGameSession::~IGameSession() {
    Registry().erase(std::find(Registry().begin(), Registry().end(), this));
}

void IGameSession::ClearUserSession() {
    for (IGameSession* session : Registry()) session->OnSessionCleared();
}
