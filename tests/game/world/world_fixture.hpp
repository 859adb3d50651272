// A small world for the rooms' tests: rooms, spots with doors and a player reached through the hub.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object.hpp"

namespace world_test {

/// Frames of 0.1 s: five physics steps of 0.02 s each.
struct RoomWorld {
    engine::testing::TestWorld tw{0.1f};

    AIRoom& room(const std::string& name, RoomType type = RoomType::ClassRoom) {
        AIRoom& r = tw.create(name).addComponent<AIRoom>();
        r.roomName = name;
        r.roomType = type;
        return r;
    }

    /// A locker or door spot at `position` with its door mechanics on the same object.
    AIInteractibleObject& spot(const std::string& name, const engine::Vector3& position = {}, bool opened = false) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        g.addComponent<DynamicObject>().isOpened = opened;
        return g.addComponent<AIInteractibleObject>();
    }

    AIInteractibleObject& addLocker(AIRoom& r, const engine::Vector3& position = {}, bool opened = false) {
        AIInteractibleObject& s = spot(r.roomName + "Locker" + std::to_string(r.lockers.size()), position, opened);
        s.isLocker = true;
        s.room = &r;
        r.lockers.emplace_back(&s);
        return s;
    }

    /// The hub with the player, so rooms reach him as the game does.
    PlayerController& player() {
        if (player_ == nullptr) {
            hub_ = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
            player_ = &tw.create("Player").addComponent<PlayerController>();
            hub_->playerController = player_;
            ZEMT_GameManager::instance = hub_;
        }
        return *player_;
    }

private:
    ZEMT_GameManager* hub_ = nullptr;
    PlayerController* player_ = nullptr;
};

}  // namespace world_test
