/*
 * Builds two tabs of theme tiles and remembers the chosen tab and how far each is scrolled.
 * Landscape puts the tiles on pages that scroll sideways, portrait in one column. Positions are
 * kept as percentages, so they still fit after a resize has rebuilt the containers at another
 * size. Each frame notes them in the settings object, and a tab choice or leaving the screen saves
 * it.
 */
#include "Classes/View/Lobby/VQLobbyLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Lobby/VQCCBThemeFairEntry.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kNoContainer = "No container for entries";

constexpr float kRowHeight = 220;

constexpr int kPageColumns = 3;
constexpr int kPageRows = 2;
constexpr int kPageCells = kPageColumns * kPageRows;
constexpr Size kCell{300, 190};
constexpr float kPageGap = 30;
constexpr float kPageLift = 10;

VQSetting& Settings() {
    return *VQGameRuntime::GetInstance()->GetSetting();
}

// With the anchor in the middle, the position is the child's centre whatever its size, which the
// sums of the callers rely on.
void Place(Node& container, const Handle<Node>& child, Vec2 center) {
    child->setAnchor({0.5f, 0.5f});
    child->setPosition(center);
    container.addChild(child);
}

Handle<Node> MakeList(const std::vector<int>& ids, Size view) {
    const auto list = make<Node>();
    // Never lower than the view, so that a short list starts at the top. Two themes in a view 800
    // high need only 440, so the list is 800 high and the tiles are centred at 690 and 470.
    list->setSize({view.width, std::max(view.height, static_cast<float>(ids.size()) * kRowHeight)});
    float y = list->size().height - kRowHeight / 2;
    for (const int id : ids) {
        Place(*list, VQCCBThemeFairEntry::Create(id, false), {view.width / 2, y});
        y -= kRowHeight;
    }
    return list;
}

Handle<Node> MakeComingSoon() {
    const auto picture = make<Sprite>();
    picture->setImage("lobby/comingsoon_w.png");
    return picture;
}

// The last page is filled up with empty places.
Handle<Node> MakePages(const std::vector<int>& ids, Size view) {
    const auto pages = make<Node>();
    // The upper edge of the two rows, centred in the view, lifted by 10 and cut to a whole number.
    // A view 600 high gives 120 + 380 = 500, so the rows are centred at 405 and 215.
    const float top = std::trunc(kPageLift + (view.height - kPageRows * kCell.height) / 2) + kPageRows * kCell.height;
    float left = kPageGap;
    // The first page runs from 30 to 930, the dividing line stands at 945 and the second page
    // starts at 960. Without ids no page is made, and the container is just as wide as the view.
    for (std::size_t first = 0; first < ids.size(); first += kPageCells) {
        if (first > 0) {
            Place(*pages, VQCCBAnimNode::CreateWithCache("lobby/line.ccbi", false),
                  {left + kPageGap / 2, view.height / 2});
            left += kPageGap;
        }
        for (int cell = 0; cell < kPageCells; ++cell) {
            // Cells run along the row first: cell 4 is in column 1 of row 1. The row needs the
            // integer division, so the cast comes after it.
            const Vec2 place{static_cast<float>(cell % kPageColumns), static_cast<float>(cell / kPageColumns)};
            const std::size_t index = first + cell;
            // With 7 themes the second page holds one tile, at index 6, and five pictures.
            Place(*pages, index < ids.size() ? VQCCBThemeFairEntry::Create(ids[index], true) : MakeComingSoon(),
                  {left + (place.x + 0.5f) * kCell.width, top - (place.y + 0.5f) * kCell.height});
        }
        left += kPageColumns * kCell.width;
    }
    pages->setSize({std::max(view.width, left), view.height});
    return pages;
}

// 0 at the left or top end, 100 at the other.
int ScrollPercentage(const ScrollView& view, bool horizontal) {
    // Keeps a restored percentage from being read back as the one below.
    constexpr float kSlack = 0.01f;
    const float range = horizontal ? view.minContainerOffset().x : view.minContainerOffset().y;
    // The content fits into the view, so there is nothing to scroll; this also keeps the division
    // below from a range of zero.
    if (range >= 0) return 0;
    // The offset runs from 0 down to the range. Vertically, the lowest offset shows the top, hence
    // the reversal: with a range of -1000, an offset of -1000 gives 0, -250 gives 75 and 0 gives
    // 100.
    const float share = horizontal ? view.getContentOffset().x / range : 1 - view.getContentOffset().y / range;
    return std::clamp(static_cast<int>(share * 100 + kSlack), 0, 100);
}

