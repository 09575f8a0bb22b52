// The dialog that describes one of the table's items and sells it for gold.
#pragma once

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/View/Framework/VQCCBDialog.h"

class VQUseItemLayer : public VQCCBDialog {
public:
    using Callback = std::function<void(bool used)>;

    VQUseItemLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner | kLandscapeBanner) {}

    // `callback` is called once, when the item is bought or declined.
    void InitUI(VQ_MERCHANDISE_TYPE item, Callback callback);

    void OnResumeTop() override { UpdateVideoOffer(); }
    void InitWithNewRootSize(engine::Size size) override;

private:
    void Bind(VQBindings& bind) override;
    void onEnter() override { CheckGemPosition(); }
    void CheckGemPosition();
    void displayIcon(const engine::Node* icon);
    void UpdateVideoOffer();

    void OnBuy();
    void onBuyGold();
    void onRewardedVideo();
    void OnClose() { PlayDisappearWithCallback(false); }
    void PlayDisappearWithCallback(bool used);

    VQ_MERCHANDISE_TYPE m_item = VQ_MERCHANDISE_NONE;
    Callback m_callback;
    std::array<engine::Handle<engine::Node>, VQ_MERCHANDISE_SHUFFLE_ALL> m_icons;  // by item, from 1
    engine::Handle<VQLabel> m_pItemName;
    engine::Handle<VQLabel> m_pItemDesc;
    engine::Handle<VQLabel> m_pItemPrice;
    engine::Handle<engine::Node> m_pGemNode;
    engine::Handle<engine::Node> m_pRewardedVideoIcon;
};
