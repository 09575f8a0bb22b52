/*
 * Keeps the settings of each particle file under its file name and makes new particle systems from
 * them, so a file is read once until Clear() empties the cache. PreLoad() fills the cache ahead of
 * time; LoadParticle() fills it on demand.
 */
#include "Classes/View/Framework/VQParticleMan.h"

#include <map>

#include "Classes/View/Framework/VQViewDef.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/layout/LayoutReader.h"
#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"

using namespace engine;

namespace {

constexpr int kParticleZ = 500;

std::map<std::string, ParticleSettings>& Templates() {
    return KelImmortal<std::map<std::string, ParticleSettings>>();
}

std::optional<ParticleSettings> ReadLayout(const std::string& file) {
    const Handle<Node> root = LayoutReader::read(file, {});
    auto system = root.as<ParticleSystem>();
    // The particle system may also be the only child of the layout's root; with several children
    // there is no telling which is meant, and the load fails.
    if (!system && root && root->children().size() == 1) system = root->children().front().as<ParticleSystem>();
    if (!system) return std::nullopt;
    return system->settings();
}

bool LoadTemplate(const std::string& file) {
    std::optional<ParticleSettings> settings;
    if (file.find(".plist") != std::string::npos) {
        settings = ParticleSettings::load(file);
    } else if (file.find(".ccbi") != std::string::npos) {
        settings = ReadLayout(file);
    }
    KelLog("Load particle: %s\r\n", file.c_str());
    if (settings) Templates().emplace(file, *settings);
    // False for a file of neither kind as well as for one that could not be read.
    return settings.has_value();
}

}  // namespace

Handle<ParticleSystem> VQParticleMan::LoadParticle(const std::string& file, Node* parent, Vec2 position,
                                                   bool removeWhenFinished) {
    // The file is read only when the cache lacks it, and at() below relies on this check.
    VQ_CHECK_LAYOUT(Templates().count(file) || LoadTemplate(file), "szFileName", file, "load particle failed");
    const auto system = make<ParticleSystem>(Templates().at(file));
    system->setPosition(position);
    system->setRemoveWhenFinished(removeWhenFinished);
    // Without a parent, the caller has to keep the returned handle or add the system to the scene
    // itself.
    if (parent) parent->addChildAt(system, kParticleZ);
    return system;
}

void VQParticleMan::PreLoad(const std::string& file) {
    // Unlike LoadParticle(), this treats a file that is already cached as an error.
    VQ_CHECK_LAYOUT(!Templates().count(file), "szFileName", file, "Particle already loaded");
    VQ_CHECK_LAYOUT(LoadTemplate(file), "szFileName", file, "Particle not loaded");
}

void VQParticleMan::Clear() {
    Templates().clear();
}
