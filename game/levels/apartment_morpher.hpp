// Morphs the apartment level between its day and nightmare looks and runs its ambience.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/levels/level_color_profile.hpp"
#include "game/presentation/sound_manager.hpp"

class NPCController;

class ApartmentMorpher : public engine::Behaviour {
public:
    /// Absent outside the apartment levels.
    inline static engine::Ref<ApartmentMorpher> instance;

    /// Starts the apartment's environment sounds and makes colour profile 4 current.
    void StartInitiateApartmentSettings();
    /// After 2 s blends the level's colours to `profileToChange` at `speed`, then turns the environment
    /// sound pitch down or back for `soundChosen` when that changes anything.
    void MorphApartment(LevelColorProfile profileToChange, SoundTypeChosen soundChosen, bool turnDownEnvironmentPitch,
                        float speed);

    /// The apartment's first phone rings for `npc`.
    void StartMobileRinging(engine::Ref<NPCController> npc);
    static void describe(engine::TypeInfo<ApartmentMorpher>& t);
};
