/*
 * Creates the single runtime and brings it up in a fixed order. The constructor only makes the
 * parts; Init then opens the database, loads the settings, starts the login, reads the tables and
 * the dynamic configuration, and last sets up the ad networks and the logic. Each stage uses what
 * earlier ones filled, so moving a step can hand a later one empty data. Stores are shared by key
 * through Store.
 */
#include <cstdlib>
#include <map>
#include <mutex>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQAutoTest.h"
#include "Classes/BrushCore/Runtime/VQGameMessages.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/DBStore.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "Classes/Logic/VQLanguageLogic.h"
#include "Classes/Logic/VQLocalNotificationLogic.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Network/VQGameNetwork.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQCardFactoryTable.h"
#include "Classes/Tables/VQGameConfigTable.h"
#include "Classes/Tables/VQMerchandiseTable.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQShopTable.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/Tables/VQStringTable.h"
#include "Classes/Tables/VQTaskRewardTable.h"
#include "Classes/Tables/VQTaskTable.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeConfigTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/Tables/VQWheelTable.h"
#include "Classes/Tables/VQWinRateTable.h"
#include "Classes/View/VQViewManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Settings.h"
#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelSDKUtil.h"

std::shared_ptr<VQGameRuntime> VQGameRuntime::Create() {
    return std::make_shared<VQGameRuntime>();
}

const std::shared_ptr<VQGameRuntime>& VQGameRuntime::GetInstance() {
    // A Java thread may ask first. The lock is recursive because Init() asks too.
    static std::recursive_mutex creation;
    static std::shared_ptr<VQGameRuntime> runtime;
    // Taken on every call, so another thread that asks during creation waits until Init() has
    // finished, while the creating thread passes straight through.
    const std::lock_guard lock(creation);
    if (!runtime) {
        runtime = Create();  // Stored first: much of what Init() calls asks for the runtime.
        VQ_CHECK(runtime->Init(), "Could not initialize VQGameRuntime...");
    }
    return runtime;
}

// The tables are still empty here, and the configuration has not read its store. m_adTimer is
// computed from m_serverTimeAtLogin and m_dynConfig, so both must be declared before it in the
// class. It is set so that one full interval from it ends when the startup interval does: started
// at 1000 with a startup interval of 60 and an interval of 180, it is 880, and 880 + 180 is 1060.
VQGameRuntime::VQGameRuntime()
    : m_userData(VQUserData::Create()),
      m_setting(VQSetting::Create()),
      m_messages(std::make_shared<VQGameMessages>()),
      m_dynConfig(VQDynConfig::Create()),
      m_playerLevelTable(std::make_shared<VQPlayerLevelTable>()),
      m_playerLevelLogic(std::make_shared<VQPlayerLevelLogic>()),
      m_rewardLogic(std::make_shared<VQLogicRewardLogic>()),
      m_taskLogic(std::make_shared<VQTaskLogic>()),
      m_localNotificationLogic(std::make_shared<VQLocalNotificationLogic>()),
      m_rewardedVideoLogic(std::make_shared<VQRewardedVideoLogic>()),
      m_languageLogic(std::make_shared<VQLanguageLogic>()),
      m_betListVegasTable(std::make_shared<VQBetListVegasTable>()),
      m_betListClassicTable(std::make_shared<VQBetListClassicTable>()),
      m_wheelTable(std::make_shared<VQWheelTable>()),
      m_merchandiseTable(std::make_shared<VQMerchandiseTable>()),
      m_cardFactoryTable(std::make_shared<VQCardFactoryTable>()),
      m_levelFactory(std::make_shared<VQLevelFactory>()),
      m_starterPackTable(std::make_shared<VQStarterPackTable>()),
      m_shopTable(std::make_shared<VQShopTable>()),
      m_themeClassicTable(std::make_shared<VQThemeClassicTable>()),
      m_themeVegasTable(std::make_shared<VQThemeVegasTable>()),
      m_scratcherTable(std::make_shared<VQScratcherTable>()),
      m_gameConfigTable(std::make_shared<VQGameConfigTable>()),
      m_taskTable(std::make_shared<VQTaskTable>()),
      m_taskRewardTable(std::make_shared<VQTaskRewardTable>()),
      m_winRateTable(std::make_shared<VQWinRateTable>()),
      m_themeConfigTable(std::make_shared<VQThemeConfigTable>()),
      m_stringTable(std::make_shared<VQStringTable>()),
      m_autoTest(std::make_shared<VQAutoTest>()),
      m_serverTimeAtLogin(static_cast<int>(engine::Clock::wallSeconds())),
      m_bootTimeAtLogin(VQPlatformUtil::GetSystemBootTime()),
      m_adTimer(m_serverTimeAtLogin + m_dynConfig->GetAdStartupInterval() - m_dynConfig->GetAdInterval()) {}

VQGameRuntime::~VQGameRuntime() {
    VQDBHandler::GetInstance()->Close();
}

IStore* VQGameRuntime::Store(VQ_DBDATA_TYPE key) {
    // The first key picks the map entry and the second builds its DBStore, only if there is none
    // yet. Map entries don't move when others are added, so pointers handed out earlier stay
    // valid.
    return &KelImmortal<std::map<VQ_DBDATA_TYPE, DBStore>>().try_emplace(key, key).first->second;
}

