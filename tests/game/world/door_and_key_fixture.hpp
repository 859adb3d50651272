// A small school for the key manager's tests: twelve classrooms in four wings, the side, staff and utility
// rooms, a registry, templates and props, with the difficulty and seed chosen per test.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/text_label.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/shoes_spawn_points.hpp"
#include "game/levels/items_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apply_force_head.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/key_name_tag.hpp"
#include "game/world/letters_puzzle_manager.hpp"

namespace keys_test {

/// Frames of 0.05 s, so the set-up 0.1 s after the start has run after three frames.
struct SchoolKeys {
    // The world owns every object made below, so the raw pointers in this struct are valid only as
    // long as it lives.
    engine::testing::TestWorld tw{0.05f};
    GameData* data = nullptr;
    AIRoomManager* registry = nullptr;
    DoorAndKeyManager* keys = nullptr;
    LettersPuzzleManager* puzzle = nullptr;
    std::map<std::string, AIRoom*> rooms;
    std::shared_ptr<engine::Material> bloody = std::make_shared<engine::Material>();
    std::vector<engine::MeshRenderer*> sinks;
    engine::GameObject* keyTemplate = nullptr;
    DeadBody* body = nullptr;
    ::SenpaiBody* senpai = nullptr;
    ApplyForceHead* head = nullptr;
    engine::GameObject *shoes = nullptr, *kit = nullptr, *antidote = nullptr;

    /// `wings` lists the wing letters whose three classrooms exist.
    explicit SchoolKeys(DifficultyChosen difficulty, std::uint32_t seed = 1, std::string wings = "ABCD") {
        // Seeds the generator before anything else runs, so that the same seed and difficulty lead
        // to the same layout.
        engine::Random::initState(seed);
        data = &tw.create("GameData").addComponent<GameData>();
        data->difficultyChosen = difficulty;
        // Set by hand, so the difficulty can be read through the instance before the first frame
        // has run.
        GameData::instance = data;
        LanguageManagerGame& language = tw.create("LanguageManagerGame").addComponent<LanguageManagerGame>();
        for (int i = 0; i < 12; ++i) language.roomSignsForKeys.push_back("Sign" + std::to_string(i));
        // Resized to 18 so that index 17, the highest one filled here, exists. Message 6 ends up
        // as the exit door's text, and {0} in message 17 is replaced by the key's name.
        language.messages.resize(18);
        language.messages[6] = "The exit";
        language.messages[17] = "Picked up {0}";
        tw.create("Items").addComponent<ItemsManager>();

        registry = &tw.create("RoomManager").addComponent<AIRoomManager>();
        // Rooms enter the registry in this order, A1 to D3 first and then the others. Queries that
        // return the first match depend on it.
        for (char w : wings) {
            for (int n = 1; n <= 3; ++n) room(std::string(1, w) + std::to_string(n), RoomType::ClassRoom, 2, 7);
        }
        room("RegistryRoom", RoomType::StaffRoom, 1, 4);
        room("Infirmary", RoomType::Infirmary, 0, 7);
        room("Library", RoomType::UtilityRoom, 0, 3);
        room("Meeting", RoomType::UtilityRoom, 0, 3);
        // The cooking room needs at least four points, as its key is expected at the fourth.
        room("Cooking", RoomType::SideRoom, 0, 4);
        room("Storage", RoomType::SideRoom, 0, 4);
        room("ToiletBoys", RoomType::SideRoom, 0, 4);
        // The map is sorted by name, so its first entry is A1 as long as wing A exists; with wings
        // "BCD" it would be B1. That room is left as the only one without a spawn list, and its
        // desk is where the dead head is expected.
        rooms.begin()->second->spawnLocations.clear();

        keyTemplate = &tw.create("KeyTemplate");
        keyTemplate->addComponent<InventoryItem>();
        KeyNameTag& tag = keyTemplate->addComponent<KeyNameTag>();
        engine::GameObject& label = tw.create("Tag");
        label.transform().setParent(&keyTemplate->transform());
        tag.textMesh = &label.addComponent<engine::TextLabel>();
        // Switched off once it is complete, so the template itself is not an active key in the
        // world.
        keyTemplate->setActive(false);

        engine::GameObject& manager = tw.create("LevelKeysAndItems");
        keys = &manager.addComponent<DoorAndKeyManager>();
        keys->roomManager = registry;
        keys->keyPrefab = keyTemplate;
        keys->storageRoom = rooms["Storage"];
        puzzle = &tw.create("Puzzle").addComponent<LettersPuzzleManager>();
        keys->letterPuzzleManager = puzzle;
        keys->bloodySinkMat = bloody;
        keys->bloodInSink = &tw.create("Blood").transform();
        // Four sinks, so that tests can tell one bloody sink, as on Normal, from all of them, as
        // on Hard.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& stand = tw.create("SinkStand" + std::to_string(i));
            engine::GameObject& sink = tw.create("Sink" + std::to_string(i));
            sink.transform().setParent(&stand.transform());
            sinks.push_back(&sink.addComponent<engine::MeshRenderer>());
            keys->bloodSinks.emplace_back(sinks.back());
        }
        body = &tw.create("DeadBody").addComponent<DeadBody>();
        body->bodyForce = &body->gameObject().addComponent<ApplyForce>();
        keys->deadbody = body;
        senpai = &tw.create("SenpaiBody").addComponent<::SenpaiBody>();
        keys->SenpaiBody = senpai;
        head = &tw.create("DeadHead").addComponent<ApplyForceHead>();
        keys->deadHead = head;
        shoes = &tw.create("Shoes");
        kit = &tw.create("FirstAidKit");
        antidote = &tw.create("StartAntidote");
        keys->shoes = shoes;
        keys->firstAidKit = kit;
        keys->startAntidoteBottle = antidote;
        ShoesSpawnPoints& set = tw.create("ShoesSet").addComponent<ShoesSpawnPoints>();
        for (int i = 0; i < 9; ++i) {
            engine::GameObject& p = tw.create("Shoe" + std::to_string(i));
            p.transform().setPosition({50.0f + static_cast<float>(i), 0.0f, 0.0f});
            set.points.emplace_back(&p.transform());
        }
        keys->shoesSpawnPoints.emplace_back(&set);
        InventoryItem& exit = tw.create("ExitKey").addComponent<InventoryItem>();
        // Item and tag begin with the same id, 10. The Hard set-up is expected to turn both into
        // 0, which only shows because they start at another value.
        exit.InventoryID = 10;
        exit.gameObject().addComponent<KeyNameTag>().keyId = 10;
        keys->exitKey = &exit;
    }

