/*
 * Checks that the texts exist in all languages of VQLanguageLayer and that the screens of a basic
 * flavour can carry them. The first test reads the string table alone; the others switch the
 * language through the options dialog and look at what is shown. Screens are kept as lists of
 * openers, which both the legibility test and the galleries run one after the other.
 * makeExperienced() comes before chooseLanguage(), so the lists, the Vegas rows and the almost
 * cleared table are in place when the language changes.
 */
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Tables/VQStringTable.h"
#include "Classes/View/Dialogs/VQConfirmLayer.h"
#include "Classes/View/Dialogs/VQLanguageLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextNode.h"
#include "tests/Classes/View/Basic/BasicGame.h"
#include "tests/support/Gallery.h"
#include "tests/support/LogCapture.h"

using namespace test;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

// An index into VQLanguageLayer::kLanguages, which also serves as the tag of that language's
// button.
constexpr int kGerman = 4;
constexpr float kSmallestText = 7.5f;  // points
constexpr float kNarrower = 10;        // in a tip's units

// The opener runs only when the screen is wanted. The variant tells apart gallery pictures that
// would otherwise share a name.
struct Screen {
    const char* variant;
    std::function<void()> open;
};

// The openers hold a reference to the game, so the list must not outlive it. An empty opener
// stands for the table itself, which needs no step to be shown.
std::vector<Screen> ownScreens(BasicGame& game) {
    const auto tip = [&game](const char* key, const char* button) {
        return [&game, key, button] { VQHelpTextLayer::Show(key, game.bar(button), false); };
    };
    return {
        {"", [] {}},
        {"", [&] { game.choose("TapButtonOption"); }},
        {"", [&] { game.choose("TapButtonScore"); }},
        {"", [&] { game.choose("TapButtonHelp"); }},
        {"", [&] { game.choose("TapButtonInfo"); }},
        {"", [&] { game.choose("TapButtonGame"); }},
        {"", [] { VQCCBDialog::Push("Statistics.ccbi"); }},
        {"", [] { navigator().ShowLanguageLayer(); }},
        {"first", tip("option", "Option")},
        {"last", tip("undo", "Undo")},
    };
}

// With the prompts and the result, which have galleries of their own in English.
std::vector<Screen> screensOf(BasicGame& game) {
    std::vector<Screen> screens = {
        {"", [] { navigator().ShowWelcomeLayer(); }},
        {"", [] { navigator().ShowBasicWinLayer(false, 187, 1734, 112); }},
        {"", [] { navigator().showExitLayer(); }},
        {"", [] { VQCCBDialog::Push("LikeUs.ccbi"); }},
        {"vegas", [] { VQConfirmLayer::Ask("TID_UI_DO YOU REALLY WANT TO RESET VEGAS", {}); }},
        {"statistics", [] { VQConfirmLayer::Ask("TID_UI_DO YOU REALLY WANT TO RESET STATISTICS", {}); }},
    };
    // The list returned here is a temporary that lives until the loop ends, so its entries can be
    // moved out.
    for (Screen& screen : ownScreens(game)) screens.push_back(std::move(screen));
    return screens;
}

// Picking a language leads back to the options dialog, which is why Done is still needed to reach
// the table.
void chooseLanguage(BasicGame& game, int index) {
    game.choose("TapButtonOption");
    game.choose("TapLanguage");
    game.choose("onLanguage", index);
    game.choose("Done");
}

// Fills the lists, and shows the rows and buttons that a new player does not see.
void makeExperienced(BasicGame& game) {
    // Three gains and two losses, so that the list shows amounts of both signs and three of the
    // five rounds count as won.
    for (const int score : {208, 63, 18, -7, -32}) {
        game.profile().UpdateRecord(true, score, 240, 120);
        game.profile().UpdateStatistics(score > 0, 1520, 247, 118);
    }
    game.toggle("TapVegas");
    // Vegas scoring takes hold only with a new deal. The cards are laid after it, since the deal
    // would replace them.
    game.deal("StartNewGame");
    layAlmostCleared(game.level());
    game.table().InitPoker(false);
    game.waitForTable();
}

// Hidden labels are passed over. A visible "TID_" is a text key that was shown in place of its
// text. The size counts after shrinking: a label of 12 points shrunk to 0.6 has 7.2 and fails,
// while at 0.65 it has 7.8 and passes.
void expectLegible(const engine::Node& root) {
    root.forEachDescendant([](const engine::Node& node) {
        const auto* label = dynamic_cast<const engine::TextNode*>(&node);
        if (!label || !isSeen(node)) return;
        EXPECT_THAT(label->text(), Not(HasSubstr("TID_")));
        EXPECT_GE(label->style().fontSize * label->shrinkFactor(), kSmallestText) << label->text();
    });
}

// A tip that wraps fills its lines evenly, so that no word is left alone: any narrower, and it would need another line.
// At the edge of the screen the arrow sets no bound to that.
void expectEvenlyWrapped(BasicGame& game, const char* key) {
    const auto tip = VQHelpTextLayer::Show(key, game.bar("Undo"), false);
    ASSERT_TRUE(tip) << key;
    auto& label = member<engine::TextNode>("m_pTextLabel", *tip);
    // A copy, because narrowing the label changes its size. A tip two lines high and 200 units
    // wide, for instance, must need a third line at 190.
    const engine::Size size = label.size();
    label.setWrapWidth(size.width - kNarrower);
    EXPECT_GT(label.size().height, size.height) << label.text();
    // Closes the tip, so that the next key starts from the bare table again.
    game.pressBack();
}

}  // namespace

