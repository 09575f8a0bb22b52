#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Audio.h"
#include "engine/platform/HttpClient.h"

namespace engine {
namespace {

// Past this many, one more hardly shrinks the frame, and finding where they all are costs more than it saves.
constexpr std::size_t kMostChangedNodes = 48;
constexpr double kSecond = 1;

}  // namespace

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
    ++m_updates;
    m_updating = true;
    Program::releaseCompiler();
    m_dueWithin = std::numeric_limits<double>::infinity();
    endHolds();
    runPosted();
    if (m_nextScene) switchScene();
    if (isRunning()) m_scheduler.step(dt);
    // Moved out first, since a destructor may remove further nodes.
    std::exchange(m_kept, {}).clear();
    m_updating = false;
}

void Director::hold(Node& node) {
    m_held.emplace_back(m_updates + (m_updating ? 1 : 2), &node);
}

// Those due come first, since each is due at the update after or two after the one in which it was held.
void Director::endHolds() {
    const auto due =
        std::find_if(m_held.begin(), m_held.end(), [&](const auto& held) { return held.first > m_updates; });
    const std::vector ending(m_held.begin(), due);
    m_held.erase(m_held.begin(), due);
    for (const auto& [update, node] : ending) node->endHold();
    if (!ending.empty() && m_keepingPicture) requestDraw();
}

double Director::secondsUntilDue() {
    if (needsDraw() || (isRunning() && m_scheduler.hasActions()) || m_nextScene || !m_held.empty()) return 0;
    if (!HttpClient::instance().waitUntilIdle(0)) return 0;
    {
        const std::lock_guard lock(m_postedMutex);
        if (!m_posted.empty()) return 0;
    }
    // A time asked for within the second wins over the wall clock's, so that a table wakes once a second, for its
    // clock, rather than twice. What counts down is then drawn a fixed fraction of a second late, but just as
    // regularly.
    if (m_dueWithin <= kSecond) return m_dueWithin;
    const double wall = Clock::wall();
    return std::floor(wall) + 1 - wall;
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
    Renderer& renderer = Renderer::instance();
    const Renderer::Changes changes = std::exchange(m_changes, {});
    for (Node* node : changes.nodes) node->m_changed = false;
    renderer.drawFrame(m_scene.get(), viewport(), m_visibleSize,
                       std::exchange(m_wholeFrame, false) ? nullptr : &changes);
    // Only now: what a node changes in order to draw itself is no reason for another frame. But it may be on this one
    // only in part, as may a picture that will look better next time.
    m_needsDraw = renderer.wantsAnotherFrame();
    if (m_needsDraw || !m_changes.nodes.empty()) drawWholeNextFrame();
    Program::frameDrawn();
    Audio::instance().allowDevice();
}

void Director::noteChange(Node& node) {
    m_needsDraw = true;
    if (m_wholeFrame || node.m_changed) return;
    if (m_changes.nodes.size() == kMostChangedNodes) return drawWholeNextFrame();
    node.m_changed = true;
    m_changes.nodes.push_back(&node);
    m_changes.before = m_changes.before.joined(node.m_drawn);
}

void Director::forgetChange(Node& node) {
    auto& nodes = m_changes.nodes;
    nodes.erase(std::remove(nodes.begin(), nodes.end(), &node), nodes.end());
}

void Director::drawWholeNextFrame() {
    m_wholeFrame = true;
    for (Node* node : m_changes.nodes) node->m_changed = false;
    m_changes = {};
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