    /// A room with its main door, `lockers` lockers and `points` key points; the seventh point sits on a
    /// desk whose second child is the drawer that drops the head.
    AIRoom& room(const std::string& name, RoomType type, int lockers, int points) {
        engine::GameObject& g = tw.create(name);
        AIRoom& r = g.addComponent<AIRoom>();
        r.roomName = name;
        r.roomType = type;
        r.spawnLocations = {1};
        engine::GameObject& doorObject = tw.create(name + "Door");
        doorObject.addComponent<DynamicObject>();
        AIInteractibleObject& door = doorObject.addComponent<AIInteractibleObject>();
        door.room = &r;
        r.door.emplace_back(&door);
        for (int i = 0; i < lockers; ++i) {
            engine::GameObject& stand = tw.create(name + "LockerStand" + std::to_string(i));
            engine::GameObject& l = tw.create(name + "Locker" + std::to_string(i));
            l.transform().setParent(&stand.transform());
            l.addComponent<DynamicObject>();
            AIInteractibleObject& locker = l.addComponent<AIInteractibleObject>();
            locker.isLocker = true;
            r.lockers.emplace_back(&locker);
        }
        engine::GameObject& desk = tw.create(name + "Desk");
        for (int i = 0; i < points; ++i) {
            engine::GameObject& p = tw.create(name + "KeyPoint" + std::to_string(i));
            if (i == 6) p.transform().setParent(&desk.transform());
            // x is ten times the number of rooms registered so far and z is the point's index, so
            // the fourth point of the second room lies at (10, 0, 3). This counts on the room
            // joining the registry only after the loop.
            p.transform().setPosition({static_cast<float>(registry->rooms.size()) * 10.0f, 0.0f, static_cast<float>(i)});
            r.keySpawnPoints.emplace_back(&p.transform());
        }
        engine::GameObject& drawer = tw.create(name + "Drawer");
        // Attached after the key points, so that in a seven-point room the seventh point is child
        // 0 and the drawer child 1. In a room with fewer points the drawer is the desk's only
        // child.
        drawer.transform().setParent(&desk.transform());
        drawer.addComponent<DynamicObject>();
        engine::GameObject& gas = tw.create(name + "GasPoint");
        // All rooms share this position, so it does not tell which room a bottle came from.
        gas.transform().setPosition({0.0f, 3.0f, 0.0f});
        r.gasTrapSpawnPoint = &gas.transform();
        registry->rooms.emplace_back(&r);
        if (type == RoomType::Infirmary) registry->infirmaryRoom = &r;
        rooms[name] = &r;
        return r;
    }

    /// Runs the start and the set-up 0.1 s after it.
    void start() { tw.step(3); }

    // Every room built here has exactly one door. Nothing in this fixture assigns dynamicObj, so
    // call this once the world has run at least one frame, as the tests do.
    static DynamicObject& mainDoor(AIRoom& r) { return *r.door[0]->dynamicObj; }
    static bool locked(AIRoom& r) { return mainDoor(r).isLocked; }

    std::vector<AIRoom*> classrooms() {
        std::vector<AIRoom*> out;
        for (const engine::Ref<AIRoom>& r : registry->rooms) {
            if (r->roomType == RoomType::ClassRoom) out.push_back(r.get());
        }
        return out;
    }

    /// The room holding key `id`, or null.
    AIRoom* holderOf(int id) {
        // Reads the ids noted in the rooms, not the key objects in the world, which keysMade
        // counts. If two rooms held the same id, the earlier one in the registry would be
        // returned.
        for (const engine::Ref<AIRoom>& r : registry->rooms) {
            for (int k : r->keyObjects) {
                if (k == id) return r.get();
            }
        }
        return nullptr;
    }

    /// Key objects made in the world with this id.
    int keysMade(int id) {
        int n = 0;
        for (KeyNameTag* tag : engine::GameObject::findObjectsOfType<KeyNameTag>(false)) {
            // The template is left out by its address, since its tag may carry the id that is
            // asked for. The exit key has a tag too and counts under its own id, 10 at first.
            if (tag->keyId == id && &tag->gameObject() != keyTemplate) ++n;
        }
        return n;
    }
};

}  // namespace keys_test
