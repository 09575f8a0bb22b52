// One of the home screen's two carousels, with its arrows and its row of dots.
#pragma once

#include "Classes/View/Framework/VQBindings.h"
#include "Classes/View/Widgets/VQStepScrollNode.h"

struct VQThemeCarousel {
    // `kind` is "Vegas" or "Classic": the members are m_pVegasThemes, m_pVegasLeft and so on.
    void Bind(VQBindings& bind, const std::string& kind);
    // Once it is filled. Places count in the themes' own order, which a landscape carousel holds in reverse.
    void Show(int place, bool landscape);
    int GetPlace() const { return Mirror(themes->GetIndex()); }
    engine::Node* GetTile(int place) const { return themes->GetPage(Mirror(place)); }
    void UpdateControls();

    engine::Handle<VQStepScrollNode> themes;
    engine::Handle<engine::Button> left;
    engine::Handle<engine::Button> right;
    std::array<engine::Handle<engine::Button>, 2> helpers;  // the margins around the arrows, which turn it as well

private:
    int Mirror(int index) const { return m_reversed ? themes->GetCount() - index - 1 : index; }
    void AddDots();

    engine::Handle<engine::Node> m_dots;
    bool m_reversed = false;
};
