// The item level with what the interaction ray needs: the player's controller and handle, the HUD's
// prompt rows, crosshair and touch buttons, the rig's labels and fills, and things to aim at.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/layer_mask.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace interact_test {

constexpr int kInteractLayer = 10;
constexpr int kPlayerLayer = 11;

/// Records the messages the ray sends to a door or a usable object.
struct MessageRecorder : engine::Behaviour {
    std::vector<std::string> received;
    void UseObject() { received.push_back("UseObject"); }
    void LockAndUnlockObject() { received.push_back("LockAndUnlockObject"); }
    static void describe(engine::TypeInfo<MessageRecorder>& t) {
        t.method("UseObject", &MessageRecorder::UseObject);
        t.method("LockAndUnlockObject", &MessageRecorder::LockAndUnlockObject);
    }
};

/// The antagonist's body: controller, brain and mood on one object.
struct Narei {
    engine::GameObject* object = nullptr;
    DarozurController* body = nullptr;
    DarozurAI* brain = nullptr;
    DarozurMoodController* mood = nullptr;
};

/// Another character: controller, brain and handle on one object.
struct Character {
    engine::GameObject* object = nullptr;
    NPCController* npc = nullptr;
    NPCAI* brain = nullptr;
    NPCDetectionTag* tag = nullptr;
};

/// The player stands at the origin looking along +z (60 frames a second); things are placed ahead.
struct InteractWorld : items_test::ItemsWorld {
    PlayerController* pc = nullptr;
    NPCDetectionTag* playerTag = nullptr;
    engine::GameObject* rowBoxes[2] = {nullptr, nullptr};
    engine::Text* rowLabels[2] = {nullptr, nullptr};
    engine::Image* crosshair = nullptr;
    engine::Image* useFill = nullptr;
    engine::Image* pickupFill = nullptr;
    /// The touch button that shows a prompt's icon for keys other than E.
    engine::Image* iconButton = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    std::shared_ptr<engine::Sprite> defaultCrosshair = std::make_shared<engine::Sprite>("dot");
    std::shared_ptr<engine::Sprite> interactCrosshair = std::make_shared<engine::Sprite>("ring");
    AIRoom* room = nullptr;

    InteractWorld() : ItemsWorld(4) {
        engine::LayerMask::setLayerName(kInteractLayer, "Interact");
        player->setLayer(kPlayerLayer);
        pc = &player->addComponent<PlayerController>();
        playerTag = &player->addComponent<NPCDetectionTag>();
        playerTag->type = NPCType::Player;
        playerTag->playerController = pc;
        pc->npcDetect = playerTag;
        pc->scriptManager = registry;
        buildHud();
        interact->InteractLayer = "Interact";
        interact->cullLayers = (1 << 0) | (1 << kInteractLayer);
        interact->defaultCrosshair = defaultCrosshair;
        interact->interactCrosshair = interactCrosshair;
        for (int i = 0; i < 16; ++i) interact->intereactText.push_back("L" + std::to_string(i));
        interact->loadingDoorOpen = useFill;
        interact->loadingLock = pickupFill;
        room = &tw.create("Room").addComponent<AIRoom>();
    }

    void buildHud() {
        engine::GameObject& ui = tw.create("InteractUI");
        hub.InteractUI = &ui;
        for (int r = 0; r < 2; ++r) {
            engine::GameObject& box = child(ui, "KeyboardButton" + std::to_string(r + 1));
            child(box, "KeyImage").addComponent<engine::Image>();
            child(child(box, "KeyName"), "Text").addComponent<engine::Text>();
            rowLabels[r] = &child(box, "Label").addComponent<engine::Text>();
            box.setActive(false);
            rowBoxes[r] = &box;
        }
        hub.KeyboardButton1 = rowBoxes[0];
        hub.KeyboardButton2 = rowBoxes[1];
        hub.joystickButton1 = &child(ui, "Pad1");
        hub.joystickButton2 = &child(ui, "Pad2");
        engine::GameObject& info = child(ui, "Info");
        info.addComponent<engine::Text>();
        hub.InteractInfoUI = &info;
        engine::GameObject& mark = tw.create("Crosshair");
        mark.addComponent<engine::RectTransform>();
        crosshair = &mark.addComponent<engine::Image>();
        hub.Crosshair = crosshair;
        useFill = &tw.create("UseFill").addComponent<engine::Image>();
        pickupFill = &tw.create("PickupFill").addComponent<engine::Image>();
        for (int i = 0; i < 8; ++i) hub.gameButtons.emplace_back(&tw.create("GameButton" + std::to_string(i)));
        hub.touchControls.emplace_back(&hub.gameButtons[4]->addComponent<engine::Image>());
        iconButton = &hub.gameButtons[6]->addComponent<engine::Image>();
        hub.touchControls.emplace_back(iconButton);
        for (int i = 0; i <= 16; ++i) icons.push_back(std::make_shared<engine::Sprite>("icon" + std::to_string(i)));
        hub.interactMobileIcon = icons;
    }

