#include "game/levels/hallway_generator.hpp"

#include "engine/core/field_codecs.hpp"

void HallwayGenerator::describe(engine::TypeInfo<HallwayGenerator>& t) {
    t.field("startingHallway", &HallwayGenerator::startingHallway);
}
