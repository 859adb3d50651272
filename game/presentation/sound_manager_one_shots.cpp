// The director's catalogue of named one-shots, and its type table.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

// Reads the position once, at the moment of the call, so a sound placed with it does not follow an
// object that moves on. A reference with no transform behind it gives the zero vector: the callers
// still play their clip, at the origin, and nothing is logged.
engine::Vector3 positionOf(const engine::Ref<engine::Transform>& t) {
    const engine::Transform* transform = t.get();
    return transform != nullptr ? transform->position() : engine::Vector3::zero();
}

}  // namespace

// The gate to a clip held in an array: the play methods that pick by index go through it. Three
// clips allow indexes 0 to 2; -1 or 3 logs the warning and gives a null clip, which playOnMisc and
// playAt both treat as nothing to play. arrayName serves only the log text, so it should match the
// member passed as clips.
SoundManager::Clip SoundManager::clipAt(const Clips& clips, int index, const char* arrayName) {
    // Bad scene data or a bad index from a caller must not take the game down.
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        engine::log::warning(std::string("SoundManager: ") + arrayName + " has no clip at index " + std::to_string(index));
        return nullptr;
    }
    // Negative indexes are gone by here, so the cast to an unsigned type cannot wrap. The slot
    // itself may still hold a null clip, which passes through without a warning.
    return clips[static_cast<std::size_t>(index)];
}

// Common end of the one-shots played on misc. An unset clip or a missing channel means silence
// rather than an error, so a scene may leave clips unassigned. The volume argument is fixed at 1.
void SoundManager::playOnMisc(const Clip& clip) {
    if (!clip) return;
    if (engine::AudioSource* channel = misc.get()) channel->playOneShot(clip, 1.0f);
}

// Plays one clip drawn from an array. A negative count stands for the array's whole size;
// otherwise count bounds the draw whatever the array holds. So -1 on an empty array gives n = 0
// and returns quietly, while count 3 on an empty array draws an index that clipAt refuses with a
// warning.
void SoundManager::playRandomOnMisc(const Clips& clips, int count, const char* arrayName) {
    const int n = count < 0 ? static_cast<int>(clips.size()) : count;
    if (n <= 0) return;
    playOnMisc(clipAt(clips, engine::Random::range(0, n), arrayName));
}

// Plays through a static call that takes the clip and a position, so it needs none of the
// manager's channels and works even when misc is unset. A null clip is dropped here, which lets
// callers hand over clipAt's result unchecked.
void SoundManager::playAt(const Clip& clip, const engine::Vector3& position, float volume) {
    if (clip) engine::AudioSource::playClipAtPoint(clip, position, volume);
}

// The positional twin of playRandomOnMisc, with the same meaning of count and the same silent
// return for -1 on an empty array. The volume is fixed at 1; a quieter sound has to call playAt
// directly, as PlayPullEyeSound does.
void SoundManager::playRandomAt(const Clips& clips, int count, const char* arrayName, const engine::Vector3& position) {
    const int n = count < 0 ? static_cast<int>(clips.size()) : count;
    if (n <= 0) return;
    playAt(clipAt(clips, engine::Random::range(0, n), arrayName), position, 1.0f);
}

// -- on misc --

