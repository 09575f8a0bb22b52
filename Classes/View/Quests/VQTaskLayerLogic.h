// Lets the rows of the quest list reach it without owning it.
#pragma once

#include "Classes/View/Quests/VQTaskLayer.h"

class VQTaskLayerLogic {
public:
    explicit VQTaskLayerLogic(VQTaskLayer& layer) : m_layer(layer) {}

    void ClaimTask(int id) { m_layer.ClaimTask(id); }

private:
    VQTaskLayer& m_layer;
};
