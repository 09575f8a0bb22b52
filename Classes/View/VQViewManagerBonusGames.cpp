// The navigator's operations for the bonus games and the daily bonus.

#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/BonusGames/VQDailyBonus.h"
#include "Classes/View/BonusGames/VQLotteryLayer.h"
#include "Classes/View/BonusGames/VQScratcherLayer.h"
#include "Classes/View/VQViewManager.h"

namespace {

template <class Game>
engine::Handle<Game> PushBonusGame(const char* file, const char* landscapeFile) {
    // The Fair Origin flavour passes a single layout, while the others also pass one for
    // landscape. Callers initialize the returned game straight away, through the handle.
    return isGameVersionFairOrigin() ? VQCCBDialog::Push<Game>(file) : VQCCBDialog::Push<Game>(file, landscapeFile);
}

}  // namespace

void VQViewManager::ShowLottery(std::int64_t baseWin) {
    PushBonusGame<VQLotteryLayer>("LotteryTurntable.ccbi", "LotteryTurntable_w.ccbi")->InitLottery(baseWin, true);
}

void VQViewManager::ShowScratcher(std::int64_t baseChips) {
    PushBonusGame<VQScratcherLayer>("bonusgame/LuckyScratcher.ccbi", "bonusgame/LuckyScratcher_w.ccbi")
        ->InitScratcher(baseChips, true);
}

void VQViewManager::LoginBonusUpgradeChangeUI() {
    // Clears what is stacked above the bottom dialog first, so that the upgraded bonus opens
    // directly over that screen and closing it does not lead back to older dialogs.
    PopAndRemoveTillOne();
    VQCCBDialog::Push(VQDailyBonus::kUpgradePeriodLayout);
}
