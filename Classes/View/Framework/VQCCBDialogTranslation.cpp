// The translation of a dialog's labels.

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Widgets/VQFixWidthLabel.h"
#include "engine/graphics/TextLayout.h"
#include "libKelSDK/core/KelLog.h"

using engine::Node;

namespace {

constexpr const char* kCustomTextId = "custom_translate_node";

// While this switch is off, RegisterLabelRecursive(), both forms of SetLocalString() and
// TranslateDialog() return at once, and labels keep the text of the layout.
bool IsTranslating() {
    return VQVersionConfig::s_config.translateLabels;
}

// Only the languages that are written with Chinese characters need telling apart.
const char* LanguageTag(const std::string& language) {
    if (language == "Chs") return "zh-cn";
    if (language == "Cht") return "zh-tw";
    return language == "Jp" ? "ja" : "en";
}

// Null for a node that is no label.
const engine::TextNode* TextOf(Node* node) {
    if (const auto* wrapper = dynamic_cast<VQFixWidthLabel*>(node)) return wrapper->GetLabel();
    return dynamic_cast<engine::TextNode*>(UnwrapLabel(node));
}

}  // namespace

// A VQLabel shares the entry of the label that it wraps.
VQCCBDialog::Translation& VQCCBDialog::TranslationOf(Node* node) {
    node = UnwrapLabel(node);
    Translation& translation = m_translations[node];
    // The entry may be new, or left by a node that had this address before.
    if (!translation.node.get()) translation = {node};
    return translation;
}

// Walks down the tree and leaves a branch as soon as RegisterLabelText() answers false, so
// whatever lies below a translated or excluded label is not registered.
void VQCCBDialog::RegisterLabelRecursive(Node* node) {
    if (!IsTranslating() || !node || !RegisterLabelText(node)) return;
    for (const auto& child : node->children()) RegisterLabelRecursive(child.get());
}

// Answers whether the children are still to be searched: true for a node without text or a label
// whose text yields no id, false once the label has an id or is marked as untranslated.
bool VQCCBDialog::RegisterLabelText(Node* node) {
    const engine::TextNode* label = TextOf(node);
    if (!label) return true;
    // A wrapper and the text inside it can each carry the tag, so both are asked.
    if (node->tag() == kUntranslatedTag || label->tag() == kUntranslatedTag) return false;
    // A label that was given an id shows a translation already, from which no id can be made.
    if (!TranslationOf(node).textId.empty()) return false;

    const std::string textId = GetStringTID(label->text());
    if (!textId.empty()) RegisterLabelText(node, textId);
    return textId.empty();
}

// Sets only the id. Parameters stored earlier stay in the entry, which SetLocalString() with
// parameters relies on when it registers the id a second time.
void VQCCBDialog::RegisterLabelText(Node* label, const std::string& textId) {
    if (!TextOf(label)) return;
    TranslationOf(label).textId = textId;
    RegisterFixSizeLable(label);
}

void VQCCBDialog::RegisterLabelText(Node* label, const std::string& textId, const TextParameters& parameters) {
    if (!TextOf(label)) return;
    RegisterLabelText(label, textId);
    TranslationOf(label).parameters = parameters;
}

void VQCCBDialog::RegisterFixSizeLable(Node* label) {
    label = UnwrapLabel(label);
    Translation& translation = TranslationOf(label);
    // The room is that of the layout's text, not of an earlier translation.
    if (label->tag() != kFixedSizeTag || translation.maxWidth) return;
    translation.scale = label->scale().x;
    // The width after scaling: a text 200 wide at scale 0.5 gets 100 as its limit.
    translation.maxWidth = label->size().width * translation.scale;
    // The size may be cleared only after it has been measured above, or the limit would be lost.
    if (auto* text = dynamic_cast<engine::TextNode*>(label)) text->setSize({});
}

// Takes any node, not only a label. TranslateDialog() recognises the id and hands the node to
// CustomTranslate() instead of looking up a text.
void VQCCBDialog::RegisterCustomTranslate(Node* node) {
    TranslationOf(node).textId = kCustomTextId;
}

void VQCCBDialog::SetLocalString(Node* label, const std::string& textId) {
    if (!IsTranslating()) return;
    RegisterLabelText(label, textId);
    TranslateLable(label, VQGameRuntime::GetInstance()->GetSetting()->GetLanguage());
}

void VQCCBDialog::SetLocalString(Node* label, const std::string& textId, const TextParameters& parameters) {
    if (!IsTranslating()) return;
    RegisterLabelText(label, textId, parameters);
    SetLocalString(label, textId);
}

void VQCCBDialog::TranslateDialog(const std::string& language) {
    if (!IsTranslating()) return;
    engine::TextLayout::setLanguage(LanguageTag(language));
    // Loops over a copy, because erasing the current entry would break a walk over m_translations
    // itself.
    for (const auto& [address, translation] : std::map(m_translations)) {
        Node* node = translation.node.get();
        if (!node) {
            m_translations.erase(address);
        } else if (translation.textId == kCustomTextId) {
            CustomTranslate(node, language);
        } else {
            TranslateLable(node, language);
        }
    }
}

void VQCCBDialog::TranslateLable(Node* label, const std::string& language) {
    const Translation& translation = TranslationOf(label);
    // A label whose text gave no id has an entry too, and keeps the text it shows.
    if (translation.textId.empty()) return;

    const std::string text = translation.parameters
                                 ? GetTranslatedString(language, translation.textId, *translation.parameters)
                                 : GetTranslatedString(language, translation.textId);
    if (text.empty()) {
        // Without a translation the label keeps its former text.
        KelLog("Missing TID : %s", translation.textId.c_str());
    } else if (translation.maxWidth) {
        // Goes back to the layout's scale first, so that the fitting does not build on a scale
        // left by the previous text.
        label->setScale(translation.scale);
        SetLabelTxtFixSize(label, text, static_cast<int>(*translation.maxWidth));
    } else {
        SetLabelTxt(label, text);
    }
}
