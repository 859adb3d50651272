// The level's sound director: tension loops cross-faded each physics step, danger, whispers, ambience and the one-shots.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class DarozurController;
class PlayerController;
class NPCAI;

/// The music and ambience set in force.
enum class SoundTypeChosen : int { Normal = 0, Yangire = 1, Nightmare = 2, Forest = 3 };

NAREI_ENUM(SoundTypeChosen, {"Normal", 0}, {"Yangire", 1}, {"Nightmare", 2}, {"Forest", 3});

/// One per level scene. `source` carries the loop for the time the player is unfound, `music` the
/// chase loop; volumes move by one per second of physics time toward their targets.
class SoundManager : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Clips = std::vector<Clip>;
    using Channel = engine::Ref<engine::AudioSource>;

    /// Set at the first frame.
    inline static engine::Ref<SoundManager> instance;

    /// The active antagonist; may be empty.
    engine::Ref<DarozurController> aicontroller;
    /// Taken from the hub at the first frame.
    engine::Ref<PlayerController> playerController;
    /// The NPC brains active at the first frame; later ones are not in it.
    std::vector<engine::Ref<NPCAI>> mainNPCAIs;

    // -- channels --
    /// The not-found loop: the audio source on the director's own object, taken at the first frame.
    Channel source;
    /// The found (chase) loop.
    Channel music;
    Channel danger;
    /// Plays the one-shots.
    Channel misc;
    /// The whisper channel.
    Channel wordsSource;
    Clips wordsBackground;
    /// Ambience of the hallway maze.
    Channel scaryPlacesSource;
    /// The portal warp hum.
    Channel warpingSource;
    /// Written by the apartment morpher when it starts.
    std::vector<Channel> apartmentExtraSources;

    // -- loop pairs and backgrounds --
    Clip normalKnows, normalNotKnows;
    Clip yangireKnows, yangireKnowsFlipped, yangireNotKnows;
    Clip nightmareFound, nightmareLost, nightmareAnger;
    Clip forestKnows, forestNotKnows;
    Clip mainBackGroundSound, fearSound, neverFear, deadEnd;

    // -- one-shot clips --
    Clip extremeYangireActivated, shoesOn, headChopSound, keyPickSound, youwaitHere, bookPickup;
    Clips maskOnAndOff;
    Clip bookclose, pagetear;
    Clips pageflipOrTake;
    Clip metalClamp, screaming;
    Clips chokingSounds, coughSound, glassSound;
    Clip fear, woodImpact, lockerDropHeavySound;
    Clips tableSlide;
    Clip gotNeckStabbed;
    Clips stabbingSound;
    Clip pullOutStab, nareiLaugh;
    Clips decapitationSounds, dropGoreHeadSounds, knifeThrowSounds;
    Clip healthPack, doorBanging, powerSwitch, jumpscare;
    Clip doorSlamDoor, doorClose, doorLocked, doorBreak, doorfall, screamEcho, clothsound, sneakAttackSound;
    Clip knifeSweep, BatSwingAir, slice;
    Clips AxeHitFlesh, BatHitFlesh;
    Clip BatHitFloor, gasHissSound;
    Clips glassBottleBreakSound;
    Clip aiWarpSound;
    Clips doorBang;
    Clip neckStab, pullEyeSound, pullBoneSound;
    /// Played by the world's own components at their positions.
    Clip ropeSnap, brickHitNarei, brickHitConcrete;
    /// A light switch's power failure plays it through PlayAudioAtPoint.
    Clip switchOpenSound;

    // -- state --
    SoundTypeChosen currentSoundType = SoundTypeChosen::Normal;
    /// Silences the loops (set by the hub's endings and transfers).
    bool GameEnded = false;
    /// Every physics step treats the player as found; nothing clears it during a level.
    bool KnowsForced = false;
    /// Seconds unfound since the last groan, capped at 20.
    float timeInNotKnows = 10.0f;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    // -- loops and state --
    void SetupNightmareModeSounds();
    void SwitchToNightmareAnger();
    void SwitchBackToNormalNightmare();
    void SwitchYangireTypeMusic(int num);
    void ForceEnemyKnows();
    void RemovePitchMusic();
    void TurnOffPitch();
    void TurnDownEnvironmentPitchSounds(SoundTypeChosen soundChosen, bool Toggle);
    void PlayNormalBackground();
    void PlayFearBackground();
    void PlayNeverFearBackground();
    void PlayDarozurEndingBackground();
    void PlayWordsBackGround(int index);
    void StopPlayingMisc();
    void PlayCuttingHeadSoundInTheBackGround();
    void PlayRandomAIDetectedSound();
    /// Linear, not clamped: from2 at from1, to2 at to1.
    float Remap(float value, float from1, float to1, float from2, float to2);
    /// The chase loop's pitch at a distance from the hostile antagonist: 1 beyond 10 m, rising
    /// linearly to 1.3 at 2 m and on past it closer in.
    static float chasePitchAt(float distance);

    /// The player is known: the chase loop rises, the not-found loop falls.
    void RefreshKnows();
    /// The player is unfound: the not-found loop rises, the chase loop falls.
    void RefreshNotKnows();

    // -- one-shots on misc --
    void PlayExtremeYangireActivated();
    void PutShoesOnSound();
    void PlayHeadChopSound();
    void PlayKeyPickSound();
    void YouWaitHere();
    void PlayBookPickup();
    void PlayMaskOn();
    void PlayMaskOff();
    void PlayBookClose();
    void PlayPageTear();
    void PlayPageFLip();
    void PlayMetalClamp();
    void PlayAnimScream();
    void PlayChokeSound();
    void PlayChokeDeathScreen();
    void PlayRandomCoughSound();
    void PlayRandomGlassStepSound();
    void PlayFear();
    void PlayWoodImpact();
    void PlayLockerDropSound();
    void PlayTableSlide();
    void PlayGotNeckStabbed();
    void PlayRandomStab();
    void PlayRandomStabLow();
    void PlayFinalStab();
    void PlayPullOutStab();
    void PlayNareiLaugh();
    void PlayDecapitationSound(int num);
    void PlayDropGoreHead(int num);
    void PlayKnifeThrowSound();
    void PlayHealthPack();
    void DoorBanging();
    void PlayPowerSwitch();
    void PlayJumpScare();
    void PlayAudio(Clip clip);
    void PlayDoorSlam();
    void PlayDoorClose();
    void PlayDoorLocked();
    void PlayDoorBreak();
    void PlayDoorFall();
    void PlayScreamEcho();
    void PlayClothSound();
    /// On `source`, not on `misc`.
    void PlaySneakAttackSound();

    // -- one-shots at a point (free-standing 3-D sounds) --
    void PlayAudioAtPoint(engine::Ref<engine::Transform> point, Clip clip);
    void PlayKnifeSweep(engine::Ref<engine::Transform> pos);
    void PlayBatSweep(engine::Ref<engine::Transform> pos);
    void PlaySlice(engine::Ref<engine::Transform> pos);
    void PlayAxeHit(engine::Ref<engine::Transform> pos);
    void PlayBatHit(engine::Ref<engine::Transform> pos);
    void PlayBatHitFloor(engine::Ref<engine::Transform> pos);
    void PlayGasHissSound(engine::Ref<engine::Transform> pos);
    void PlayRandomGlassBottleBreakSound(engine::Ref<engine::Transform> pos);
    void PlayAIWarpSound(engine::Ref<engine::Transform> point);
    void DoorBang(engine::Ref<engine::Transform> point);
    void PlayNeckStab(engine::Vector3 point);
    void PlayGotNeckStabbed(engine::Vector3 point);
    void PlayRandomStab(engine::Vector3 point);
    void PlayDoorSlamOnPoint(engine::Vector3 point);
    void PlayPullEyeSound(engine::Vector3 point);
    void PlayPullBoneSound(engine::Vector3 point);

    // -- timed sequences --
    /// The sound-set switch: Toggle true turns the environment down and the new loops up, false the reverse.
    engine::Sequence turnDownEnvironmentPitchSounds(SoundTypeChosen soundChosen, bool Toggle);
    engine::Sequence removePitchMusic();
    engine::Sequence playCuttingHeadSoundInTheBackGround();

    static void describe(engine::TypeInfo<SoundManager>& t);

private:
    /// The nightmare chase loop is the anger variant.
    bool isNightmareAnger = false;
    /// The per-step pitch rules may change the loops' pitch.
    bool canControlPitch = true;

    void knowledgeStep(float step);
    void dangerStep(float step);
    /// Puts the set's loop pair on the two channels (another value keeps the clips).
    void putLoopPair(SoundTypeChosen set);
    void playOnMisc(const Clip& clip);
    void playRandomOnMisc(const Clips& clips, int count, const char* arrayName);
    void playAt(const Clip& clip, const engine::Vector3& position, float volume);
    void playRandomAt(const Clips& clips, int count, const char* arrayName, const engine::Vector3& position);
    /// The clip at a fixed or given index; null with a warning when the array is too short.
    static Clip clipAt(const Clips& clips, int index, const char* arrayName);
};
