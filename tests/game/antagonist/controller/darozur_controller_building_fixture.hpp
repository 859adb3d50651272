// Her controller among rooms: a classroom and a hall tile, doors with leaves and panes, lockers and a light switch.
#pragma once

#include <string>

#include "darozur_controller_fixture.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/framework/game_data.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/light_switch.hpp"

namespace controller_test {

// Extends her test world with one registered classroom, a floor tile inside it and a hall tile
// outside, and offers builders for doors, panes and lockers. The builders wire an object's
// components and interaction points together and append it to its room, so the order of the calls
// is the order in the room's lists. The remaining helpers write the fields that tell where she and
// the player are, which lets a test place them without walking. Rooms and game data are reached
// through static instances, which the constructor and the difficulty helper point at this world's
// objects.
struct BuildingWorld : ControllerWorld {
    // The references are bound in the order they are declared. The classroom must come before the
    // two tiles, because they store its address.
    AIRoomManager& rooms;
    AIRoom& classroom;
    CustomTag& classroomTile;
    CustomTag& hallTile;

    BuildingWorld()
        : rooms(tw.create("AIRoomManager").addComponent<AIRoomManager>()),
          classroom(room("A1")),
          classroomTile(tile("ClassroomTile", &classroom, nullptr)),
          hallTile(tile("HallTile", nullptr, &classroom)) {
        AIRoomManager::instance = &rooms;
        // Just the classroom is registered here. A room made later with the builder stays unknown
        // to the manager until the test adds it in the same way.
        rooms.rooms.push_back(&classroom);
        you.controller.isSenpai = true;
    }

    AIRoom& room(const std::string& name) {
        engine::GameObject& g = tw.create(name);
        AIRoom& r = g.addComponent<AIRoom>();
        r.roomName = name;
        engine::GameObject& point = tw.create(name + "Point");
        r.roomPoint = &point.addComponent<Waypoint>();
        return r;
    }

    CustomTag& tile(const std::string& name, AIRoom* inside, AIRoom* outside) {
        CustomTag& t = tw.create(name).addComponent<CustomTag>();
        // A tile inside a room carries that room, and a hall tile carries the room it lies outside
        // of; the two tiles above each set one and leave the other null.
        t.room = inside;
        t.outSideOfRoom = outside;
        return t;
    }

    /// A door of the room at `position`, with two interaction points and, when asked, a glass pane.
    AIInteractibleObject& door(AIRoom& r, const engine::Vector3& position, bool pane = false) {
        engine::GameObject& g = tw.create(r.roomName + "Door");
        g.transform().setPosition(position);
        AIInteractibleObject& spot = g.addComponent<AIInteractibleObject>();
        DynamicObject& leaf = g.addComponent<DynamicObject>();
        // Spot and leaf sit on the same object, so the door's position is also that of its leaf.
        spot.dynamicObj = &leaf;
        spot.room = &r;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& p = tw.create(r.roomName + "DoorPoint" + std::to_string(i));
            // One point on either side along z: a door at z 6 gets its points at z 7 and z 5.
            p.transform().setPosition(position + engine::Vector3{0.0f, 0.0f, i == 0 ? 1.0f : -1.0f});
            spot.pointsOfInteraction.push_back(&p);
        }
        if (pane) {
            engine::GameObject& glass = tw.create(r.roomName + "Pane");
            // The pane is a separate object 1.5 m above the door's origin, with a collider of its
            // own.
            glass.transform().setPosition(position + engine::Vector3{0.0f, 1.5f, 0.0f});
            glass.addComponent<engine::BoxCollider>();
            spot.glassWindow = &glass.addComponent<engine::BreakableGlass>();
        }
        r.door.push_back(&spot);
        return spot;
    }

    /// A locker of the room at `position`; its first point stands 1 m in front of it.
    AIInteractibleObject& locker(AIRoom& r, const engine::Vector3& position, bool toilet = false) {
        // The current count goes into the name, giving Locker0, Locker1 and so on, which keeps the
        // names in one room apart.
        engine::GameObject& g = tw.create(r.roomName + "Locker" + std::to_string(r.lockers.size()));
        g.transform().setPosition(position);
        AIInteractibleObject& spot = g.addComponent<AIInteractibleObject>();
        spot.dynamicObj = &g.addComponent<DynamicObject>();
        spot.isLocker = true;
        spot.isToiletStall = toilet;
        spot.room = &r;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& p = tw.create(g.name() + "Point" + std::to_string(i));
            // The points lie in a row 1, 2 and 3 m ahead of the locker along z.
            p.transform().setPosition(position + engine::Vector3{0.0f, 0.0f, 1.0f + static_cast<float>(i)});
            spot.pointsOfInteraction.push_back(&p);
        }
        r.lockers.push_back(&spot);
        return spot;
    }

    // Adds a new data object and makes it the shared instance, so the latest call decides the
    // difficulty.
    GameData& difficulty(DifficultyChosen d) {
        GameData& data = tw.create("GameData").addComponent<GameData>();
        data.difficultyChosen = d;
        GameData::instance = &data;
        return data;
    }

    // Changes the floor tile she is recorded on and does not move her body.
    void herIn(CustomTag& t) { narei.controller.lastFloorTag = &t; }
    void playerIn(AIRoom* r) { you.controller.currentRoom = r; }
    void hideIn(AIInteractibleObject& l) {
        // The flag and the locker are set together, so that the two agree on where he hides.
        you.controller.isInLocker = true;
        you.controller.currentLocker = &l;
    }
    /// Puts her on the spot with her agent's destination there, so that she has arrived.
    void standAt(const engine::Vector3& p) {
        agent->warp(p);
        agent->setDestination(p);
    }
    // One step is 0.02 s, so 50 steps give 1 s.
    float seconds(int steps) const { return static_cast<float>(steps) * 0.02f; }
};

}  // namespace controller_test
