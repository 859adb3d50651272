#include "game/levels/hallway_generator.hpp"

void HallwayGenerator::describe(engine::TypeInfo<HallwayGenerator>& t) {
    t.field("startingHallway", &HallwayGenerator::startingHallway);
}
