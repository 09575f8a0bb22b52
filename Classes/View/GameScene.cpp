/*
 * Drives the frame loop, starts the first screen and takes screenshots. The constructor builds a
 * root node of the screen's size and gives it to the dialog code; the view manager gets the same
 * node once the scene has entered. Each frame passes one dt to audio, this layer, the cache, the
 * runtime and the view manager, in that order.
 */
#include "Classes/View/GameScene.h"

#include <cmath>

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQCCBCache.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/VQViewManager.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Shows another node, which stays where it is in the scene, through this one's transform.
class Mirror : public Node {
public:
    explicit Mirror(Node& original) : m_original(original) {}

protected:
    void draw(Renderer& renderer, const DrawState& state) override { m_original.render(renderer, state); }

private:
    // A plain reference: the original must outlive the mirror, which SaveScreenShot keeps only for
    // one call.
    Node& m_original;
};

}  // namespace

Handle<Scene> GameScene::scene() {
    const auto scene = make<Scene>();
    scene->addChild(make<GameScene>());
    return scene;
}

GameScene::GameScene() : m_root(make<Node>()) {
    m_root->setSize(Director::instance().visibleSize());
    addChildAt(m_root, 1);
    VQCCBDialog::InitScene(*m_root);
    setUpdateEnabled(true);
}

void GameScene::update(float dt) {
    VQAudioManager::Update(dt);
    Layer::update(dt);
    VQCCBCache::Update(dt);
    VQGameRuntime::GetInstance()->Update(dt);
    VQViewManager::GetInstance()->Update(dt);
}

void GameScene::onEnterFinished() {
    VQViewManager* navigator = VQViewManager::GetInstance();
    // The root is set before either call below asks for the first screen.
    navigator->SetRootNode(m_root);
    if (VQVersionConfig::s_config.online) {
        navigator->ShowLoading();
    } else {
        navigator->TryStartGame();
    }
}

bool GameScene::SaveScreenShot(const std::string& path, float scale, bool square, float offsetY) {
    Director& director = Director::instance();
    const Size visible = director.visibleSize();
    const float width = std::round(visible.width * scale);
    // 320 by 480 points at scale 2 give 640 by 960 pixels, or 640 by 640 when square.
    const Size pixels{width, square ? width : std::round(visible.height * scale)};
    if (!director.scene() || pixels.width < 1 || pixels.height < 1) return false;

    // A render texture is as sharp as the screen, so it is asked for in points.
    const float pointsPerPixel = 1 / director.pixelsPerPoint();
    const auto mirror = make<Mirror>(*director.scene());
    mirror->setSize(visible);
    mirror->setAnchor({0.5f, 0.5f});
    // At 2 pixels per point, the example of 640 pixels across 320 points gives 640 / 320 * 0.5 =
    // 1.
    mirror->setScale(width / visible.width * pointsPerPixel);
    // The middles are laid on each other, so a square picture with no offset loses equal strips
    // above and below.
    mirror->setPosition((pixels.center() + Vec2{0, offsetY}) * pointsPerPixel);
    const auto picture = make<Node>();
    picture->addChild(mirror);

    const auto texture = make<RenderTexture>(pixels * pointsPerPixel);
    // Nothing is saved when rendering fails.
    return texture->render(*picture) && texture->savePng(path);
}
