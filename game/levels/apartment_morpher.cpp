#include "game/levels/apartment_morpher.hpp"

void ApartmentMorpher::describe(engine::TypeInfo<ApartmentMorpher>& t) {
    t.method("StartInitiateApartmentSettings", &ApartmentMorpher::StartInitiateApartmentSettings);
}
