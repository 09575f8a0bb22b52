/*
 * Draws the sprite's image multiplied by the alpha of a sibling. Entering the scene picks that
 * sibling and makes a render texture of its size; each draw renders the sibling into the texture
 * afresh, maps the sprite's corners into it and hands both to the mask program.
 */
#include "Classes/View/Widgets/VQMaskSprite.h"

#include <utility>

#include "engine/graphics/Renderer.h"
#include "libKelSDK/core/KelLog.h"

using namespace engine;

namespace {

// Picture and mask have coordinates of their own, because the two nodes may differ in place, size
// and rotation.
constexpr const char* kVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec2 a_texCoordTarget;
varying mediump vec2 v_texCoordBase;
varying mediump vec2 v_texCoord;

void main() {
    gl_Position = u_matrix * a_position;
    v_texCoordBase = a_texCoord;
    v_texCoord = a_texCoordTarget;
}
)";

// The mask's alpha scales all four channels: at 0.5, a picture colour of (0.8, 0.4, 0.2, 1)
// becomes (0.4, 0.2, 0.1, 0.5).
constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_textureBase;
varying mediump vec2 v_texCoordBase;
varying mediump vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_textureBase, v_texCoordBase) * texture2D(u_texture, v_texCoord).a;
}
)";

}  // namespace

void VQMaskProgram::Rebuild() {
    const bool linked =
        Link(compile(kVertexSource, kFragmentSource),
             {{"a_position", kPosition}, {"a_texCoord", kTexCoord}, {"a_texCoordTarget", kSecondTexCoord}});
    if (!linked) return;
    // Uniforms are set on the program in use, so this must come first. The numbers below are
    // texture units, not texture names.
    use();
    setUniform(uniform("u_textureBase"), 0);
    setUniform(uniform("u_texture"), 1);
}

VQMaskSprite::VQMaskSprite() {
    KelLog("VQMaskSprite::init begin");
    m_program = VQCustomShaderManager::GetInstance()->GetProgramByType<VQMaskProgram>();
    if (!m_program->isUsable()) KelLog(KEL_LOG_ERROR, "%s, Failed to create GL Porgram", __func__);
    KelLog("VQMaskSprite::init end");
}

void VQMaskSprite::onEnterFinished() {
    // Cleared first, so that a sprite that enters again without a fitting sibling doesn't keep its
    // former mask.
    m_mask = nullptr;
    for (const Handle<Node>& sibling : parent()->children()) {
        if (sibling.get() == this || sibling->size().width <= 0 || sibling->size().height <= 0) continue;
        m_mask = sibling;
        m_maskTexture = make<RenderTexture>(sibling->size());
        return;
    }
}

// Where this sprite's corners lie in the mask, as fractions of its size.
Quad::Corners VQMaskSprite::MaskCoordinates() const {
    // Both nodes have the same parent, so its space links them: sprite to parent, then parent to
    // mask.
    const Transform toMask = m_mask->toParentTransform().inverse() * toParentTransform();
    Quad::Corners corners = Quad::cornersOf(bounds());
    for (Vec2& corner : corners) {
        // In a mask 200 wide, a corner at x = 50 becomes 0.25. Corners beyond the mask fall
        // outside 0 to 1.
        corner = toMask.apply(corner).scaled({1 / m_mask->size().width, 1 / m_mask->size().height});
    }
    return corners;
}

void VQMaskSprite::draw(Renderer& renderer, const DrawState& state) {
    // A mask scaled to nothing hides everything.
    if (!image() || !m_mask || m_mask->boundsInParent().area() <= 0) return;
    if (!m_program->isUsable()) {
        // Drawing recurs with the frames, so the flag keeps this error from filling the log.
        if (!std::exchange(m_toldOfProgram, true)) KelLog(KEL_LOG_ERROR, "No shader program set for this node");
        return;
    }
    if (!m_maskTexture->render(*m_mask)) return;
    renderer.drawWith(*m_program, quad(renderer, state), m_maskTexture->region().glName, MaskCoordinates());
}
