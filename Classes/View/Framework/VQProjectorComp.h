// Draws a node turned in perspective about an axis that lies in the screen.
#pragma once

#include "engine/scene/Node.h"

class VQProjectorComp {
public:
    // At first: unturned, about the vertical axis through the screen's centre, seen from 240 points away.
    explicit VQProjectorComp(engine::Node& owner);

    // In radians.
    float GetAngle() const { return m_angle; }
    void SetAngle(float angle);
    void SetVerticalAxis(bool vertical);
    // In the space of the owner's parent.
    void SetPivot(engine::Vec2 pivot);
    void SetDepth(float depth);

    engine::Vec2 ConvertPoint(engine::Vec2 point) const { return m_matrix.apply(point); }

private:
    void UpdateMatrix();
    void OnTransform();

    engine::Node& m_owner;
    float m_angle = 0;
    bool m_verticalAxis = true;
    engine::Vec2 m_pivot;
    float m_depth = 240;
    engine::Transform m_matrix;
};
