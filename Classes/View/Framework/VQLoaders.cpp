#include "Classes/View/Framework/VQLoaders.h"

#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQWaitingLayer.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "Classes/View/Widgets/VQCCBUserChips.h"
#include "Classes/View/Widgets/VQCCBUserExp.h"
#include "Classes/View/Widgets/VQCCBUserGold.h"
#include "Classes/View/Widgets/VQClippingNode.h"
#include "Classes/View/Widgets/VQFixWidthLabel.h"
#include "Classes/View/Widgets/VQMaskSprite.h"
#include "Classes/View/Widgets/VQProjectNode.h"
#include "Classes/View/Widgets/VQStepScrollNode.h"
#include "Classes/View/Widgets/VQTouchActionNode.h"
#include "engine/layout/LayoutReader.h"

// A row of the table below takes effect once its class is included here.

// Card table
#include "Classes/View/Table/VQGameLayer.h"

// Items and collect-all
#include "Classes/View/Table/VQCollectAllLayer.h"
#include "Classes/View/Table/VQUseItemLayer.h"

// Basic table and option bar
#include "Classes/View/Dialogs/VQPokerOptionLayer.h"
#include "Classes/View/Dialogs/VQStatisticsLayer.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/Table/VQPokerBarLayer.h"
#include "Classes/View/Table/VQPokerGameOptionLayer.h"

// Results
#include "Classes/View/Table/VQAllClearedLayer.h"
#include "Classes/View/Table/VQBasicWinLayer.h"
#include "Classes/View/Table/VQPokerWinLayer.h"
#include "Classes/View/Table/VQScratcherWinLayer.h"

// Lobby and home
#include "Classes/View/Lobby/VQHomeLayer.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Lobby/VQWorldLayer.h"

// Theme tiles and unlocking
#include "Classes/View/Lobby/VQCCBThemeClassicEntry.h"
#include "Classes/View/Lobby/VQCCBThemeFairEntry.h"
#include "Classes/View/Lobby/VQUnlockLayer.h"
#include "Classes/View/Lobby/VQUnlockLevelLayer.h"
#include "Classes/View/Lobby/VQUnlockNowLayer.h"

// Daily bonus
#include "Classes/View/BonusGames/VQBonusCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusLayer.h"
#include "Classes/View/BonusGames/VQBonusMoreCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusMoreInCDLayer.h"
#include "Classes/View/BonusGames/VQBonusUpgradeCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusUpgradeGuideLayer.h"

// Stakes
#include "Classes/View/Lobby/VQCCBBetCircle.h"
#include "Classes/View/Lobby/VQCCBBetList.h"
#include "Classes/View/Lobby/VQSelectBetClassicLayer.h"
#include "Classes/View/Lobby/VQSelectBetLayer.h"

// Shop
#include "Classes/View/Dialogs/VQShopLayer.h"
#include "Classes/View/Dialogs/VQStarterPackLayer.h"

// Quests
#include "Classes/View/Quests/VQCCBResource.h"
#include "Classes/View/Quests/VQCCBTaskItem.h"
#include "Classes/View/Quests/VQTaskHintLayer.h"
#include "Classes/View/Quests/VQTaskLastRewardLayer.h"
#include "Classes/View/Quests/VQTaskLayer.h"
#include "Classes/View/Quests/VQTaskRewardLayer.h"

// Settings and statistics
#include "Classes/View/Dialogs/VQSettingLayer.h"

// Help and language
#include "Classes/View/Dialogs/VQHelpLayer.h"
#include "Classes/View/Dialogs/VQHelpTextLayer.h"
#include "Classes/View/Dialogs/VQInfoLayer.h"
#include "Classes/View/Dialogs/VQLanguageLayer.h"
#include "Classes/View/Dialogs/VQPokerLeaderboardLayer.h"

// Prompts
#include "Classes/View/Dialogs/VQConfirmLayer.h"
#include "Classes/View/Dialogs/VQExitLayer.h"
#include "Classes/View/Dialogs/VQLevelUpLayer.h"
#include "Classes/View/Dialogs/VQRateLayer.h"
#include "Classes/View/Dialogs/VQRemindLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoCollectLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoLayer.h"
#include "Classes/View/Dialogs/VQVersionUpdateLayer.h"
#include "Classes/View/Dialogs/VQWelcomeLayer.h"

// Wheel
#include "Classes/View/BonusGames/VQLotteryLayer.h"

// Scratch card
#include "Classes/View/BonusGames/VQScratcherLayer.h"

