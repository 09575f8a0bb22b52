/*
 * Shows the rules and, where labels are translated, builds their text from the string table.
 * AfterCreate empties the text node and registers it for custom translation; CustomTranslate then
 * has InitHelpTxt lay out the sections in the given language. The text is stacked downwards from 0
 * on a page of its own, which is finally raised by its height to fill the node.
 */
#include "Classes/View/Dialogs/VQHelpLayer.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "Classes/View/Widgets/VQFixWidthLabel.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

struct Section {
    const char* title;
    const char* text;
};

constexpr Section kSections[] = {
    {"TID_UI_ABOUT SOLITAIRE", "TID_UI_ABOUT SOLITAIRE TEXT"},
    {"TID_UI_THE OBJECT", "TID_UI_THE OBJECT TEXT"},
    {"TID_UI_DRAW 1 AND DRAW 3", "TID_UI_DRAW 1 AND DRAW 3 TEXT"},
    {"TID_UI_HOW TO PLAY:", "TID_UI_HOW TO PLAY TEXT"},
    {"TID_UI_STANDARD SCORE RULES", "TID_UI_STANDARD SCORE RULES TEXT"},
    {"TID_UI_VEGAS SCORE RULES", "TID_UI_VEGAS SCORE RULES TEXT"},
};

// In the text node's units, which are half points.
constexpr int kIndent = 20;
constexpr int kGapBelowTitle = 20;
constexpr int kGapAboveParagraph = 15;
constexpr int kGapBetweenSections = 50;

// Hangs the text below `top`, between `left` and `right`, and returns its lower edge.
int AddText(Node& page, const char* layout, const std::string& text, int left, int right, int top) {
    const auto label = LayoutReader::read(layout, Director::instance().visibleSize()).as<VQFixWidthLabel>();
    VQ_CHECK(label, "failed to load ccb!");
    label->setString(text, right - left);
    const int bottom = top - static_cast<int>(label->size().height);
    label->setPosition({static_cast<float>(left), static_cast<float>(bottom)});
    page.addChild(label);
    return bottom;
}

// Called before the base class is constructed, so it may depend on the flavour alone and not on
// the dialog.
unsigned FlavourTraits() {
    unsigned traits = VQCCBDialog::kPortraitBanner;
    if (!isGameVersionBasic()) traits |= VQCCBDialog::kRemoveOnDisappear;
    if (isBasic()) traits |= VQCCBDialog::kLandscapeBanner;
    return traits;
}

}  // namespace

VQHelpLayer::VQHelpLayer() : VQCCBDialog(FlavourTraits()) {}

void VQHelpLayer::Bind(VQBindings& bind) {
    bind.Optional("m_pTextNode", m_pTextNode);
    bind.Optional("m_pLobbyRules", m_pLobbyRules);
    bind.Optional("m_pClassicRules", m_pClassicRules);
    bind.Optional("m_pHowToTitle", m_pHowToTitle);
    bind.Tap("Done", &VQHelpLayer::TapDone);
    bind.BackKey(&VQHelpLayer::TapDone);
}

void VQHelpLayer::AfterCreate() {
    if (m_pLobbyRules) m_pLobbyRules->setVisible(!isGameVersionFairClassic());
    if (m_pClassicRules) m_pClassicRules->setVisible(isGameVersionFairClassic());
    // Leaves the layout's own text in place.
    if (!m_pTextNode || !VQVersionConfig::s_config.translateLabels) return;
    // The layout's own text is about to be replaced, and must not be looked up in the string table.
    m_pTextNode->removeAllChildren();
    RegisterCustomTranslate(m_pTextNode.get());
    if (m_pHowToTitle) SetLocalString(m_pHowToTitle.get(), "TID_UI_HOW TO PLAY:");
}

bool VQHelpLayer::CustomTranslate(Node* node, const std::string& language) {
    // Other nodes are not handled here.
    if (node != m_pTextNode.get()) return false;
    InitHelpTxt(language);
    return true;
}

void VQHelpLayer::InitHelpTxt(const std::string& language) {
    // Each call replaces the page of the one before. The width is kept, and only the height
    // follows the text.
    m_pTextNode->removeAllChildren();
    const float width = m_pTextNode->size().width;
    const int right = static_cast<int>(width);
    const auto page = make<Node>();

    int y = 0;
    for (const Section& section : kSections) {
        // With a title 40 high and one paragraph 100 high, y goes from 0 to -40, then -60 below
        // the title; the paragraph hangs from -75 and ends at -175. The next section starts at
        // -225.
        if (&section != kSections) y -= kGapBetweenSections;
        y = AddText(*page, "HelpTextTitle.ccbi", GetTranslatedString(language, section.title), 0, right, y);
        y -= kGapBelowTitle;
        // Each line of the string becomes a label of its own, so that the gap between paragraphs
        // can differ from the line spacing.
        for (const std::string& paragraph : SplitString(GetTranslatedString(language, section.text), '\n')) {
            y = AddText(*page, "HelpTextContent.ccbi", paragraph, kIndent, right, y - kGapAboveParagraph);
        }
    }

    // y is negative here: a y of -175 gives a page raised by 175, with its top at the node's upper
    // edge and its last line at 0.
    const auto height = static_cast<float>(-y);
    page->setY(height);
    m_pTextNode->addChild(page);
    m_pTextNode->setSize({width, height});
    // The place that the reader had reached means nothing in a text of another length.
    if (auto* view = dynamic_cast<ScrollView*>(m_pTextNode->parent()))
        view->setContentOffset(view->minContainerOffset());
}

void VQHelpLayer::TapDone() {
    // A layout without a disappear timeline is closed and detached directly.
    if (HasCCBAnimation(this, kDisappear)) return Close();
    CloseDialog(this);
    detach();
}
