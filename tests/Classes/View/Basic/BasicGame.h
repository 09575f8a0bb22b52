// A basic flavour at its table, with the welcome gone and the cards dealt.
#pragma once

#include <gmock/gmock.h>

#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Dialogs/VQHelpTextLayer.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "tests/support/Rounds.h"
#include "tests/support/Screens.h"

namespace test {

class BasicGame : public Game {
public:
    explicit BasicGame(const std::filesystem::path& dataFolder = {}) : Game(optionsFor(dataFolder)) {
        if (topLayout() == "Welcome.ccbi") choose("onPlay");
        waitForTable();
    }

    VQBasicGameLayer& table() { return *navigator().GetBasicGameLayer(); }
    // A member of the bar.
    engine::Node& bar(const std::string& name) { return findMember("m_pBottomBarNode/" + name, table()); }
    std::string figure(const std::string& name) { return labelText("m_pBottomBarNode/" + name, table()); }

    void waitForTable() {
        waitFor<VQBasicGameLayer>(*this);
        ASSERT_TRUE(runUntil([] { return !navigator().GetGameLayerLogic()->IsLocked(); }));
        settle(*this);
    }

    // Taps a button of the top dialog once it is ready.
    void chooseOnce(const std::string& button, int tag = engine::Node::kNoTag) {
        waitFor(*this);
        test::tap(*this, button, tag);
    }

    // The same, and again if that only opened its tip.
    void choose(const std::string& button, int tag = engine::Node::kNoTag) {
        chooseOnce(button, tag);
        if (!isOnTop<VQHelpTextLayer>()) return;
        pressBack();
        chooseOnce(button, tag);
    }

    // From the game menu.
    void deal(const std::string& button) {
        choose("TapButtonGame");
        choose(button);
        ASSERT_TRUE(runUntil([] { return navigator().GetGameLayerLogic()->IsDealing(); }));
        waitForTable();
    }

    void toggle(const std::string& option) {
        choose("TapButtonOption");
        choose(option);
        choose("Done");
    }

    void tapStock() {
        tap(table().GetDeskNode().toWorld(table().GetBasePostion(VQ_POKER_LIST_CLOSE)));
        waitForTable();
    }

private:
    static GameOptions optionsFor(const std::filesystem::path& dataFolder) {
        GameOptions options;
        options.dataFolder = dataFolder;
        if (isGameVersionBasicLandscape()) std::swap(options.width, options.height);
        return options;
    }
};

}  // namespace test
