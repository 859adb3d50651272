// A free-standing lamp switched by use: static, normal or flickering.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Animation;
class AudioClip;
class Light;
}  // namespace engine

enum class LampType : int { Static = 0, Normal = 1, Flickering = 2 };
NAREI_ENUM(LampType, {"Static", 0}, {"Normal", 1}, {"Flickering", 2});

class Lamp : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    LampType m_lampType = LampType::Normal;
    engine::Ref<engine::Light> switchLight;
    /// The flicker's legacy animation player.
    engine::Ref<engine::Animation> animationObject;
    /// Glows with the light; the lamp's own object unless set.
    engine::Ref<engine::GameObject> EmissionObject;
    bool isOn = false;
    Clip SwitchOn, SwitchOff;
    /// Not consulted.
    bool canSwitchOn = true;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    /// The receiver of "UseObject".
    void UseObject();
    void SwitchLamp(bool LampState);
    /// After a load: a flickering lamp that is on restarts its flicker loop.
    void OnLoad();

    static void describe(engine::TypeInfo<Lamp>& t);

private:
    void loopFlicker();
};
