// Shuffles deals until the hints' play of one ends the wanted way.
#pragma once

#include <memory>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"
#include "libKelSDK/core/noncopyable.h"

class VQLevelManager : private kelsdk::noncopyable {
public:
    static std::shared_ptr<VQLevelManager> Create();
    static std::shared_ptr<VQLevelManager> GetInstance();

    // Prepares nothing: every deal is made when it is asked for.
    void GenearatePassableLevel() {}
    // The first deal whose play ends cleared or not as `finished` says, or takes `stepBound` steps or more.
    VQDeal GenerateRound(int stepBound, bool finished, bool draw3);
    // A deal that the hints do not clear in fewer than `stepBound` steps.
    VQDeal GenerateNewRoundWithin(int stepBound, bool draw3) { return GenerateRound(stepBound, false, draw3); }

private:
    int PlayDesk();

    VQDeskLogic solverDesk;
};
