// The nodes that a card and its highlights are made of.

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQCCBCache.h"
#include "Classes/View/Table/VQPokerCardView.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/TextNode.h"

using namespace engine;

namespace {

// Indexed by the card's type and also part of the picture names, so neither the order nor the
// spelling can change alone.
constexpr const char* kSuitNames[kSuitCount] = {"spade", "heart", "diamond", "club"};
constexpr const char* kRankTexts[kRankCount] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Ranks count from 0, so 0 is the ace, 9 the ten and 10 the jack.
constexpr int kJack = 10;

template <class T = Sprite>
T& PartOf(const VQCCBAnimNode& cardNode, const char* name, const char* complaint) {
    // A part that is missing and one of the wrong class both come out as null, and the same check
    // reports them.
    T* part = dynamic_cast<T*>(cardNode.GetNodeHelper().TryGetVar(name));
    VQ_CHECK(part, "%s", complaint);
    return *part;
}

// The theme decides whether the rank is text or a picture. The node that was used is returned so
// that the caller can tint either kind alike.
Node& ShowRank(const VQCCBAnimNode& cardNode, const THEME_CONFIG_TABLE_ENTRY& theme, const std::string& rank) {
    if (theme.bLableCardValue) {
        auto& label = PartOf<TextNode>(cardNode, "m_pPokerValueText", "can not find poker text value");
        label.setText(rank);
        return label;
    }
    Sprite& picture = PartOf(cardNode, "m_pPokerValue", "can not find poker img value");
    picture.setImage(theme.strImgPrifix + rank + ".png");
    return picture;
}

}  // namespace

Handle<VQCCBAnimNode> VQPokerCardView::CreateShadowNode(const VQPokerCard& card, VQDeskSchemeType scheme) {
    const auto theme = GetThemeRow(scheme);
    const auto node = VQCCBCache::Read(theme->strCardCCB).as<VQCCBAnimNode>();
    VQ_CHECK(node, "ccb load error");

    // With prefix "p", hearts give "pheart.png" for the big icon and "pheart1.png" for the small
    // one; a queen's figure is "pheartQ.png".
    const std::string suit = theme->strImgPrifix + kSuitNames[card.type];
    Sprite& bigPip = PartOf(*node, "m_pPokerTypeBig", "can not find big icon");
    bigPip.setImage(suit + ".png");
    PartOf(*node, "m_pPokerType", "can not find small icon").setImage(suit + "1.png");

    const auto& ink = card.IsRed() ? theme->colorRed : theme->colorBlack;
    ShowRank(*node, *theme, kRankTexts[card.num]).setColor({ink.r, ink.g, ink.b});

    if (theme->bHasPokerMan) {
        Sprite& figure = PartOf(*node, "m_pPokerMan", "can not find poker man");
        // Figure and big pip exclude each other. Below the jack the figure keeps whatever image
        // the layout gave it, as it is hidden.
        const bool court = card.num >= kJack;
        if (court) figure.setImage(suit + kRankTexts[card.num] + ".png");
        figure.setVisible(court);
        bigPip.setVisible(!court);
    }
    return node;
}

Handle<VQCCBAnimNode> VQPokerCardView::CreateHightLightWithSize(Size size) {
    const auto highlight = VQCCBAnimNode::CreateWithCache("gfx/tishi001.ccbi", false);
    UpdateHightLightWithSize(*highlight, size);
    return highlight;
}

void VQPokerCardView::UpdateHightLightWithSize(Node& highlight, Size size) {
    constexpr float kMargin = 10;
    constexpr float kBasicMargin = 18;
    VQ_CHECK(highlight.children().size() == 1, "a highlight is a single frame");
    // The margin counts on both sides: around 100 x 140 the frame becomes 136 x 176 in the basic
    // flavours and 120 x 160 in the others.
    const float margins = 2 * (isBasic() ? kBasicMargin : kMargin);
    if (const auto frame = highlight.children().front().as<NineSlice>()) {
        frame->setSize({size.width + margins, size.height + margins});
    }
}

void VQPokerCardView::AutoHint(bool on) {
    constexpr float kRiseSeconds = 0.5f;
    constexpr float kFallSeconds = 0.3f;
    // A layout may lack this light; the hint then does nothing.
    Node* light = m_cardNode->GetNodeHelper().TryGetVar("HintLight");
    if (!light) return;
    // Stopped in both cases: when switching on, so that a second call does not add another pulse,
    // and when switching off, so that the endless one ends.
    light->stopAllActions();
    light->setVisible(on);
    if (on) light->run(act::forever(act::sequence({act::fadeIn(kRiseSeconds), act::fadeOut(kFallSeconds)})));
}
