// Relays the animation events of an animated model to the player, its voice, the camera rig and the sound director.
#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/value.hpp"

class PlayerController;

/// Every relay goes through the hub's player, so the model it sits on needs no links of its own.
class EventPasser : public engine::Behaviour {
public:
    void PlayStruggle();
    void PlayFallDownSound();
    void OpenBook();
    void CloseBook();
    void bookCloseSound();
    void BookPageFlipSound();
    void ThrowBook();
    void PutHeartInsideNPC();
    void ThrowBrick();
    void ArmBrokeOff();
    void PlayShockedUhh();
    void DropArm();
    void CloseEyes() {}
    void SaySorry();
    void Screaming();
    void PleaseDontKillMe();
    void PleaseStopIt();
    void StartAttackingMusic();
    void StopAttackingMusic();
    void PlayBloodSpray();
    void PlayBloodSprayNeckBack();
    void SpawnBloodPool();
    void NeckStabEyeBlink();
    void DropDownOnBlood();
    void PutHeadOnNpc();
    void PutFootOnNpc();
    void PutBloodOnNarei();
    void UnFreezeMovement();
    void UnFollowHeadMovement();

    static void describe(engine::TypeInfo<EventPasser>& t);

private:
    static PlayerController* player();
    /// Calls a player operation by its registered name; a missing one is logged by the world.
    void callPlayer(std::string_view method, const engine::Value& value = {});
};
