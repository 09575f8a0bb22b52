// Draws the scene graph with OpenGL ES 2.0.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/Program.h"
#include "engine/graphics/Quad.h"

namespace engine {

// Consecutive quads of one GL texture become one draw call, and all small pictures and text share one. Where the
// surface keeps its pixels, a frame draws again only the area that its changes cover.
class Renderer {
public:
    using Drawing = std::function<void()>;

    // What has changed since the last frame: the area that those nodes covered then, and the nodes themselves.
    struct Changes {
        Rect before;
        std::vector<Node*> nodes;
    };

    // Where drawing goes: the area from (0, 0) to `size` fills `viewport`.
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;
        Size size;
    };

    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        bool whole = true;  // false when the frame drew only where something had changed
    };

    static Renderer& instance();

    // A fresh context is current: whatever an earlier one held is gone and must be made again.
    void contextCreated();
    // The driver readies its code for a way of drawing at the first draw that uses it, which in the first frame takes
    // longer than all the rest of the drawing. This draws that way once, leaving the surface as it was, so that the
    // driver can do it while the start waits for other things.
    void readyFirstDraw();
    // Changes with every context, so that the owner of a GL object can tell whether it still exists.
    static int contextId();

    // Clears the surface and draws `root`, if any, with world space (0, 0) to `visibleSize` filling `viewport`. Given
    // `changes`, it may draw only where they are; without, it draws everything.
    void drawFrame(Node* root, Rect viewport, Size visibleSize, const Changes* changes = nullptr);
    // Clears `target` to transparent and sends `content` there. May be called in the middle of a frame.
    void drawInto(const Target& target, const Drawing& content);
    const Statistics& lastFrame() const { return m_statistics; }
    bool wantsAnotherFrame() const { return m_wantsAnotherFrame; }

    // ---- For a node's draw()

    // False when `local` is clear, off the target or clipped away, so that its pixels need not even be loaded.
    bool canSee(const DrawState& state, const Rect& local) const;
    void draw(const Quad& quad);
    // Draws at once with `program`, its uniforms set. The quad's texture is on unit 0 and `second`, a GL name, on
    // unit 1; `secondCoords` feed Program::kSecondTexCoord.
    void drawWith(Program& program, const Quad& quad, unsigned second = 0, const Quad::Corners& secondCoords = {});
    // Plain white, for quads of one colour.
    const TextureRegion& white() { return m_white->region(); }

    // For a node that will look better next time although nothing changes.
    void askForAnotherFrame() { m_wantsAnotherFrame = true; }

    // True while the world space area that nodes cover is being found: that of a whole frame, or, before a frame that
    // draws only what changed, where the changed nodes are now. Nothing is drawn in the second case.
    bool tracksAreas() const { return m_tracking; }
    // Before a frame, while what it will draw is gone through, to find where it is or which textures to paint.
    bool isMeasuring() const { return m_measuring; }
    // In a frame that draws only where something changed, whether what covered `world` in the last frame is outside
    // it, and so need not be drawn again. Never while a whole frame is gone through, which is clipped only by nodes.
    bool isOutsideChanges(const Rect& world) const {
        return !m_tracking && !m_measuring && m_pass.target.framebuffer == 0 && m_pass.scissor &&
               !world.intersects(*m_pass.scissor);
    }
    // The area that `content` covers on the surface, while areas are tracked.
    template <class Content>
    Rect areaOf(const Content& content) {
        const Rect outside = std::exchange(m_covered, {});
        content();
        const Rect inside = m_covered;
        m_covered = outside.joined(inside);
        return inside;
    }

    // Shows `content` only inside a rectangle of world space. Clips of both kinds nest.
    void clipToRect(const Rect& world, const Drawing& content);
    // Shows `content` only where `stencil` draws an alpha above `threshold`; from 1 up, wherever it draws at all.
    void clipToStencil(const Drawing& stencil, float threshold, const Drawing& content);

    // How many pixels one unit of a node's space covers, along its longer axis.
    float pixelScale(const Transform& toWorld) const;
    // `toWorld` moved by less than a pixel so that `local` falls on a pixel's corner.
    Transform snapped(const Transform& toWorld, Vec2 local) const;

private:
    struct Pass {
        Target target;
        std::optional<Rect> scissor;  // in world space
        int stencilDepth = 0;
        unsigned stencilChange = 0;  // the GL operation while a stencil is being drawn
        float alphaThreshold = -1;
    };

    Renderer();
    ~Renderer();

    Vec2 pixelsPerPoint() const;
    bool surfaceKeepsPixels();
    // Where a frame that draws only `changes` must draw, or nothing when it might as well draw everything.
    std::optional<Rect> changedArea(const Changes& changes, const Pass& frame);
    // Goes through what `walk` would draw in `frame`, drawing nothing.
    void measure(const Pass& frame, const Drawing& walk);
    void cover(const std::array<Vertex, 4>& vertices);
    void runPass(const Pass& pass, const Drawing& content);
    void applyPass() const;
    static void clear(float alpha);
    void flush();
    Program& batchProgram(bool alphaTest);
    Program& useBatchProgram();
    void submit(Program& program, const Vertex* vertices, std::size_t quads);

    Pass m_pass;
    std::vector<Vertex> m_vertices;
    std::vector<unsigned short> m_indices;
    unsigned m_texture = 0;
    Handle<Texture> m_white;
    Program m_plainProgram;
    Program m_alphaTestProgram;
    Statistics m_statistics;
    bool m_wantsAnotherFrame = false;
    bool m_tracking = false;
    bool m_measuring = false;
    Rect m_covered;
    const void* m_surface = nullptr;
    bool m_keepsPixels = false;
};

}  // namespace engine
