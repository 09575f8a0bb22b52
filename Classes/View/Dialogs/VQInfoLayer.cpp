/*
 * Shows the package version and three buttons that explain themselves before they act. Their
 * handlers ask ClickUnlessTip first and go on only when it has opened no tip.
 */
#include "Classes/View/Dialogs/VQInfoLayer.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/View/Dialogs/VQHelpTextLayer.h"
#include "engine/base/Settings.h"
#include "libKelSDK/core/KelString.h"

using engine::Button;

namespace {

// False when the press only opened the button's tip.
bool ClickUnlessTip(const char* tipKey, Button& sender) {
    // Show opens a tip once per key and saves that in the settings, so the next press gets null
    // and goes through. A key without a text goes through on the first press.
    if (VQHelpTextLayer::Show(tipKey, sender)) return false;
    VQCCBDialog::OnButtonClick(&sender);
    return true;
}

}  // namespace

void VQInfoLayer::Bind(VQBindings& bind) {
    bind.Member("LabelVersion", m_version);
    // Silent, as ClickUnlessTip calls OnButtonClick itself, and only when no tip opens.
    bind.Tap("onMoreGames", &VQInfoLayer::onMoreGames).Silent();
    bind.Tap("onReview", &VQInfoLayer::onReview).Silent();
    bind.Tap("onContactUs", &VQInfoLayer::onContactUs).Silent();
    bind.Tap("TapDone", &VQInfoLayer::TapDone);
    bind.BackKey(&VQInfoLayer::TapDone);
}

void VQInfoLayer::AfterCreate() {
    m_version->setText(FormatStr("V%s", VQPlatformUtil::GetPackageVersion().c_str()));
}

void VQInfoLayer::onMoreGames(Button& sender) {
    if (ClickUnlessTip("info.moregames", sender)) VQPlatformUtil::OpenUrl(engine::setting("MORE_GAMES_URL"));
}

void VQInfoLayer::onReview(Button& sender) {
    if (ClickUnlessTip("info.rate", sender)) VQPlatformUtil::RateApp();
}

void VQInfoLayer::onContactUs(Button& sender) {
    if (ClickUnlessTip("info.contact", sender)) VQGameRuntime::GetInstance()->ContactUS("");
}

void VQInfoLayer::TapDone() {
    CloseDialog(this);
    detach();
}
