#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/Renderer.h"

namespace engine {

Director& Director::instance() {
    static Director* const director = new Director;
    return *director;
}

void Director::setFrameSize(Size pixels) {
    m_frameSize = pixels;
    if (m_visibleSize == Size{}) m_visibleSize = pixels;
    requestDraw();
}

void Director::setDesignResolution(Size points, ResolutionPolicy policy) {
    if (m_frameSize.width > 0 && m_frameSize.height > 0) {
        const float shape = m_frameSize.width / m_frameSize.height;
        if (policy == ResolutionPolicy::FixedWidth) points.height = points.width / shape;
        if (policy == ResolutionPolicy::FixedHeight) points.width = points.height * shape;
    }
    // Rounding must not make a side fall just short of the whole number that layouts count on.
    for (float* side : {&points.width, &points.height}) {
        if (std::abs(*side - std::round(*side)) < 0.001f) *side = std::round(*side);
    }
    if (points != m_visibleSize) m_input.cancelAllTouches();
    m_visibleSize = points;
    if (m_scene) m_scene->setSize(points);
    requestDraw();
}

float Director::pixelsPerPoint() const {
    if (m_frameSize.width <= 0 || m_frameSize.height <= 0) return 1;
    return std::min(m_frameSize.width / m_visibleSize.width, m_frameSize.height / m_visibleSize.height);
}

Rect Director::viewport() const {
    const Size exact = m_visibleSize * pixelsPerPoint();
    const Size pixels{std::round(exact.width), std::round(exact.height)};
    const Vec2 margin = m_frameSize.center() - pixels.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, pixels};
}

Vec2 Director::pixelToWorld(Vec2 pixel) const {
    return (Vec2{pixel.x, m_frameSize.height - pixel.y} - viewport().origin) / pixelsPerPoint();
}

Vec2 Director::worldToPixel(Vec2 world) const {
    const Vec2 fromBottom = world * pixelsPerPoint() + viewport().origin;
    return {fromBottom.x, m_frameSize.height - fromBottom.y};
}

void Director::surfaceCreated() {
    Renderer::instance().contextCreated();
    requestDraw();
}

void Director::runScene(Handle<Scene> scene) {
    m_nextScene = std::move(scene);
}

void Director::update(float dt) {
    runPosted();
    if (m_nextScene) switchScene();
    if (isRunning()) m_scheduler.step(dt);
    // Moved out first, since a destructor may remove further nodes.
    std::exchange(m_kept, {}).clear();
}

void Director::switchScene() {
    if (m_scene) {
        m_scene->exit();
        m_scene->stopTree();
    }
    m_scene = *std::exchange(m_nextScene, std::nullopt);
    requestDraw();
    if (!m_scene) return;
    m_scene->setSize(m_visibleSize);
    m_scene->enter();
    m_scene->finishEnter();
}

void Director::draw() {
    Renderer::instance().drawFrame(m_scene.get(), viewport(), m_visibleSize);
    // Only now: what a node changes in order to draw itself is no reason for another frame.
    m_needsDraw = Renderer::instance().wantsAnotherFrame();
}

void Director::pause() {
    m_paused = true;
    m_input.cancelAllTouches();
}

void Director::stopAnimation() {
    m_animating = false;
    m_input.cancelAllTouches();
}

void Director::startAnimation() {
    m_animating = true;
    requestDraw();
}

void Director::post(std::function<void()> work) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

void Director::runPosted() {
    std::unique_lock lock(m_postedMutex);
    const auto posted = std::exchange(m_posted, {});
    lock.unlock();
    for (const auto& work : posted) work();
}

void Director::touch(TouchPhase phase, int id, Vec2 pixel) {
    if (isRunning()) m_input.dispatchTouch(phase, id, pixelToWorld(pixel));
}

void Director::backKey() {
    if (isRunning()) m_input.dispatchBackKey();
}

}  // namespace engine