void SoundManager::PlayExtremeYangireActivated() { playOnMisc(extremeYangireActivated); }
void SoundManager::PutShoesOnSound() { playOnMisc(shoesOn); }
void SoundManager::PlayHeadChopSound() { playOnMisc(headChopSound); }
void SoundManager::PlayKeyPickSound() { playOnMisc(keyPickSound); }
void SoundManager::YouWaitHere() { playOnMisc(youwaitHere); }
void SoundManager::PlayBookPickup() { playOnMisc(bookPickup); }
// Slot order matters: 1 is the mask going on and 0 the mask coming off, the reverse of the order
// in the array's name. Swapping the clips in the scene data swaps the two sounds without any
// warning.
void SoundManager::PlayMaskOn() { playOnMisc(clipAt(maskOnAndOff, 1, "maskOnAndOff")); }
void SoundManager::PlayMaskOff() { playOnMisc(clipAt(maskOnAndOff, 0, "maskOnAndOff")); }
void SoundManager::PlayBookClose() { playOnMisc(bookclose); }
void SoundManager::PlayPageTear() { playOnMisc(pagetear); }
// The draw is bounded by the fixed 3, not by the array's size. With a single clip in the array
// some draws land past it, so clipAt logs a warning and that page turn is silent.
void SoundManager::PlayPageFLip() { playRandomOnMisc(pageflipOrTake, 3, "pageflipOrTake"); }
void SoundManager::PlayMetalClamp() { playOnMisc(metalClamp); }
void SoundManager::PlayAnimScream() { playOnMisc(screaming); }
// Passes 2 as its bound, while PlayChokeDeathScreen fetches slot 2 by index, so the array needs
// three clips with the death screen's in third place.
void SoundManager::PlayChokeSound() { playRandomOnMisc(chokingSounds, 2, "chokingSounds"); }
void SoundManager::PlayChokeDeathScreen() { playOnMisc(clipAt(chokingSounds, 2, "chokingSounds")); }
void SoundManager::PlayRandomCoughSound() { playRandomOnMisc(coughSound, 2, "coughSound"); }
void SoundManager::PlayRandomGlassStepSound() { playRandomOnMisc(glassSound, -1, "glassSound"); }
void SoundManager::PlayFear() { playOnMisc(fear); }
void SoundManager::PlayWoodImpact() { playOnMisc(woodImpact); }
void SoundManager::PlayLockerDropSound() { playOnMisc(lockerDropHeavySound); }
void SoundManager::PlayTableSlide() { playRandomOnMisc(tableSlide, 2, "tableSlide"); }
void SoundManager::PlayGotNeckStabbed() { playOnMisc(gotNeckStabbed); }
// The three stab methods on misc share one array of at least three clips: this one passes 3 as its
// bound, PlayRandomStabLow passes 2, and PlayFinalStab takes slot 2 directly. Reordering the array
// changes which sound the final stab makes.
void SoundManager::PlayRandomStab() { playRandomOnMisc(stabbingSound, 3, "stabbingSound"); }
void SoundManager::PlayRandomStabLow() { playRandomOnMisc(stabbingSound, 2, "stabbingSound"); }
void SoundManager::PlayFinalStab() { playOnMisc(clipAt(stabbingSound, 2, "stabbingSound")); }
void SoundManager::PlayPullOutStab() { playOnMisc(pullOutStab); }
void SoundManager::PlayNareiLaugh() { playOnMisc(nareiLaugh); }
// num comes straight from the caller and is checked in clipAt: a value below 0, or equal to the
// array's size or above, logs a warning and plays nothing. The caller must therefore know the slot
// order of the array.
void SoundManager::PlayDecapitationSound(int num) { playOnMisc(clipAt(decapitationSounds, num, "decapitationSounds")); }
void SoundManager::PlayDropGoreHead(int num) { playOnMisc(clipAt(dropGoreHeadSounds, num, "dropGoreHeadSounds")); }
void SoundManager::PlayKnifeThrowSound() { playRandomOnMisc(knifeThrowSounds, 2, "knifeThrowSounds"); }
void SoundManager::PlayHealthPack() { playOnMisc(healthPack); }
void SoundManager::DoorBanging() { playOnMisc(doorBanging); }
void SoundManager::PlayPowerSwitch() { playOnMisc(powerSwitch); }
void SoundManager::PlayJumpScare() { playOnMisc(jumpscare); }
// For a clip chosen by the caller; null is ignored. Unlike its neighbours it has no entry in
// describe, so it is called from code and not by name.
void SoundManager::PlayAudio(Clip clip) { playOnMisc(clip); }
void SoundManager::PlayDoorSlam() { playOnMisc(doorSlamDoor); }
void SoundManager::PlayDoorClose() { playOnMisc(doorClose); }
void SoundManager::PlayDoorLocked() { playOnMisc(doorLocked); }
void SoundManager::PlayDoorBreak() { playOnMisc(doorBreak); }
void SoundManager::PlayDoorFall() { playOnMisc(doorfall); }
void SoundManager::PlayScreamEcho() { playOnMisc(screamEcho); }
void SoundManager::PlayClothSound() { playOnMisc(clothsound); }

