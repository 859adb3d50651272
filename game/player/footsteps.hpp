// Footstep, landing and ladder sounds of the player by floor material, and the location context from floor markers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/framework/random.hpp"

class CustomTag;
class PlayerController;

/// The step clips of one floor material.
struct footsteps {
    std::string groundTag;
    std::vector<std::shared_ptr<engine::AudioClip>> footstep;

    static void describe(engine::TypeInfo<footsteps>& t);
};

class Footsteps : public engine::Behaviour {
public:
    /// Plays every step sound.
    engine::Ref<engine::AudioSource> soundsGO;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<PlayerController> playerController;
    Orvanthe::Helper::Random::Random rand;
    /// One record per floor material; record 1 is also the ladder sound.
    std::vector<footsteps> m_Footsteps;
    float audioVolumeCrouch = 0.1f;
    float audioVolumeWalk = 0.2f;
    float audioVolumeRun = 0.3f;
    float audioVolumeWater = 0.3f;
    /// Cadence: the step length in seconds, or with realStep the clip's own length plus the extra seconds.
    float stepLengthWalk = 0.75f;
    bool realStepWalk = false;
    float extraWalkLenght = 0.0f;
    float stepLengthRun = 0.3f;
    bool realStepRun = false;
    float extraRunLenght = 0.0f;
    float stepLengthCrouch = 0.75f;
    bool realStepCrouch = false;
    float extraCrouchLenght = 0.0f;
    std::string WaterFootstepTag = "Water";
    /// A new step sound may start; false while one runs.
    bool step = true;
    /// Material of the floor of the last contact.
    std::string curMat;
    /// The controller's speed at the last contact (m/s).
    float speed = 0.0f;
    /// Standing in a water volume (set by the volume each physics step).
    bool inWater = false;
    bool isRemovingFoam = false;
    engine::Ref<CustomTag> lastFloorTag;
    engine::Ref<engine::GameObject> lastFloor;

    void PlayLadderSound();
    /// Starts the landing-sound sequence.
    void JumpLand();

    engine::Sequence WalkOnGround();
    engine::Sequence RunOnGround();
    engine::Sequence CrouchOnGrouund();
    engine::Sequence WalkOnWater();
    engine::Sequence RemoveFoam();

    void onCreate() override;
    void onControllerHit(const engine::ControllerHit& hit) override;

    static void describe(engine::TypeInfo<Footsteps>& t);

private:
    engine::Sequence stepSounds(float volume, bool realStep, float extra, float stepLength);
    engine::Sequence jumpLand();
    void playRandom(const footsteps& record, float volume);
    void applyFloorKind(const CustomTag& marker, const CustomTag* previous);
    void floorContext(engine::GameObject& hitObject);
    void groundSteps(const engine::ControllerHit& hit);
    void waterSteps();
};
