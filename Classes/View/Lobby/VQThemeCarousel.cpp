/*
 * Binds a carousel's pages, arrows and dots by name, turns the pages on taps and matches the
 * arrows and dots to the current page. Bind comes first, then the pages are filled, then Show,
 * which needs their count to clamp, mirror and draw the dots. UpdateControls reads the index that
 * the taps change, so it has to run again after a turn.
 */
#include "Classes/View/Lobby/VQThemeCarousel.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"

namespace {

constexpr float kDotSize = 6;
constexpr float kDotPitch = 11;
constexpr engine::Color kCurrentDot{242, 193, 78};
constexpr engine::Color kOtherDot{84, 102, 150};

}  // namespace

void VQThemeCarousel::Bind(VQBindings& bind, const std::string& kind) {
    const std::string member = "m_p" + kind;
    bind.Member(member + "Themes", themes);
    bind.Member(member + "Left", left);
    bind.Member(member + "Right", right);
    bind.Member(member + "Dots", m_dots);
    bind.Members((member + "HelperButton%d").c_str(), helpers);
    bind.Tap("on" + kind + "Left", [this] { themes->DeltaIndex(-1); }).Silent();
    bind.Tap("on" + kind + "Right", [this] { themes->DeltaIndex(1); }).Silent();
}

void VQThemeCarousel::Show(int place, bool landscape) {
    m_reversed = landscape;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With five pages, place 1 in landscape becomes index 5 - 1 - 1 = 3.
    themes->InitShow(Mirror(std::clamp(place, 0, std::max(themes->GetCount() - 1, 0))));
    AddDots();
}

void VQThemeCarousel::AddDots() {
    const int count = themes->GetCount();
    for (int i = 0; i < count; ++i) {
        const auto dot = engine::make<engine::Sprite>("kit/dot.png");
        dot->setSize({kDotSize, kDotSize});
        // Centres the row on the parent's origin: three dots land at -11, 0 and 11.
        dot->setPosition({static_cast<float>(2 * i + 1 - count) * kDotPitch / 2, 0});
        m_dots->addChild(dot);
    }
}

void VQThemeCarousel::UpdateControls() {
    left->setEnabled(themes->GetIndex() > 0);
    right->setEnabled(themes->GetIndex() < themes->GetCount() - 1);
    helpers[0]->setEnabled(left->isEnabled());
    helpers[1]->setEnabled(right->isEnabled());

    int place = 0;
    // Compares places, not indices, so index 3 of five lights the second dot in landscape.
    for (const auto& dot : m_dots->children()) dot->setColor(place++ == GetPlace() ? kCurrentDot : kOtherDot);
}