// Plays on source instead of misc, so it does not depend on misc being set. playOnMisc cannot
// serve it, hence the same two null checks repeated here for the other channel.
void SoundManager::PlaySneakAttackSound() {
    if (!sneakAttackSound) return;
    if (engine::AudioSource* channel = source.get()) channel->playOneShot(sneakAttackSound, 1.0f);
}

// -- at a point --

void SoundManager::PlayAudioAtPoint(engine::Ref<engine::Transform> point, Clip clip) { playAt(clip, positionOf(point), 1.0f); }
void SoundManager::PlayKnifeSweep(engine::Ref<engine::Transform> pos) { playAt(knifeSweep, positionOf(pos), 1.0f); }
void SoundManager::PlayBatSweep(engine::Ref<engine::Transform> pos) { playAt(BatSwingAir, positionOf(pos), 1.0f); }
void SoundManager::PlaySlice(engine::Ref<engine::Transform> pos) { playAt(slice, positionOf(pos), 1.0f); }
void SoundManager::PlayAxeHit(engine::Ref<engine::Transform> pos) { playRandomAt(AxeHitFlesh, -1, "AxeHitFlesh", positionOf(pos)); }
void SoundManager::PlayBatHit(engine::Ref<engine::Transform> pos) { playRandomAt(BatHitFlesh, -1, "BatHitFlesh", positionOf(pos)); }
void SoundManager::PlayBatHitFloor(engine::Ref<engine::Transform> pos) { playAt(BatHitFloor, positionOf(pos), 1.0f); }
void SoundManager::PlayGasHissSound(engine::Ref<engine::Transform> pos) { playAt(gasHissSound, positionOf(pos), 1.0f); }
void SoundManager::PlayRandomGlassBottleBreakSound(engine::Ref<engine::Transform> pos) {
    playRandomAt(glassBottleBreakSound, -1, "glassBottleBreakSound", positionOf(pos));
}
void SoundManager::PlayAIWarpSound(engine::Ref<engine::Transform> point) { playAt(aiWarpSound, positionOf(point), 1.0f); }
// Not to be confused with DoorBanging, which plays the single clip doorBanging on misc; this one
// draws from the doorBang array with a fixed bound of 3 and places the sound in the world.
void SoundManager::DoorBang(engine::Ref<engine::Transform> point) { playRandomAt(doorBang, 3, "doorBang", positionOf(point)); }
// From here on the methods take a ready position, so a caller can place a sound without a
// Transform, and the origin fallback of positionOf does not apply.
void SoundManager::PlayNeckStab(engine::Vector3 point) { playAt(neckStab, point, 1.0f); }
void SoundManager::PlayGotNeckStabbed(engine::Vector3 point) { playAt(gotNeckStabbed, point, 1.0f); }
// Uses the same array and the same bound of 3 as the form without arguments; only the place of
// playback differs. A change to the bound belongs in both.
void SoundManager::PlayRandomStab(engine::Vector3 point) { playRandomAt(stabbingSound, 3, "stabbingSound", point); }
void SoundManager::PlayDoorSlamOnPoint(engine::Vector3 point) { playAt(doorSlamDoor, point, 1.0f); }
// The two pull sounds are the only ones here that pass a volume below full: 0.5 against the 1 of
// every other playAt call.
void SoundManager::PlayPullEyeSound(engine::Vector3 point) { playAt(pullEyeSound, point, 0.5f); }
void SoundManager::PlayPullBoneSound(engine::Vector3 point) { playAt(pullBoneSound, point, 0.5f); }

