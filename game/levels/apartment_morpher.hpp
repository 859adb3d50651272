// Morphs the apartment level between its day and nightmare looks and runs its ambience.
#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "game/items/mobile_device.hpp"
#include "game/levels/level_color_profile.hpp"
#include "game/presentation/sound_manager.hpp"

class NPCController;

class ApartmentMorpher : public engine::Behaviour {
public:
    /// Absent outside the apartment levels.
    inline static engine::Ref<ApartmentMorpher> instance;

    /// The apartment's ambience loops; handed to the sound manager on start.
    std::vector<engine::Ref<engine::AudioSource>> apartmentExtraSources;
    /// Cleared by the first morph, from any caller, and never set again.
    bool apartmentIsSpawned = true;
    /// Entry 0 is the player's phone.
    std::vector<engine::Ref<MobileDevice>> mobiles;
    /// The profile the morphs blend from; the target of every completed colour blend.
    LevelColorProfile currentProfile;
    /// Whether the last morph turned the environment pitch down.
    bool musicTurnedDown = false;

    void onFirstFrame() override;

    /// Starts the apartment's environment sounds and makes colour profile 4 current.
    void StartInitiateApartmentSettings();
    void StartEnvironmentSounds();
    /// The player's phone, or null when the apartment has none.
    engine::Ref<MobileDevice> GetActivePlayerMobileDevice() const;
    /// After 2 s blends the level's colours to `profileToChange` at `speed`, then turns the environment
    /// sound pitch down or back for `soundChosen` when that changes anything.
    void MorphApartment(LevelColorProfile profileToChange, SoundTypeChosen soundChosen, bool turnDownEnvironmentPitch,
                        float speed);

    /// The apartment's first phone rings for `npc`.
    void StartMobileRinging(engine::Ref<NPCController> npc);
    static void describe(engine::TypeInfo<ApartmentMorpher>& t);

private:
    engine::Sequence morphApartment(LevelColorProfile profileToChange, SoundTypeChosen soundChosen,
                                    bool turnDownEnvironmentPitch, float speed);
};
