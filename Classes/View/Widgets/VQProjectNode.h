// A node drawn in perspective; VQProjectRotate turns it.
#pragma once

#include "Classes/View/Framework/VQProjectorComp.h"

class VQProjectNode : public engine::Node {
public:
    VQProjectorComp& GetProjector() { return m_projector; }

private:
    VQProjectorComp m_projector{*this};
};