void ScrollToPercentage(ScrollView& view, bool horizontal, int percentage) {
    // The inverse of ScrollPercentage. Vertically, 25 with a lowest offset of -1000 gives -750. A
    // stored value outside 0 to 100 is brought to the nearer end.
    const float share = static_cast<float>(std::clamp(percentage, 0, 100)) / 100;
    view.setContentOffset(view.minContainerOffset().scaled(horizontal ? Vec2{share, 0} : Vec2{0, 1 - share}));
}

}  // namespace

void VQLobbyLayer::Bind(VQBindings& bind) {
    VQStartScreen::Bind(bind);
    bind.Member("m_pVintageNode", m_pVintageNode, kNoContainer);
    bind.Member("m_pBonusNode", m_pBonusNode, kNoContainer);
    bind.Member("m_pVintageButton", m_pVintageButton);
    bind.Member("m_pBonusButton", m_pBonusButton);
    bind.Tap("onVintage", [this] { OnTab(VQ_VEGAS_THEME_VEGAS); });
    bind.Tap("onBonus", [this] { OnTab(VQ_VEGAS_THEME_LUCKY); });
}

void VQLobbyLayer::AfterCreate() {
    VQStartScreen::AfterCreate();
    // Tiles come before positions, because a percentage means nothing until the container has its
    // size.
    InitEntries();
    InitPositions();
}

// ---- Tiles

void VQLobbyLayer::InitEntries() {
    InitTab(*m_pVintageNode, VQ_VEGAS_THEME_VEGAS);
    InitTab(*m_pBonusNode, VQ_VEGAS_THEME_LUCKY);
}

void VQLobbyLayer::InitTab(ScrollView& view, VQVegasThemeType type) const {
    const std::vector<int> ids = VQGameRuntime::GetInstance()->GetThemeVegasTable()->GetVegasListInOrder(type);
    if (IsLaidOutLandscape()) {
        // The layout has to match the orientation: a sideways scroller here, a vertical one below.
        // The wrong kind fails the check.
        VQ_CHECK(dynamic_cast<VQScrollHNode*>(&view), kNoContainer);
        view.setContainer(MakePages(ids, view.getViewSize()));
    } else {
        auto* list = dynamic_cast<VQScrollVNode*>(&view);
        VQ_CHECK(list, kNoContainer);
        list->initPosition();
        list->setContainer(MakeList(ids, view.getViewSize()));
    }
}

void VQLobbyLayer::onResized() {
    if (!isInScene()) return;
    InitEntries();
    // The containers are new, so the scroll positions are restored from what the last update
    // noted.
    InitPositions();
    EnableInput(this, IsInputEnabled());
}

// ---- Tabs

void VQLobbyLayer::OnTab(VQVegasThemeType type) {
    // Only a tap stores the choice. SelectType itself just shows a tab, so it can also be used to
    // restore one.
    Settings().selectVegasType = type;
    Settings().Save();
    SelectType(type);
}

void VQLobbyLayer::SelectType(VQVegasThemeType type) {
    const bool vintage = type == VQ_VEGAS_THEME_VEGAS;
    m_pVintageButton->setEnabled(!vintage);
    m_pVintageNode->setVisible(vintage);
    m_pBonusButton->setEnabled(vintage);
    m_pBonusNode->setVisible(!vintage);
}

void VQLobbyLayer::OnEnableInput(bool enabled) {
    VQStartScreen::OnEnableInput(enabled);
    // The chosen tab's button has to stay disabled even while input is on, so the selection is
    // applied again after the base class has run.
    if (enabled) SelectType(Settings().selectVegasType);
}

void VQLobbyLayer::onEnter() {
    VQStartScreen::onEnter();
    SelectType(Settings().selectVegasType);
}

// ---- Scroll positions

void VQLobbyLayer::InitPositions() {
    SelectType(Settings().selectVegasType);
    ScrollToPercentage(*m_pVintageNode, IsLaidOutLandscape(), Settings().vintageLastPercentage);
    ScrollToPercentage(*m_pBonusNode, IsLaidOutLandscape(), Settings().bonusLastPercentage);
}

void VQLobbyLayer::NotePositions() const {
    // Changes the settings in memory only; writing them every frame is avoided by leaving Save to
    // SaveEntryIndex and OnTab.
    Settings().vintageLastPercentage = ScrollPercentage(*m_pVintageNode, IsLaidOutLandscape());
    Settings().bonusLastPercentage = ScrollPercentage(*m_pBonusNode, IsLaidOutLandscape());
}

// By the time that a resize or a turn is heard of, the views have changed and the positions can no longer be read.
void VQLobbyLayer::update(float dt) {
    VQStartScreen::update(dt);
    NotePositions();
}

void VQLobbyLayer::SaveEntryIndex() {
    NotePositions();
    Settings().Save();
}

void VQLobbyLayer::onExit() {
    VQStartScreen::onExit();
    SaveEntryIndex();
}