// -- type table --

void SoundManager::describe(engine::TypeInfo<SoundManager>& t) {
    using S = SoundManager;
    // Each entry ties a name string to a member. The string is written apart from the C++
    // identifier, so renaming a member does not change the name that by-name access uses, and a
    // new clip member needs its own line here to be reachable by name.
    t.field("aicontroller", &S::aicontroller);
    t.field("playerController", &S::playerController);
    t.field("mainNPCAIs", &S::mainNPCAIs);
    t.field("source", &S::source);
    t.field("music", &S::music);
    t.field("danger", &S::danger);
    t.field("misc", &S::misc);
    t.field("wordsSource", &S::wordsSource);
    t.field("wordsBackground", &S::wordsBackground);
    t.field("scaryPlacesSource", &S::scaryPlacesSource);
    t.field("warpingSource", &S::warpingSource);
    t.field("apartmentExtraSources", &S::apartmentExtraSources);
    t.field("normalKnows", &S::normalKnows);
    t.field("normalNotKnows", &S::normalNotKnows);
    t.field("yangireKnows", &S::yangireKnows);
    t.field("yangireKnowsFlipped", &S::yangireKnowsFlipped);
    t.field("yangireNotKnows", &S::yangireNotKnows);
    t.field("nightmareFound", &S::nightmareFound);
    t.field("nightmareLost", &S::nightmareLost);
    t.field("nightmareAnger", &S::nightmareAnger);
    t.field("forestKnows", &S::forestKnows);
    t.field("forestNotKnows", &S::forestNotKnows);
    t.field("mainBackGroundSound", &S::mainBackGroundSound);
    t.field("fearSound", &S::fearSound);
    t.field("neverFear", &S::neverFear);
    t.field("deadEnd", &S::deadEnd);
    t.field("extremeYangireActivated", &S::extremeYangireActivated);
    t.field("shoesOn", &S::shoesOn);
    t.field("headChopSound", &S::headChopSound);
    t.field("keyPickSound", &S::keyPickSound);
    t.field("youwaitHere", &S::youwaitHere);
    t.field("bookPickup", &S::bookPickup);
    // An array is registered as a whole, and its order is part of the contract where slots are
    // read by fixed index, as in maskOnAndOff, chokingSounds and stabbingSound. The decapitation
    // and gore head arrays are indexed by the caller's number.
    t.field("maskOnAndOff", &S::maskOnAndOff);
    t.field("bookclose", &S::bookclose);
    t.field("pagetear", &S::pagetear);
    t.field("pageflipOrTake", &S::pageflipOrTake);
    t.field("metalClamp", &S::metalClamp);
    t.field("screaming", &S::screaming);
    t.field("chokingSounds", &S::chokingSounds);
    t.field("coughSound", &S::coughSound);
    t.field("glassSound", &S::glassSound);
    t.field("fear", &S::fear);
    t.field("woodImpact", &S::woodImpact);
    t.field("lockerDropHeavySound", &S::lockerDropHeavySound);
    t.field("tableSlide", &S::tableSlide);
    t.field("gotNeckStabbed", &S::gotNeckStabbed);
    t.field("stabbingSound", &S::stabbingSound);
    t.field("pullOutStab", &S::pullOutStab);
    t.field("nareiLaugh", &S::nareiLaugh);
    t.field("decapitationSounds", &S::decapitationSounds);
    t.field("dropGoreHeadSounds", &S::dropGoreHeadSounds);
    t.field("knifeThrowSounds", &S::knifeThrowSounds);
    t.field("healthPack", &S::healthPack);
    t.field("doorBanging", &S::doorBanging);
    t.field("powerSwitch", &S::powerSwitch);
    t.field("jumpscare", &S::jumpscare);
    t.field("doorSlamDoor", &S::doorSlamDoor);
    t.field("doorClose", &S::doorClose);
    t.field("doorLocked", &S::doorLocked);
    t.field("doorBreak", &S::doorBreak);
    t.field("doorfall", &S::doorfall);
    t.field("screamEcho", &S::screamEcho);
    t.field("clothsound", &S::clothsound);
    t.field("sneakAttackSound", &S::sneakAttackSound);
    t.field("knifeSweep", &S::knifeSweep);
    t.field("BatSwingAir", &S::BatSwingAir);
    t.field("slice", &S::slice);
    t.field("AxeHitFlesh", &S::AxeHitFlesh);
    t.field("BatHitFlesh", &S::BatHitFlesh);
    t.field("BatHitFloor", &S::BatHitFloor);
    t.field("gasHissSound", &S::gasHissSound);
    t.field("glassBottleBreakSound", &S::glassBottleBreakSound);
    t.field("aiWarpSound", &S::aiWarpSound);
    t.field("doorBang", &S::doorBang);
    t.field("neckStab", &S::neckStab);
    t.field("pullEyeSound", &S::pullEyeSound);
    t.field("pullBoneSound", &S::pullBoneSound);
    t.field("ropeSnap", &S::ropeSnap);
    t.field("brickHitNarei", &S::brickHitNarei);
    t.field("brickHitConcrete", &S::brickHitConcrete);
    t.field("switchOpenSound", &S::switchOpenSound);
    t.field("currentSoundType", &S::currentSoundType);
    t.field("GameEnded", &S::GameEnded);
    t.field("KnowsForced", &S::KnowsForced);
    t.field("timeInNotKnows", &S::timeInNotKnows);
    t.field("isNightmareAnger", &S::isNightmareAnger);
    t.field("canControlPitch", &S::canControlPitch);

    t.method("SetupNightmareModeSounds", &S::SetupNightmareModeSounds);
    t.method("SwitchToNightmareAnger", &S::SwitchToNightmareAnger);
    t.method("SwitchBackToNormalNightmare", &S::SwitchBackToNormalNightmare);
    t.method("SwitchYangireTypeMusic", &S::SwitchYangireTypeMusic);
    t.method("ForceEnemyKnows", &S::ForceEnemyKnows);
    t.method("RemovePitchMusic", &S::RemovePitchMusic);
    t.method("TurnOffPitch", &S::TurnOffPitch);
    t.method("PlayNormalBackground", &S::PlayNormalBackground);
    t.method("PlayFearBackground", &S::PlayFearBackground);
    t.method("PlayNeverFearBackground", &S::PlayNeverFearBackground);
    t.method("PlayDarozurEndingBackground", &S::PlayDarozurEndingBackground);
    t.method("PlayWordsBackGround", &S::PlayWordsBackGround);
    t.method("StopPlayingMisc", &S::StopPlayingMisc);
    t.method("PlayCuttingHeadSoundInTheBackGround", &S::PlayCuttingHeadSoundInTheBackGround);
    t.method("PlayRandomAIDetectedSound", &S::PlayRandomAIDetectedSound);
    t.method("RefreshKnows", &S::RefreshKnows);
    t.method("RefreshNotKnows", &S::RefreshNotKnows);

    t.method("PlayExtremeYangireActivated", &S::PlayExtremeYangireActivated);
    t.method("PutShoesOnSound", &S::PutShoesOnSound);
    t.method("PlayHeadChopSound", &S::PlayHeadChopSound);
    t.method("PlayKeyPickSound", &S::PlayKeyPickSound);
    t.method("YouWaitHere", &S::YouWaitHere);
    t.method("PlayBookPickup", &S::PlayBookPickup);
    t.method("PlayMaskOn", &S::PlayMaskOn);
    t.method("PlayMaskOff", &S::PlayMaskOff);
    t.method("PlayBookClose", &S::PlayBookClose);
    t.method("PlayPageTear", &S::PlayPageTear);
    t.method("PlayPageFLip", &S::PlayPageFLip);
    t.method("PlayMetalClamp", &S::PlayMetalClamp);
    t.method("PlayAnimScream", &S::PlayAnimScream);
    t.method("PlayChokeSound", &S::PlayChokeSound);
    t.method("PlayChokeDeathScreen", &S::PlayChokeDeathScreen);
    t.method("PlayRandomCoughSound", &S::PlayRandomCoughSound);
    t.method("PlayRandomGlassStepSound", &S::PlayRandomGlassStepSound);
    t.method("PlayFear", &S::PlayFear);
    t.method("PlayWoodImpact", &S::PlayWoodImpact);
    t.method("PlayLockerDropSound", &S::PlayLockerDropSound);
    t.method("PlayTableSlide", &S::PlayTableSlide);
    // the overloads at a point are reached from code; by name the no-argument form on misc answers
    t.method("PlayGotNeckStabbed", static_cast<void (S::*)()>(&S::PlayGotNeckStabbed));
    // The cast picks one overload: the bare name stands for both forms of the method, so its
    // address alone would be ambiguous. Adding an overload to another registered method calls for
    // the same cast on its line.
    t.method("PlayRandomStab", static_cast<void (S::*)()>(&S::PlayRandomStab));
    t.method("PlayRandomStabLow", &S::PlayRandomStabLow);
    t.method("PlayFinalStab", &S::PlayFinalStab);
    t.method("PlayPullOutStab", &S::PlayPullOutStab);
    t.method("PlayNareiLaugh", &S::PlayNareiLaugh);
    t.method("PlayDecapitationSound", &S::PlayDecapitationSound);
    t.method("PlayDropGoreHead", &S::PlayDropGoreHead);
    t.method("PlayKnifeThrowSound", &S::PlayKnifeThrowSound);
    t.method("PlayHealthPack", &S::PlayHealthPack);
    t.method("DoorBanging", &S::DoorBanging);
    t.method("PlayPowerSwitch", &S::PlayPowerSwitch);
    t.method("PlayJumpScare", &S::PlayJumpScare);
    t.method("PlayDoorSlam", &S::PlayDoorSlam);
    t.method("PlayDoorClose", &S::PlayDoorClose);
    t.method("PlayDoorLocked", &S::PlayDoorLocked);
    t.method("PlayDoorBreak", &S::PlayDoorBreak);
    t.method("PlayDoorFall", &S::PlayDoorFall);
    t.method("PlayScreamEcho", &S::PlayScreamEcho);
    t.method("PlayClothSound", &S::PlayClothSound);
    t.method("PlaySneakAttackSound", &S::PlaySneakAttackSound);
    t.method("PlayKnifeSweep", &S::PlayKnifeSweep);
    t.method("PlayBatSweep", &S::PlayBatSweep);
    t.method("PlaySlice", &S::PlaySlice);
    t.method("PlayAxeHit", &S::PlayAxeHit);
    t.method("PlayBatHit", &S::PlayBatHit);
    t.method("PlayBatHitFloor", &S::PlayBatHitFloor);
    t.method("PlayGasHissSound", &S::PlayGasHissSound);
    t.method("PlayRandomGlassBottleBreakSound", &S::PlayRandomGlassBottleBreakSound);
    t.method("PlayAIWarpSound", &S::PlayAIWarpSound);
    t.method("DoorBang", &S::DoorBang);
    t.method("PlayNeckStab", &S::PlayNeckStab);
    t.method("PlayDoorSlamOnPoint", &S::PlayDoorSlamOnPoint);
    t.method("PlayPullEyeSound", &S::PlayPullEyeSound);
    t.method("PlayPullBoneSound", &S::PlayPullBoneSound);

    // These are the sequences themselves, registered under names that differ from the
    // RemovePitchMusic and PlayCuttingHeadSoundInTheBackGround methods only in the case of the
    // first letter, so the spelling must be kept exactly.
    t.sequence("removePitchMusic", &S::removePitchMusic);
    t.sequence("playCuttingHeadSoundInTheBackGround", &S::playCuttingHeadSoundInTheBackGround);
}
