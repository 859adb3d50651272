// A trigger volume of a hallway portal: runs the portal's action when the player enters or leaves it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class HallwayTeleporter;

enum class HallwayTriggerType : int { SpawnPortal = 0, CloseHallwayDoor = 1, CloseDoorAndDestroy = 2, OpenHallwayDoor = 3 };

NAREI_ENUM(HallwayTriggerType, {"SpawnPortal", 0}, {"CloseHallwayDoor", 1}, {"CloseDoorAndDestroy", 2},
           {"OpenHallwayDoor", 3});

class HallwayTrigger : public engine::Behaviour {
public:
    HallwayTriggerType triggerType = HallwayTriggerType::SpawnPortal;
    engine::Ref<HallwayTeleporter> teleporter;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::TypeInfo<HallwayTrigger>& t);

private:
    void runAction();
};
