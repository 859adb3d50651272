/*
 * Turns the first two characters of a number string into materials on two renderers, one digit
 * each. Both digits and the renderer count are checked before either renderer is touched, so a
 * refused string changes nothing.
 */
#include "game/levels/apartment_number.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"

void ApartmentNumber::describe(engine::TypeInfo<ApartmentNumber>& t) {
    t.field("numbers", &ApartmentNumber::numbers);
    t.field("materials", &ApartmentNumber::materials);
    t.method("SetupApartmentNumber", &ApartmentNumber::SetupApartmentNumber);
}

void ApartmentNumber::SetupApartmentNumber(const std::string& num) {
    // A missing character gives -1 and fails the range test below. "37" gives 3 and 7, which pick
    // materials 2 and 6; characters after the second are ignored.
    auto digit = [&](std::size_t i) { return i < num.size() ? num[i] - '0' : -1; };
    const int f = digit(0);
    const int d = digit(1);
    engine::log::info("string num : " + num + " " + std::to_string(f) + " " + std::to_string(d));
    const int count = static_cast<int>(materials.size());
    if (f < 1 || f > count || d < 1 || d > count || numbers.size() < 2) {
        engine::log::error("ApartmentNumber: \"" + num + "\" needs two digits from 1 to " + std::to_string(count) +
                           " and two digit renderers; the sign is left as it is");
        return;
    }
    if (engine::MeshRenderer* floor = numbers[0].get()) floor->setSharedMaterial(materials[static_cast<std::size_t>(f - 1)]);
    if (engine::MeshRenderer* door = numbers[1].get()) door->setSharedMaterial(materials[static_cast<std::size_t>(d - 1)]);
}
