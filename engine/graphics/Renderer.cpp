/*
 * Draws the scene through OpenGL ES, gathering quads of one texture into batches. drawFrame() may
 * first walk the scene, or just its changed nodes, without drawing, so that textures can be
 * painted beforehand and the changed area be found; then it walks to draw. draw() queues quads
 * until the texture or the pass changes or the queue is full, and flush() submits them. Clips and
 * render targets are passes: runPass() swaps m_pass, applies it to GL and puts the outer one back,
 * so they nest. Methods that deal in pixels read m_pass, which is set up for the length of a walk.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/graphics/TextureStore.h"
#include "engine/platform/Surface.h"

namespace engine {
namespace {

// Four vertices a quad make 8192, well within the 16 bits of an index.
constexpr std::size_t kMostQuads = 2048;
// Edges that filtering softens reach into the next pixel; the rest is for rounding.
constexpr float kChangeMarginPixels = 2;
// Past this share of the screen, drawing everything costs about the same, and brings every node's area up to date.
constexpr float kMostChangedShare = 0.9f;

constexpr char kVertexShader[] = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_matrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr char kFragmentShader[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
#ifdef ALPHA_TEST
    if (texel.a <= u_threshold) discard;
#endif
    gl_FragColor = texel * v_color;
})";

int g_contextId = 0;

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// Calls glViewport or glScissor with `rect` rounded to pixels.
template <class Call>
void withPixels(const Rect& rect, Call call) {
    // Edges are rounded, not the size, so rectangles that share an edge at 10.5 both put it at 11,
    // without gap or overlap.
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint x = pixel(rect.left()), y = pixel(rect.bottom());
    call(x, y, pixel(rect.right()) - x, pixel(rect.top()) - y);
}

void feed(Program::Attribute index, GLint count, GLenum type, GLsizei stride, const void* first) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a colour's 255 reaches the shader as 1.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, stride, first);
}

}  // namespace

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() : m_white(make<Texture>([](Bitmap& canvas) { canvas.reset(2, 2, {255, 255, 255, 255}); })) {
    for (std::size_t first = 0; first < kMostQuads * 4; first += 4) {
        // Two triangles share the edge between corners 1 and 2; the second quad has 4, 5, 6, 6, 5,
        // 7.
        for (const int corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(static_cast<GLushort>(first + corner));
    }
}

Renderer::~Renderer() {
    // The process is ending, and the context has gone before it.
    ++g_contextId;
}

int Renderer::contextId() {
    return g_contextId;
}

void Renderer::contextCreated() {
    // Raised first, so that batchProgram() below finds the old program unusable and builds it
    // anew.
    ++g_contextId;
    m_surface = nullptr;
    TextureStore::instance().forgetAll();
    // Every first frame needs it, and the game's start meanwhile waits for its fonts.
    batchProgram(false);
}

// A clear quad on one pixel, with a texture made as every other is, in the state of a whole frame's first draw.
void Renderer::readyFirstDraw() {
    const Color clear{0, 0, 0, 0};
    const unsigned texture = TextureStore::createGlTexture(1, 1, &clear);
    const Pass outer = std::exchange(m_pass, Pass{{0, Rect{{}, {1, 1}}, Size{1, 1}}});
    applyPass();
    const std::array<Vertex, 4> corners{Vertex{0, 1, 0, 1, {0, 0}, clear}, Vertex{0, 0, 0, 1, {0, 1}, clear},
                                        Vertex{1, 1, 0, 1, {1, 0}, clear}, Vertex{1, 0, 0, 1, {1, 1}, clear}};
    glBindTexture(GL_TEXTURE_2D, texture);
    submit(useBatchProgram(), corners.data(), 1);
    // Only the record is put back, not the GL state; the next runPass() applies its own.
    m_pass = outer;
    glDeleteTextures(1, &texture);
    m_statistics = {};
}

void Renderer::drawFrame(Node* root, Rect viewport, Size visibleSize, const Changes* changes) {
    m_statistics = {};
    m_wantsAnotherFrame = false;
    TextureStore& store = TextureStore::instance();
    store.beginFrame(viewport.size.width / visibleSize.width);
    Pass frame{{0, viewport, visibleSize}};
    // What the frame will need and GL does not hold yet is painted all at once, before drawing.
    store.gather();
    // surfaceKeepsPixels() comes first because it also records the surface, which must happen in
    // frames without `changes` too.
    if (surfaceKeepsPixels() && changes) {
        frame.scissor = changedArea(*changes, frame);  // what has not changed was drawn before
    } else if (root) {
        measure(frame, [&] { root->render(*this, {}); });
    }
    store.paintGathered();
    m_tracking = m_statistics.whole = !frame.scissor;
    runPass(frame, [&] {
        // GL clears within the scissor, so pixels outside the changed area stay.
        clear(1);
        if (root) root->render(*this, {});
    });
    m_tracking = false;
    if (!frame.scissor) store.endWholeFrame();
}

// What a new surface holds is unknown, so its first frame draws everything.
bool Renderer::surfaceKeepsPixels() {
    const void* surface = surface::current();
    if (std::exchange(m_surface, surface) == surface) return m_keepsPixels;
    m_keepsPixels = surface && surface::keepPixels();
    return false;
}

// Joins where the nodes were with where they are now, so that what they leave is drawn over too.
// nullopt stands for the whole screen, an empty rectangle for nothing to draw.
std::optional<Rect> Renderer::changedArea(const Changes& changes, const Pass& frame) {
    Rect area = changes.before;
    Vec2 margin;
    m_tracking = true;
    measure(frame, [&] {
        // Worked out during the walk, since pixelsPerPoint() reads m_pass, which measure() resets
        // afterwards. At 2 pixels a point the margin is 1 point.
        margin = Vec2{1, 1} * (kChangeMarginPixels / pixelsPerPoint().x);
        for (Node* node : changes.nodes) area = area.joined(node->measureInScene(*this));
    });
    m_tracking = false;

    const Rect screen{{}, frame.target.size};
    if (area.area() <= 0) return Rect{};
    area = Rect::between(area.origin - margin, Vec2{area.right(), area.top()} + margin).intersection(screen);
    if (area.area() >= kMostChangedShare * screen.area()) return std::nullopt;
    return area;
}

void Renderer::measure(const Pass& frame, const Drawing& walk) {
    m_pass = frame;
    m_measuring = true;
    walk();
    m_measuring = false;
    m_pass = {};
}

void Renderer::cover(const std::array<Vertex, 4>& vertices) {
    Rect area{{vertices[0].x / vertices[0].w, vertices[0].y / vertices[0].w}, {}};
    for (const Vertex& vertex : vertices) {
        // A corner behind the eye can land anywhere.
        if (!(vertex.w > 0)) {
            m_covered = Rect{{}, m_pass.target.size};
            return;
        }
        area = area.united({{vertex.x / vertex.w, vertex.y / vertex.w}, {}});
    }
    m_covered = m_covered.joined(area);
}

void Renderer::drawInto(const Target& target, const Drawing& content) {
    // Left before the pass and its clearing, so that a walk that only measures does not touch the
    // target's picture.
    if (m_measuring) return;
    runPass({target}, [&] {
        clear(0);
        content();
    });
}

bool Renderer::canSee(const DrawState& state, const Rect& local) const {
    const Rect shown = m_pass.scissor.value_or(Rect{{}, m_pass.target.size});
    // While a stencil is marked, colours are masked out and a transparent shape still counts.
    return (state.color.a > 0 || m_pass.stencilChange != 0) && state.transform.apply(local).intersects(shown);
}

void Renderer::draw(const Quad& quad) {
    // Vertices for another framebuffer are in that target's space and say nothing of the screen.
    if (m_tracking && m_pass.target.framebuffer == 0) cover(quad.vertices);
    if (m_measuring) return;
    // Textures A, A, B, A make three draw calls. flush() binds m_texture, so it must run before
    // that changes.
    if (quad.texture != m_texture || m_vertices.size() == kMostQuads * 4) flush();
    m_texture = quad.texture;
    m_vertices.insert(m_vertices.end(), quad.vertices.begin(), quad.vertices.end());
}

void Renderer::drawWith(Program& program, const Quad& quad, unsigned second, const Quad::Corners& secondCoords) {
    if (!program.isUsable()) return;
    if (m_tracking && m_pass.target.framebuffer == 0) cover(quad.vertices);
    if (m_measuring) return;
    // Queued quads lie beneath this one and must be drawn first.
    flush();
    program.use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, second);
    // Unit 0 is made active last, as flush() binds its texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, quad.texture);
    feed(Program::kSecondTexCoord, 2, GL_FLOAT, 0, secondCoords.data());
    submit(program, quad.vertices.data(), 1);
    // Left enabled, it would have later draws read `secondCoords` after its life has ended.
    glDisableVertexAttribArray(Program::kSecondTexCoord);
    // The game's own programs are where a mistake is likely.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        std::fprintf(stderr, "OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, __func__, __LINE__);
    }
}

void Renderer::clipToRect(const Rect& world, const Drawing& content) {
    Pass clipped = m_pass;
    // Cut to the outer scissor, so nested clips can only narrow.
    clipped.scissor = world.intersection(m_pass.scissor.value_or(Rect{{}, m_pass.target.size}));
    if (clipped.scissor->area() > 0) runPass(clipped, content);
}

// The stencil buffer counts the clips that a pixel is inside of, so each clip raises it first and lowers it after.
void Renderer::clipToStencil(const Drawing& stencil, float threshold, const Drawing& content) {
    Pass marking = m_pass;
    marking.stencilChange = GL_INCR;
    // A threshold of 0.5 marks where alpha is above 0.5. One of 1 or more turns the test off, and
    // whole quads mark.
    marking.alphaThreshold = threshold < 1 ? threshold : -1;
    // Only pixels at the present depth are raised. Inside one clip that is from 1 to 2, and a
    // second quad over the same pixel then fails the test, so overlaps count once.
    runPass(marking, stencil);

    Pass inside = m_pass;
    ++inside.stencilDepth;
    runPass(inside, content);

    // Lowering looks for the raised value, so `stencil` must draw the same shapes both times for
    // the count to return to the outer depth.
    marking.stencilDepth = inside.stencilDepth;
    marking.stencilChange = GL_DECR;
    runPass(marking, stencil);
}

Vec2 Renderer::pixelsPerPoint() const {
    const Target& target = m_pass.target;
    return {target.viewport.size.width / target.size.width, target.viewport.size.height / target.size.height};
}

float Renderer::pixelScale(const Transform& toWorld) const {
    // The derivative at the origin, which under perspective is not simply the matrix's columns.
    const auto& m = toWorld.m;
    // By the quotient rule, an axis changes x by (m[0][c] * w - m[0][2] * m[2][c]) / (w * w). A
    // flat transform that enlarges 3 times, at 2 pixels a point, gives 6. The longer axis counts.
    const float w = m[2][2];
    const auto axis = [&](int c) { return Vec2{m[0][c] * w - m[0][2] * m[2][c], m[1][c] * w - m[1][2] * m[2][c]}; };
    return std::sqrt(std::max(axis(0).lengthSquared(), axis(1).lengthSquared())) / (w * w) * pixelsPerPoint().x;
}

Transform Renderer::snapped(const Transform& toWorld, Vec2 local) const {
    const Vec2 density = pixelsPerPoint();
    // At 2 pixels a point, a point at x = 5.2 lies at pixel 10.4, so the transform shifts by -0.2
    // points.
    const Vec2 pixel = toWorld.apply(local).scaled(density);
    const Vec2 shift{(std::round(pixel.x) - pixel.x) / density.x, (std::round(pixel.y) - pixel.y) / density.y};
    return Transform::translation(shift) * toWorld;
}

void Renderer::runPass(const Pass& pass, const Drawing& content) {
    if (m_measuring) {
        // The pass is still swapped, because canSee() and pixelsPerPoint() depend on it, but GL is
        // not touched.
        const Pass outer = std::exchange(m_pass, pass);
        content();
        m_pass = outer;
        return;
    }
    // What is queued belongs to the outer pass and needs its GL state; the flush after content()
    // serves the inner one likewise.
    flush();
    const Pass outer = std::exchange(m_pass, pass);
    applyPass();
    content();
    flush();
    m_pass = outer;
    applyPass();
}

void Renderer::applyPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_pass.target.framebuffer);
    withPixels(m_pass.target.viewport, glViewport);
    glEnable(GL_BLEND);
    // For premultiplied colours. An alpha of 0 adds, so both values of Blend share this state and
    // can share a batch.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    setEnabled(GL_SCISSOR_TEST, m_pass.scissor.has_value());
    if (m_pass.scissor) {
        // The scissor is in the target's points and glScissor wants window pixels, so it is scaled
        // first and then moved by the viewport's origin.
        const Transform toPixels =
            Transform::translation(m_pass.target.viewport.origin) * Transform::scaling(pixelsPerPoint());
        withPixels(toPixels.apply(*m_pass.scissor), glScissor);
    }

    const bool marking = m_pass.stencilChange != 0;
    setEnabled(GL_STENCIL_TEST, marking || m_pass.stencilDepth > 0);
    // Lets through pixels whose count equals the depth, those inside all the clips around the
    // content.
    glStencilFunc(GL_EQUAL, m_pass.stencilDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, marking ? m_pass.stencilChange : GL_KEEP);
    glColorMask(!marking, !marking, !marking, !marking);
}

void Renderer::clear(float alpha) {
    glClearColor(0, 0, 0, alpha);
    // Clearing depth too, unused as it is, spares GL from picking the stencil out of the buffer that they share.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::flush() {
    if (m_vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    submit(useBatchProgram(), m_vertices.data(), m_vertices.size() / 4);
    m_vertices.clear();
}

Program& Renderer::batchProgram(bool alphaTest) {
    Program& program = alphaTest ? m_alphaTestProgram : m_plainProgram;
    // Built on first need, and again after the context was lost.
    if (program.isUsable()) return program;
    // The shader's text begins with a line break, which ends the #define.
    program.compile(kVertexShader, std::string(alphaTest ? "#define ALPHA_TEST" : "") + kFragmentShader);
    program.bindAttribute("a_position", Program::kPosition);
    program.bindAttribute("a_color", Program::kColor);
    program.bindAttribute("a_texCoord", Program::kTexCoord);
    program.link();
    return program;
}

Program& Renderer::useBatchProgram() {
    const bool alphaTest = m_pass.alphaThreshold >= 0;
    Program& program = batchProgram(alphaTest);
    program.use();
    if (alphaTest) glUniform1f(program.uniform("u_threshold"), m_pass.alphaThreshold);
    return program;
}

void Renderer::submit(Program& program, const Vertex* vertices, std::size_t quads) {
    const Size size = m_pass.target.size;
    // Column by column, as GL expects. x from 0 to the width goes to -1 to 1, and the -1 is
    // multiplied by w, so it holds under perspective too.
    const float toClipSpace[16] = {2 / size.width, 0, 0, 0, 0, 2 / size.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    program.setMatrix(toClipSpace);
    // GL reads this memory during glDrawElements(), so the vertices must live until then.
    feed(Program::kPosition, 4, GL_FLOAT, sizeof(Vertex), &vertices->x);
    feed(Program::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices->color);
    feed(Program::kTexCoord, 2, GL_FLOAT, sizeof(Vertex), &vertices->texCoord);
    // m_indices reaches as far as kMostQuads quads, hence the limit in draw().
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, m_indices.data());

    ++m_statistics.drawCalls;
    m_statistics.quads += static_cast<int>(quads);
}

}  // namespace engine
