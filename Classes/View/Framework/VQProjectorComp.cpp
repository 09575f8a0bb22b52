/*
 * Turns angle, axis, pivot and depth into one perspective matrix; a setter stores its value,
 * rebuilds the matrix and hands it to the owner at once, so setters may come in any order.
 */
#include "Classes/View/Framework/VQProjectorComp.h"

#include "Classes/BrushCore/Runtime/VQGeometry.h"
#include "engine/scene/Director.h"

VQProjectorComp::VQProjectorComp(engine::Node& owner)
    : m_owner(owner), m_pivot(engine::Director::instance().visibleSize().center()) {}

void VQProjectorComp::SetAngle(float angle) {
    m_angle = angle;
    UpdateMatrix();
}

void VQProjectorComp::SetVerticalAxis(bool vertical) {
    m_verticalAxis = vertical;
    UpdateMatrix();
}

void VQProjectorComp::SetPivot(engine::Vec2 pivot) {
    m_pivot = pivot;
    UpdateMatrix();
}

void VQProjectorComp::SetDepth(float depth) {
    m_depth = depth;
    UpdateMatrix();
}

void VQProjectorComp::UpdateMatrix() {
    VQMatrix4 matrix;
    (m_verticalAxis ? GenProjYMatrix : GenProjXMatrix)(matrix, m_pivot, m_depth, m_angle);
    m_matrix = engine::Transform::fromMatrix4(matrix.data());
    OnTransform();
}

void VQProjectorComp::OnTransform() {
    // An angle of exactly 0 removes the owner's projection, while m_matrix is still rebuilt for
    // ConvertPoint.
    m_owner.setProjection(m_angle == 0 ? std::nullopt : std::optional(m_matrix));
}