namespace {

struct Loader {
    const char* name;
    engine::Handle<engine::Node> (*create)();
};

template <class T, class = decltype(sizeof(T))>
constexpr Loader LoaderOf(const char* name, int) {
    return {name, []() -> engine::Handle<engine::Node> { return engine::make<T>(); }};
}

// For a class that is not included.
template <class T>
constexpr Loader LoaderOf(const char* name, long) {
    return {name, nullptr};
}

#define VQ_LOADER(Class) LoaderOf<class Class>(#Class, 0)

constexpr Loader kLoaders[] = {
    VQ_LOADER(VQCCBDialog),
    VQ_LOADER(VQStencilNode),
    VQ_LOADER(VQFixWidthLabel),
    VQ_LOADER(VQClippingNode),
    VQ_LOADER(VQTouchActionNode),
    VQ_LOADER(VQMaskSprite),
    VQ_LOADER(VQCCBAnimNode),
    VQ_LOADER(VQStepScrollNode),
    VQ_LOADER(VQStepScrollHNode),
    VQ_LOADER(VQCCBBetBoard),
    VQ_LOADER(VQCCBUserExp),
    VQ_LOADER(VQCCBUserChips),
    VQ_LOADER(VQCCBUserGold),
    VQ_LOADER(VQWaitingLayer),
    VQ_LOADER(VQGameLayer),
    VQ_LOADER(VQBasicGameLayer),
    VQ_LOADER(VQPokerBarLayer),
    VQ_LOADER(VQSettingLayer),
    VQ_LOADER(VQProjectNode),
    VQ_LOADER(VQPokerLeaderboardLayer),
    VQ_LOADER(VQScrollVNode),
    VQ_LOADER(VQScrollHNode),
    VQ_LOADER(VQPokerWinLayer),
    VQ_LOADER(VQExitLayer),
    VQ_LOADER(VQHelpTextLayer),
    VQ_LOADER(VQWorldLayer),
    VQ_LOADER(VQLobbyLayer),
    VQ_LOADER(VQBonusLayer),
    VQ_LOADER(VQCCBBetCircle),
    VQ_LOADER(VQCCBBetList),
    VQ_LOADER(VQSelectBetLayer),
    VQ_LOADER(VQSelectBetClassicLayer),
    VQ_LOADER(VQShopLayer),
    VQ_LOADER(VQLotteryLayer),
    VQ_LOADER(VQRemindLayer),
    VQ_LOADER(VQLevelUpLayer),
    VQ_LOADER(VQWelcomeLayer),
    VQ_LOADER(VQUseItemLayer),
    VQ_LOADER(VQRateLayer),
    VQ_LOADER(VQVersionUpdateLayer),
    VQ_LOADER(VQInfoLayer),
    VQ_LOADER(VQCollectAllLayer),
    VQ_LOADER(VQPokerGameOptionLayer),
    VQ_LOADER(VQPokerOptionLayer),
    VQ_LOADER(VQHelpLayer),
    VQ_LOADER(VQConfirmLayer),
    VQ_LOADER(VQStatisticsLayer),
    VQ_LOADER(VQBasicWinLayer),
    VQ_LOADER(VQScratcherWinLayer),
    VQ_LOADER(VQStarterPackLayer),
    VQ_LOADER(VQHomeLayer),
    VQ_LOADER(VQCCBThemeFairEntry),
    VQ_LOADER(VQCCBThemeClassicEntry),
    VQ_LOADER(VQRewardedVideoLayer),
    VQ_LOADER(VQRewardedVideoCollectLayer),
    VQ_LOADER(VQScratcherLayer),
    VQ_LOADER(VQUnlockLayer),
    VQ_LOADER(VQBonusCollectLayer),
    VQ_LOADER(VQBonusMoreCollectLayer),
    VQ_LOADER(VQBonusMoreInCDLayer),
    VQ_LOADER(VQBonusUpgradeGuideLayer),
    VQ_LOADER(VQBonusUpgradeCollectLayer),
    VQ_LOADER(VQTaskLayer),
    VQ_LOADER(VQCCBTaskItem),
    VQ_LOADER(VQUnlockNowLayer),
    VQ_LOADER(VQTaskRewardLayer),
    VQ_LOADER(VQCCBResource),
    VQ_LOADER(VQTaskHintLayer),
    VQ_LOADER(VQTaskLastRewardLayer),
    VQ_LOADER(VQAllClearedLayer),
    VQ_LOADER(VQUnlockLevelLayer),
    VQ_LOADER(VQLanguageLayer),
};

}  // namespace

void RegisterLoaders() {
    for (const Loader& loader : kLoaders) {
        if (loader.create) engine::LayoutReader::registerClass(loader.name, loader.create);
    }
}

void UnregisterLoaders() {
    for (const Loader& loader : kLoaders) engine::LayoutReader::unregisterClass(loader.name);
}