TEST(Translation, EveryTextHasEveryLanguageAndKeepsItsPlaceholders) {
    Game game;
    const auto table = game.runtime().GetStringTable();
    for (const Json::Value& row : table->toJSON()) {
        const auto entry = table->GetEntry(row["id"].asString());
        // English sets the rule for the whole row: a translation must contain the placeholder
        // exactly when the English text does. Only its presence is compared, not how often it
        // occurs.
        const bool counts = entry->GetLanguageStr("En").find("<%num%>") != std::string::npos;
        for (const auto& language : VQLanguageLayer::kLanguages) {
            const std::string text = entry->GetLanguageStr(language.code);
            EXPECT_NE(text, "") << entry->id << " in " << language.code;
            EXPECT_EQ(text.find("<%num%>") != std::string::npos, counts) << entry->id << " in " << language.code;
        }
    }
}

TEST(TranslationInBasicFlavours, AChangeOfLanguageReachesTheOpenScreensAndTheHelp) {
    BasicGame game;
    // Help is opened in English first, so that any text held over from this visit would show up in
    // the German one below.
    game.choose("TapButtonHelp");
    EXPECT_THAT(shownTexts(waitFor(game)), Contains("Stock to a column: 5 points."));
    game.choose("Done");

    game.choose("TapButtonOption");
    game.choose("TapLanguage");
    game.choose("onLanguage", kGerman);
    game.step();
    EXPECT_EQ(game.settings().language, "De");
    EXPECT_THAT(shownTexts(), Contains("Sprache"));
    EXPECT_EQ(member<engine::Sprite>("m_pLanguage").image(), engine::Image::named("language/De.png"));
    // The table lies under the open dialog and must have changed its texts as well, without being
    // dealt anew.
    EXPECT_THAT(shownTexts(game.table()), testing::IsSupersetOf({"Züge: 0", "Tipp"}));

    game.choose("TapLanguage");
    // The tick hangs under the node of the chosen language, so its parent tells which one is
    // marked.
    EXPECT_EQ(member("m_pTicker").parent(), &member("deNode"));
    game.choose("onClose");
    game.choose("Done");
    game.choose("TapButtonHelp");
    EXPECT_THAT(shownTexts(waitFor(game)), Contains("Das Ziel"));
    EXPECT_THAT(shownTexts(), Not(Contains("The object")));
}

class EveryLanguageInBasicFlavours : public testing::TestWithParam<int> {};

TEST_P(EveryLanguageInBasicFlavours, ShowsEveryScreenTranslatedAndLegible) {
    // Declared before the game, so that lines logged while the game starts are caught too.
    const LogCapture log;
    BasicGame game;
    makeExperienced(game);
    chooseLanguage(game, GetParam());
    for (const Screen& screen : screensOf(game)) {
        screen.open();
        expectLegible(waitFor(game));
        // Clears away the screen just checked, so that dialogs do not pile up under the next one.
        navigator().PopAndRemoveTillOne();
    }
    for (const char* key : {"option", "game", "game.winningdeal", "game.nowinningdeal", "option.vegasAccumulate"}) {
        expectEvenlyWrapped(game, key);
    }
    EXPECT_THAT(log.lines(), Each(Not(HasSubstr("Missing TID"))));
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
}

// The range ends at the size of the list, so a language added there is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(, EveryLanguageInBasicFlavours, testing::Range<int>(0, VQLanguageLayer::kLanguages.size()));

TEST(BasicGalleryInBasicFlavours, NewPlayer) {
    BasicGame game;
    for (const Screen& screen : ownScreens(game)) gallery(game, screen.open, {screen.variant});
}

TEST(BasicGalleryInBasicFlavours, RecordsOfARegularPlayer) {
    BasicGame game;
    for (const int score : {4310, 3875, 2960, 2415, 1734, 655}) {
        // Better scores get shorter times: 4310 gives 162 seconds and 655 gives 1068, as the
        // division drops the remainder. Each score also brings one lost round, which puts the win
        // rate at one half.
        const int seconds = 700'000 / score;
        game.profile().UpdateRecord(false, score, seconds, 120);
        game.profile().UpdateStatistics(true, score, seconds, 120);
        game.profile().UpdateStatistics(false, 85, 190, 47);
    }
    gallery(game, [&] { game.choose("TapButtonScore"); }, {"played"});
    gallery(game, [] { VQCCBDialog::Push("Statistics.ccbi"); }, {"played"});
}

// One language for each kind of trouble: long words, Cyrillic, no spaces, and right to left.
class TranslatedGalleryInBasicFlavours : public testing::TestWithParam<int> {};

TEST_P(TranslatedGalleryInBasicFlavours, ExperiencedPlayer) {
    // The final false keeps a value that is already set in the environment, so other sizes can be
    // asked for from outside.
    setenv("GALLERY_SIZES", "480x720 720x480", false);
    BasicGame game;
    makeExperienced(game);
    chooseLanguage(game, GetParam());
    for (const Screen& screen : screensOf(game)) {
        // The language code is joined to the variant, as in "vegasDe", so that the languages do
        // not share a picture name.
        gallery(game, screen.open, {std::string(screen.variant) + VQLanguageLayer::kLanguages[GetParam()].code});
    }
}

INSTANTIATE_TEST_SUITE_P(, TranslatedGalleryInBasicFlavours, testing::Values(kGerman, 5, 10, 13));
