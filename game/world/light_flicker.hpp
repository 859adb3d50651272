// A lamp she makes flicker for 2 s or bursts with sparks, after which it stays dark.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Light;
class Material;
class MeshRenderer;
}  // namespace engine

class LightFlicker : public engine::Behaviour {
public:
    /// Float parameter "lightFlicker" and trigger "broken".
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::MeshRenderer> rend;
    /// The renderer's second material.
    std::shared_ptr<engine::Material> mat;
    /// The flicker buzz.
    engine::Ref<engine::AudioSource> source;
    std::vector<std::shared_ptr<engine::AudioClip>> lightXplosion;
    engine::Ref<engine::GameObject> sparkParticlePrefab;
    engine::Ref<engine::Light> light;
    bool isLightOn = false;
    bool isFlickering = false;
    /// [0] the glow when off, [1] when on.
    std::vector<engine::Color> colors;
    bool isLightBroken = false;
    bool isBroke = false;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    void ToggleFlicker(bool toggle);
    void Break();
    void StopFlickerLight();
    void StopAllAnimation();

    static void describe(engine::TypeInfo<LightFlicker>& t);

private:
    bool animatorOn() const;
    void setAnimator(bool on);
    void setSource(bool on);
    void setLightObject(bool shown);
    void setEmission(bool on);
    void setGlow(const engine::Color& colour);
    engine::Color colour(std::size_t i) const;
};