bool VQGameRuntime::Init() {
    // Seeds the drand48 family; two starts within the same second get the same sequence.
    srand48(engine::Clock::wallSeconds());
    KelSDKUtil::getInstance()->Init(this);
    KelSDKUtil::getInstance()->SetEnableAD(true);

    // Has to be asked before the handler's Init(), since opening a database may create it and
    // everyone would then look like an existing user.
    m_existingUser = VQDBHandler::IsDBExist();
    // A first-time player keeps the startup timer set in the constructor.
    if (m_existingUser) ClearAdTimer();
    if (!VQDBHandler::GetInstance()->Init()) return false;

    // Stays open until Init() returns, so it spans the settings, the profile and everything after
    // them.
    const VQDBBatch batch;
    if (!m_setting->Init(Store(VQ_DBDATA_SETTING))) return false;
    // The login needs only the profile, and its round trip decides whether the first frame is the loading screen or
    // the first screen: so it is sent before the tables are read. The configuration comes after the tables, since it
    // holds the server's replacements for them.
    VQGameNetwork::GetInstance()->RegisterBIMarketNetWork();
    VQViewManager::GetInstance()->setStartLoadAdTime();
    m_serverAddress = VQGameNetwork::GetServerAddress();
    InitUserDataByUserId("");
    // Evaluated left to right, stopping at the first failure: a table that doesn't load also
    // leaves the configuration and the ad networks without their set-up.
    return LoadTables() && m_dynConfig->Init(Store(VQ_DBDATA_DYN_CONFIG)) && PostInit();
}

bool VQGameRuntime::LoadTables() {
    if (!m_themeConfigTable->LoadFile("theme_config.json")) return false;
    // A basic flavour reads only the theme configuration and the strings; its other tables stay
    // empty.
    if (isBasic()) return m_stringTable->Load("string.json");

    const bool loaded = m_playerLevelTable->Load("player_level.json") && m_betListVegasTable->Load("bet_list.json") &&
                        m_wheelTable->Load("wheel.json") && m_merchandiseTable->Load("merchandise.json") &&
                        m_cardFactoryTable->Load("card.json") && m_starterPackTable->Load("starter_pack.json") &&
                        m_shopTable->Load("shop.json") && m_gameConfigTable->Load("game_config.json") &&
                        m_themeVegasTable->Load("theme_vegas.json") && m_scratcherTable->Load("scratcher.json");
    // Returns false after a failed load, and true for a flavour that needs no more tables. Only
    // the classic flavour goes on to the five below.
    if (!loaded || !isGameVersionFairClassic()) return loaded;

    return m_themeClassicTable->Load("theme_classic.json") && m_betListClassicTable->Load("bet_list_classic.json") &&
           m_taskTable->Load("task.json") && m_taskRewardTable->Load("task_reward.json") &&
           m_winRateTable->Load("winrate_group.json");
}

bool VQGameRuntime::PostInit() {
    InitAdNetworks();
    InitLogic();
    return true;
}

void VQGameRuntime::InitAdNetworks() {
    KelSDKUtil* sdk = KelSDKUtil::getInstance();
    // The listener is set before the networks start, so that their first callbacks already have
    // somewhere to go.
    sdk->SetInterstitialAdListener(this);
    // The unit ids, intervals and counts come from the dynamic configuration, which is why this
    // waits until its store has been read. The defaults are passed along with them.
    sdk->initAdmob(m_dynConfig->GetAdmobInterstitialUnitIds(), m_dynConfig->getAdmoFloorMode(),
                   getAdmobInterstitialUnitsConfigs(), getDefaultAdmobInterstitialUnitId(),
                   getDefaultAdmobInterstitialUnitConfig(), m_dynConfig->GetAdmobBannerUnitIds(),
                   getDefaultAdmobBannerUnitId());
    sdk->initChartboost(getChartboostAppId(), getChartboostAppSignature());
    // Comes after both networks are initialised, so that the first ad can be prepared from either.
    sdk->PrepareAD();
}

// Runs from the profile set-up, before the tables and the dynamic configuration are read, so it
// may depend on neither.
void VQGameRuntime::InitRewardedVideo() {
    KelSDKUtil* sdk = KelSDKUtil::getInstance();
    const std::string provider = VQVersionConfig::s_config.rewardedVideoProvider;
    const bool needsKey = provider == "fyber" || provider == "supersonic";
    // A provider name not listed here selects no abstraction, though the listener is still set.
    // The selection must come before the next step, which initialises the abstraction just chosen.
    if (needsKey || provider == "applovin") sdk->SetRewardedVideoAbstraction(provider);
    if (needsKey) sdk->GetRewardedVideoAbstraction()->init({engine::setting("REWARDED_VIDEO_APP_KEY")});
    sdk->SetRewardedVideoListener(this);
}

// Passes on shared tables, so it runs after LoadTables. In a basic flavour most of them are empty,
// and each Init has to accept that.
void VQGameRuntime::InitLogic() {
    m_playerLevelLogic->Init(m_playerLevelTable, m_userData);
    m_rewardLogic->Init(m_playerLevelTable, m_dynConfig, m_userData);
    m_taskLogic->Init(m_userData, m_taskTable, m_taskRewardTable);
    m_rewardedVideoLogic->Init();
    m_languageLogic->Init(m_stringTable, m_setting);
    m_levelFactory->Init(m_cardFactoryTable, m_betListVegasTable, m_userData, m_dynConfig);
}
