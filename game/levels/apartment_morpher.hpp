// Morphs the apartment level between its day and nightmare looks and runs its ambience.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class ApartmentMorpher : public engine::Behaviour {
public:
    /// Absent outside the apartment levels.
    inline static engine::Ref<ApartmentMorpher> instance;

    /// Starts the apartment's environment sounds and makes colour profile 4 current.
    void StartInitiateApartmentSettings();

    static void describe(engine::TypeInfo<ApartmentMorpher>& t) {
        t.method("StartInitiateApartmentSettings", &ApartmentMorpher::StartInitiateApartmentSettings);
    }
};