    // -- things to aim at --

    /// A box straight ahead, `distance` metres from the player, on the interaction layer unless told.
    engine::GameObject& ahead(const std::string& name, float distance, bool interactable = true,
                              const std::string& tag = "Untagged") {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition({0.0f, 0.0f, distance});
        g.addComponent<engine::BoxCollider>().setSize({0.6f, 0.6f, 0.1f});
        if (interactable) g.setLayer(kInteractLayer);
        g.setTag(tag);
        return g;
    }

    /// A closed normal door named "door" with its spot, its mechanics and a message recorder.
    DynamicObject& door(float distance = 1.5f) {
        engine::GameObject& g = ahead("door", distance, true, "Door");
        DynamicObject& d = g.addComponent<DynamicObject>();
        d.isDoor = true;
        g.addComponent<AIInteractibleObject>();
        g.addComponent<MessageRecorder>();
        return d;
    }

    /// The door, key-locked.
    DynamicObject& lockedDoor() {
        DynamicObject& d = door();
        d.useType = Type_Use::Locked;
        d.isLocked = true;
        return d;
    }

    /// The antagonist `distance` metres ahead, facing the player, hunting him, loaded.
    Narei narei(AIState state, float distance = 1.7f) {
        Narei n;
        n.object = &ahead("Narei", distance, false, "Narei");
        n.object->transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
        n.body = &n.object->addComponent<DarozurController>();
        n.brain = &n.object->addComponent<DarozurAI>();
        n.mood = &n.object->addComponent<DarozurMoodController>();
        n.body->aI = n.brain;
        n.body->mood = n.mood;
        n.body->isLoaded = true;
        n.body->currentTarget = playerTag;
        n.body->headPos = &n.object->transform();
        n.brain->currentState = state;
        herStates.emplace_back(n.brain, state);
        pc->darozurController = n.body;
        return n;
    }

    /// A character ahead, tagged "Flesh", facing the player.
    Character character(NPCCharacter who, NPCAIState state, float distance = 1.5f) {
        Character c;
        c.object = &ahead("NPC", distance, false, "Flesh");
        c.object->transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
        c.npc = &c.object->addComponent<NPCController>();
        c.brain = &c.object->addComponent<NPCAI>();
        c.tag = &c.object->addComponent<NPCDetectionTag>();
        c.tag->type = NPCType::NPC;
        c.tag->npcCharacter = who;
        c.npc->npcAI = c.brain;
        c.npc->myDetectionTag = c.tag;
        c.brain->currentState = state;
        npcStates.emplace_back(c.brain, state);
        // The undead girl keeps the body she is given on the challenges that leave her as built;
        // on Easy and Normal she would start lying dead without a heart.
        if (who == NPCCharacter::ZombieNarei && GameData::instance.get() == nullptr)
            tw.create("GameData").addComponent<GameData>().challengeChosen = ChallengeChosen::Extreme;
        return c;
    }

    // -- reading the HUD back --

    /// Row 1 or 2 of the prompt: its label, or "-" while hidden.
    std::string row(int r) const {
        const engine::GameObject* box = rowBoxes[r - 1];
        return box->activeSelf() && hub.InteractUI->activeSelf() ? rowLabels[r - 1]->text : "-";
    }
    /// The icon on the touch button, -1 for none.
    int icon() const {
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (iconButton->sprite == icons[i]) return static_cast<int>(i);
        }
        return -1;
    }
    std::vector<std::string> received(engine::GameObject& g) const { return g.getComponent<MessageRecorder>()->received; }

    /// Her mind starts in Searching on its first frame: the states under test are set again after it.
    std::vector<std::pair<DarozurAI*, AIState>> herStates;
    /// An NPC takes its first task on its first frame, which sets its state: likewise set again.
    std::vector<std::pair<NPCAI*, NPCAIState>> npcStates;
    void start() {
        ItemsWorld::start();
        for (auto& [brain, state] : herStates) brain->currentState = state;
        for (auto& [brain, state] : npcStates) brain->currentState = state;
    }

    /// Frames of `seconds` at 60 a second.
    static int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
    void press(const char* button) { engine::InputFeed::pressButton(button); }
    /// Starts the level, lets the ray find its target and puts a finger on the button.
    void startAndPress(const char* button) {
        start();
        tw.step(1);
        press(button);
    }
    void release(const char* button) { engine::InputFeed::releaseButton(button); }
};

}  // namespace interact_test
