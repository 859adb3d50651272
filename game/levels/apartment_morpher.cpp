// The apartment's ambience, its phone and the morph between its looks.
#include "game/levels/apartment_morpher.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "game/levels/level_color_settings.hpp"

void ApartmentMorpher::describe(engine::TypeInfo<ApartmentMorpher>& t) {
    t.field("apartmentExtraSources", &ApartmentMorpher::apartmentExtraSources);
    t.field("apartmentIsSpawned", &ApartmentMorpher::apartmentIsSpawned);
    t.field("mobiles", &ApartmentMorpher::mobiles);
    t.field("musicTurnedDown", &ApartmentMorpher::musicTurnedDown);
    t.method("StartInitiateApartmentSettings", &ApartmentMorpher::StartInitiateApartmentSettings);
    t.method("StartEnvironmentSounds", &ApartmentMorpher::StartEnvironmentSounds);
}

void ApartmentMorpher::onFirstFrame() {
    instance = this;
    // Without a sound manager at this moment the hand-over is skipped and not tried again.
    if (SoundManager* sound = SoundManager::instance.get()) sound->apartmentExtraSources = apartmentExtraSources;
}

void ApartmentMorpher::StartInitiateApartmentSettings() {
    // Comes before the profile check, so the ambience starts even in a level that lacks the
    // colours.
    StartEnvironmentSounds();
    const LevelColorSettings* colours = LevelColorSettings::instance.get();
    if (colours == nullptr || colours->profiles.size() <= 4) {
        engine::log::warning("ApartmentMorpher: the level has no colour profile 4; the current profile is kept");
        return;
    }
    // Only records where the next morph blends from; no colours are changed here. Index 4 needs at
    // least five profiles, hence the size test above.
    currentProfile = colours->profiles[4];
}

void ApartmentMorpher::StartEnvironmentSounds() {
    // Starts the first two sources at most; with three in the list, the third is not played from
    // here. Empty slots are skipped but still use up one of the two.
    for (std::size_t i = 0; i < apartmentExtraSources.size() && i < 2; ++i)
        if (engine::AudioSource* source = apartmentExtraSources[i].get()) source->play();
}

engine::Ref<MobileDevice> ApartmentMorpher::GetActivePlayerMobileDevice() const {
    return mobiles.empty() ? engine::Ref<MobileDevice>{} : mobiles.front();
}

void ApartmentMorpher::StartMobileRinging(engine::Ref<NPCController> npc) {
    if (MobileDevice* phone = GetActivePlayerMobileDevice().get()) phone->GettingCallFromNPC(npc);
    else engine::log::warning("ApartmentMorpher: the apartment has no phone to ring");
}

void ApartmentMorpher::MorphApartment(LevelColorProfile profileToChange, SoundTypeChosen soundChosen,
                                      bool turnDownEnvironmentPitch, float speed) {
    startSequence(morphApartment(std::move(profileToChange), soundChosen, turnDownEnvironmentPitch, speed));
}

// The parameters are taken by value because the sequence outlives the call that starts it, and
// references to the caller's arguments could dangle after the wait.
engine::Sequence ApartmentMorpher::morphApartment(LevelColorProfile profileToChange, SoundTypeChosen soundChosen,
                                                  bool turnDownEnvironmentPitch, float speed) {
    apartmentIsSpawned = false;
    co_await engine::seconds(2.0f);
    // Both managers are looked up after the wait, so the morph uses whichever exist by then.
    if (LevelColorSettings* colours = LevelColorSettings::instance.get())
        colours->SmoothLevelColorChange(profileToChange, currentProfile, speed);
    else
        engine::log::warning("ApartmentMorpher: the level has no colour settings; only the sound morphs");
    SoundManager* sound = SoundManager::instance.get();
    // False when there is no sound manager, so the new pitch flag is still recorded below in that
    // case.
    const bool sameSet = sound != nullptr && sound->currentSoundType == soundChosen;
    // Skips only when both the pitch flag and the sound set are unchanged. If the pitch is already
    // down and a different set is asked for, the call below still runs.
    if (musicTurnedDown == turnDownEnvironmentPitch && sameSet) co_return;
    musicTurnedDown = turnDownEnvironmentPitch;
    if (sound != nullptr) sound->TurnDownEnvironmentPitchSounds(soundChosen, turnDownEnvironmentPitch);
}
