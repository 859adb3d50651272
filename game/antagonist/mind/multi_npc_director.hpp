// The director of the extreme mode: which of two hostile bodies hunts the player, and the closing scene.
#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

class NareiChooser;
class PlayerController;
class DarozurController;

class MultiNPCDirector : public engine::Behaviour {
public:
    inline static engine::Ref<MultiNPCDirector> director;

    engine::Ref<NareiChooser> nareis;
    engine::Ref<PlayerController> player;
    /// Seconds of the hand-over lock; counted down in the physics step.
    float timeBeforeNextYangireSwitch = 0.0f;
    /// The extreme two-antagonist mode is on; nothing here switches it off.
    bool extremeYangireActive = false;
    /// Between body 2 and body 3, body 3 and the player, body 2 and the player; refreshed every step.
    float distanceSS = 0.0f;
    float distanceSP = 0.0f;
    float distancePS = 0.0f;
    /// Both hostile bodies attack together.
    bool bothYangireActive = false;
    /// 1: body 2 is the active one; 2: body 3 is.
    std::int32_t currentActiveNarei = 2;
    /// The closing scene has begun: the step and the roster's send-to-wait stop.
    bool finalExtremePoint = false;

    void onCreate() override;
    void onPhysicsStep() override;

    /// Locks hand-overs for 1 s and hands the active role over (1: body 2, 2: body 3).
    void SwitchYangireActive(int num);
    /// Starts its final extreme-mode sequence.
    void StartExtremeModeFinally();
    void StopExtremeModeFinally();
    engine::Sequence startExtremeModeFinally();

    static void describe(engine::TypeInfo<MultiNPCDirector>& t);

private:
    /// A director without a body or the player has said so.
    bool saidIncomplete_ = false;

    DarozurController* body(int index) const;
    /// The body that alone sees the player takes the role when it can switch, else joins the attack
    /// when it is near him.
    void handOverBySight(DarozurController& seer, int seerNumber, float seerToPlayer);
};
