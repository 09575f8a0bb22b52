/*
 * Connects the class names written in layouts with functions that create the matching nodes. One
 * constant table holds the pairs, and registration, removal and the list of names all walk that
 * same table, so they cannot drift apart. RegisterLoaders() has to run before a layout that names
 * one of these classes is read. After UnregisterLoaders() the names have to be registered again
 * before such a layout can be read.
 */
#include "Classes/View/Framework/VQLoaders.h"

#include "Classes/View/BonusGames/VQBonusCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusLayer.h"
#include "Classes/View/BonusGames/VQBonusMoreCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusMoreInCDLayer.h"
#include "Classes/View/BonusGames/VQBonusUpgradeCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusUpgradeGuideLayer.h"
#include "Classes/View/BonusGames/VQLotteryLayer.h"
#include "Classes/View/BonusGames/VQScratcherLayer.h"
#include "Classes/View/Dialogs/VQConfirmLayer.h"
#include "Classes/View/Dialogs/VQExitLayer.h"
#include "Classes/View/Dialogs/VQHelpLayer.h"
#include "Classes/View/Dialogs/VQHelpTextLayer.h"
#include "Classes/View/Dialogs/VQInfoLayer.h"
#include "Classes/View/Dialogs/VQLanguageLayer.h"
#include "Classes/View/Dialogs/VQLevelUpLayer.h"
#include "Classes/View/Dialogs/VQPokerLeaderboardLayer.h"
#include "Classes/View/Dialogs/VQPokerOptionLayer.h"
#include "Classes/View/Dialogs/VQRateLayer.h"
#include "Classes/View/Dialogs/VQRemindLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoCollectLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoLayer.h"
#include "Classes/View/Dialogs/VQSettingLayer.h"
#include "Classes/View/Dialogs/VQShopLayer.h"
#include "Classes/View/Dialogs/VQStarterPackLayer.h"
#include "Classes/View/Dialogs/VQStatisticsLayer.h"
#include "Classes/View/Dialogs/VQVersionUpdateLayer.h"
#include "Classes/View/Dialogs/VQWelcomeLayer.h"
#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQWaitingLayer.h"
#include "Classes/View/Lobby/VQCCBBetBoard.h"
#include "Classes/View/Lobby/VQCCBBetCircle.h"
#include "Classes/View/Lobby/VQCCBBetList.h"
#include "Classes/View/Lobby/VQCCBThemeClassicEntry.h"
#include "Classes/View/Lobby/VQCCBThemeFairEntry.h"
#include "Classes/View/Lobby/VQHomeLayer.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Lobby/VQSelectBetClassicLayer.h"
#include "Classes/View/Lobby/VQSelectBetLayer.h"
#include "Classes/View/Lobby/VQUnlockLayer.h"
#include "Classes/View/Lobby/VQUnlockLevelLayer.h"
#include "Classes/View/Lobby/VQUnlockNowLayer.h"
#include "Classes/View/Lobby/VQWorldLayer.h"
#include "Classes/View/Quests/VQCCBResource.h"
#include "Classes/View/Quests/VQCCBTaskItem.h"
#include "Classes/View/Quests/VQTaskHintLayer.h"
#include "Classes/View/Quests/VQTaskLastRewardLayer.h"
#include "Classes/View/Quests/VQTaskLayer.h"
#include "Classes/View/Quests/VQTaskRewardLayer.h"
#include "Classes/View/Table/VQAllClearedLayer.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/Table/VQBasicWinLayer.h"
#include "Classes/View/Table/VQCollectAllLayer.h"
#include "Classes/View/Table/VQGameLayer.h"
#include "Classes/View/Table/VQPokerBarLayer.h"
#include "Classes/View/Table/VQPokerGameOptionLayer.h"
#include "Classes/View/Table/VQPokerWinLayer.h"
#include "Classes/View/Table/VQScratcherWinLayer.h"
#include "Classes/View/Table/VQUseItemLayer.h"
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

namespace {

// Pairs a name with a plain function pointer, which lets the whole table be constexpr. The names
// are string literals and so live as long as the program; nothing has to be freed.
struct Loader {
    const char* name;
    engine::Handle<engine::Node> (*create)();
};

// Gives every class a creator of the same signature, because handles to different classes could
// not share one column of the table. The class must derive from engine::Node, for the handle to
// convert, and must be constructible without arguments. Its full definition is needed here, so the
// header of each listed class has to be included above.
template <class T>
engine::Handle<engine::Node> Create() {
    return engine::make<T>();
}

// Makes the name from the class itself, so the two cannot disagree: VQ_LOADER(VQShopLayer) becomes
// Loader{"VQShopLayer", Create<VQShopLayer>}. Renaming a class therefore also changes the name
// under which layouts find it, and layouts that use the old name have to change with it.
#define VQ_LOADER(Class) (Loader{#Class, Create<Class>})

// A new class needs its header and one entry here; the three functions below then cover it without
// a change. Each class should be listed once, since its name is the key under which it is
// registered. The order of the entries has no effect on GetLoaderNames(), which sorts them.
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

// Hands over only the creator functions; no node is made until one of them is called.
void RegisterLoaders() {
    for (const Loader& loader : kLoaders) engine::LayoutReader::registerClass(loader.name, loader.create);
}

// Walks the same table as RegisterLoaders(), so exactly the names registered there are taken out,
// and classes registered elsewhere under other names stay.
void UnregisterLoaders() {
    for (const Loader& loader : kLoaders) engine::LayoutReader::unregisterClass(loader.name);
}

// Reads the table and not the layout reader, so the answer is the same before registration, after
// it and after removal. The set holds its own copies of the names, in alphabetical order by
// character code, and the caller may change it freely.
std::set<std::string> GetLoaderNames() {
    std::set<std::string> names;
    for (const Loader& loader : kLoaders) names.insert(loader.name);
    return names;
}
