// The render module's per-world part: the cameras and particle systems it knows, and the world's settings.
#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/screen.hpp"

namespace engine {

class Camera;
class ParticleSystem;

struct ScreenState {
    int width = 1920;
    int height = 1080;
    int refreshRate = 60;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    float dpi = 96.0f;
    int sleepTimeout = Screen::kSystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::vector<Resolution> resolutions = Screen::defaultResolutions();
};

struct QualityState {
    std::vector<QualityLevel> levels = QualitySettings::defaultLevels();
    int level = 1;
    QualityLevel active = levels[1];
};

/// Per-world render state. Cameras and particle systems register themselves when attached; particle
/// systems advance in the animation phase of each frame. Debug lines past their time go at the start
/// of a frame, so those of the last frame are still there between frames.
class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World& world) : world_(world) {}

    /// The current world's system; null when no world runs.
    static RenderSystem* current();

    void beginFrame() override;
    void animate(float dt) override;

    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    /// In attach order, inactive ones included.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void addParticleSystem(ParticleSystem& system);
    void removeParticleSystem(ParticleSystem& system);

    RenderSettingsState settings;
    QualityState quality;
    ScreenState screen;
    std::vector<DebugLine> debugLines;

private:
    World& world_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<Ref<ParticleSystem>> particleSnapshot_;  // reused by each pass
};

namespace detail {
/// The current world's states, or process-wide fallbacks when no world runs.
RenderSettingsState& renderSettingsState();
QualityState& qualityState();
ScreenState& screenState();
}  // namespace detail

}  // namespace engine
