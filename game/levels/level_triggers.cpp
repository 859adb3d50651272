// Small level objects: the mode switch, the teleporter, the repeating floor, the spawner and the extreme activator.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/ai_spawner.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/extreme_yangire_activator.hpp"
#include "game/levels/level_changer.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/levels/mode_switch.hpp"
#include "game/levels/nightmare_switcher.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/levels/repeat_apartment_floor_trigger.hpp"
#include "game/levels/teleporter.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/dynamic_object.hpp"

namespace {

// Slot in `LevelColorSettings::profiles` whose look is handed to the morpher when the player
// crosses the repeating floor.
constexpr int kNightmareFloorProfile = 5;
// Message indices for `GetMessageAtIndex`: the first for a use that wakes nobody, the second for
// the one that does.
constexpr int kActivatorHint = 36;
constexpr int kActivatorWakeHint = 37;
// The use that reaches this count sets the activator off, so two uses pass with only the plain
// hint.
constexpr int kActivatorUses = 3;

void showHintMessage(int index) {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    if (hub == nullptr) return;
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    hub->ShowHint(language != nullptr ? language->GetMessageAtIndex(index) : std::string());
}

/// The school's own room manager: the apartment's takes `AIRoomManager::instance` once it is made.
const AIRoomManager* schoolRooms() {
    // Picks by `levelFlag` instead of by `instance`, so the answer does not change once the
    // apartment has been spawned. The first match is returned, or null when there is none.
    for (const AIRoomManager* rooms : engine::GameObject::findObjectsOfType<AIRoomManager>(true))
        if (rooms->levelFlag == LevelFlag::School) return rooms;
    return nullptr;
}

// Reads the first door of the office only. A missing room or an empty door list is logged; a door
// without its moving part quietly counts as not locked. In each of these cases the activator just
// shows its plain hint.
bool officeKeyLocked() {
    const AIRoomManager* rooms = schoolRooms();
    const AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
    if (office == nullptr || office->door.empty()) {
        engine::log::warning("ExtremeYangireActivator: the school has no office door to read");
        return false;
    }
    const AIInteractibleObject* door = office->door.front().get();
    const DynamicObject* leaf = door != nullptr ? door->dynamicObj.get() : nullptr;
    return leaf != nullptr && leaf->useType == Type_Use::Locked;
}

}  // namespace

// ---- ModeSwitch ----

void ModeSwitch::describe(engine::TypeInfo<ModeSwitch>& t) {
    t.field("nightmareTestPosition", &ModeSwitch::nightmareTestPosition);
    t.method("UseObject", &ModeSwitch::UseObject);
    t.method("MoveDarozurToTestPosition", &ModeSwitch::MoveDarozurToTestPosition);
}

// Switches to nightmare right away and places the antagonist two seconds later. Without a switcher
// nothing is scheduled either.
void ModeSwitch::UseObject() {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    NightmareSwitcher* switcher = hub != nullptr ? hub->nightmareSwitcher.get() : nullptr;
    if (switcher == nullptr) {
        engine::log::warning("ModeSwitch: the level has no nightmare switcher");
        return;
    }
    switcher->SwitchToNightmare(true);
    // The method is given by its name, so this string has to stay equal to the one registered in
    // `describe`; the compiler does not check it.
    callLater("MoveDarozurToTestPosition", 2.0f);
}

// Looks up hub, spawner and test position afresh, since it runs two seconds after `UseObject` and
// any of them may be gone by then.
void ModeSwitch::MoveDarozurToTestPosition() {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    RandomSpawner* spawner = hub != nullptr ? hub->spawner.get() : nullptr;
    const engine::Transform* spot = nightmareTestPosition.get();
    if (spawner == nullptr || spot == nullptr) {
        engine::log::warning("ModeSwitch: no antagonist spawner or no test position");
        return;
    }
    spawner->SpawnEnemyOnPosition(spot->position());
}

// ---- Teleporter ----

void Teleporter::describe(engine::TypeInfo<Teleporter>& t) {
    t.field("sendToNareiApartment", &Teleporter::sendToNareiApartment);
    t.method("UseObject", &Teleporter::UseObject);
}

// One object, two uses: with the flag set it only starts the camera's drop animation and does not
// move the player itself; otherwise it hands over to the level changer, which loads the nightmare
// apartment with its intro.
void Teleporter::UseObject() {
    if (sendToNareiApartment) {
        ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr;
        // Each link from hub to player to camera motion may be missing; a gap anywhere gives null
        // and ends in the warning.
        if (CameraMotionController* camera = player != nullptr ? player->cameraMotionController.get() : nullptr)
            camera->PlayDropDownAnim();
        else
            engine::log::warning("Teleporter: the player has no camera motion to drop down with");
        return;
    }
    if (LevelChanger* changer = LevelChanger::instance.get()) changer->SpawnApartmentAndLoadNightmare();
    else engine::log::warning("Teleporter: the level has no level changer");
}

// ---- RepeatApartmentFloorTrigger ----

void RepeatApartmentFloorTrigger::describe(engine::TypeInfo<RepeatApartmentFloorTrigger>& t) {
    t.field("val", &RepeatApartmentFloorTrigger::val);
}

// Shifts the player in height only, so x and z carry over and the floor seems to go on. With `val`
// 3, a player at y 2 lands at y 5. Other colliders are ignored.
void RepeatApartmentFloorTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    engine::Transform& player = other.gameObject().transform();
    engine::Vector3 at = player.position();
    at.y += val;
    player.setPosition(at);
    ApartmentMorpher* morpher = ApartmentMorpher::instance.get();
    // The shift above is already done, so the floor repeats even before the apartment is spawned;
    // only the morph depends on it.
    if (morpher == nullptr || !morpher->apartmentIsSpawned) return;
    const LevelColorSettings* colours = LevelColorSettings::instance.get();
    // Index 5 is read below, so at least six profiles are needed; with exactly five the size test
    // still stops here.
    if (colours == nullptr || colours->profiles.size() <= kNightmareFloorProfile) {
        engine::log::warning("RepeatApartmentFloorTrigger: the level has no colour profile 5; the apartment does not morph");
        return;
    }
    morpher->MorphApartment(colours->profiles[kNightmareFloorProfile], SoundTypeChosen::Nightmare, true, 0.5f);
}

// ---- AISpawner ----

void AISpawner::describe(engine::TypeInfo<AISpawner>& t) {
    t.field("AIenemy", &AISpawner::AIenemy);
    t.field("randomPositions", &AISpawner::randomPositions);
}

// Moves an object the level already has to one randomly drawn spot; it creates nothing and leaves
// the rotation alone.
void AISpawner::onCreate() {
    engine::GameObject* enemy = AIenemy.get();
    if (enemy == nullptr || randomPositions.empty()) {
        engine::log::warning("AISpawner " + gameObject().name() + ": nothing to place or no spot to place it at");
        return;
    }
    // The draw is used directly as an index, so the upper bound has to be exclusive: four spots
    // allow 0 to 3. The empty list was turned away above.
    const int drawn = engine::Random::range(0, static_cast<int>(randomPositions.size()));
    // A drawn spot that no longer exists leaves the enemy where it stands.
    if (const engine::Transform* spot = randomPositions[static_cast<std::size_t>(drawn)].get())
        enemy->transform().setPosition(spot->position());
}

// ---- ExtremeYangireActivator ----

void ExtremeYangireActivator::describe(engine::TypeInfo<ExtremeYangireActivator>& t) {
    t.field("numOfTimeClicked", &ExtremeYangireActivator::numOfTimeClicked);
    t.field("anim", &ExtremeYangireActivator::anim);
    t.field("collider", &ExtremeYangireActivator::collider);
    t.field("messageToShow", &ExtremeYangireActivator::messageToShow);
    t.method("UseObject", &ExtremeYangireActivator::UseObject);
}

// Uses count only while the office door is locked. Starting from 0, the first and second show hint
// 36 and the third shows hint 37 and wakes her. With the door unlocked, each use shows hint 36 and
// the count stands still.
void ExtremeYangireActivator::UseObject() {
    if (officeKeyLocked()) {
        ++numOfTimeClicked;
        if (numOfTimeClicked >= kActivatorUses) {
            showHintMessage(kActivatorWakeHint);
            // The count is not reset, so a further call with the door still locked would come
            // through this branch again; the collider is switched off at this point. Collider,
            // animator and roster are each optional.
            if (engine::BoxCollider* box = collider.get()) box->setEnabled(false);
            if (engine::Animator* animator = anim.get()) animator->setTrigger("triggered");
            if (NareiChooser* chooser = NareiChooser::instance.get()) chooser->EnbaleExtremeYangireNumber();
            else engine::log::warning("ExtremeYangireActivator: the level has no antagonist roster to wake her");
            return;
        }
    }
    // Reached both when the door is not locked and when the count is still too low; the waking
    // branch returns before it, so its own hint is not replaced.
    showHintMessage(kActivatorHint);
}
