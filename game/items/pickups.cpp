// The pickups handed to the player (weapons, the revolver, health packs and bottles, the mask, the
// brick, the lemon tea, the shoes), the loose-item handle, the door ray and the one-shot clip.
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/health_pack.hpp"
#include "game/items/hold_eye.hpp"
#include "game/items/interact_animation.hpp"
#include "game/items/meat_part.hpp"
#include "game/items/melee_weapon.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/pickup_support.hpp"
#include "game/items/player_open_door.hpp"
#include "game/items/revolvor_gun.hpp"
#include "game/items/shoes.hpp"
#include "game/items/shoes_spawn_points.hpp"
#include "game/items/skeleton_arm.hpp"
#include "game/items/skeleton_foot.hpp"
#include "game/items/supporter_item.hpp"
#include "game/levels/items_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/door.hpp"

namespace pickup {

// Looked up anew on each call. The result is null without a hub and also while the hub's own
// player reference is empty, so callers test it before use.
PlayerController* player() {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

SoundManager* sounds() { return SoundManager::instance.get(); }

// Without game data the answer is false for whichever difficulty is asked, so
// `!onDifficulty(Hard)` holds then too and the mask and brick behave as off Hard.
bool onDifficulty(DifficultyChosen difficulty) {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == difficulty;
}

// Without a hub the text is dropped silently; the pickup's own effect does not depend on it.
void hint(const std::string& text) {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowHint(text);
}

std::string message(int index) {
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    return language != nullptr ? language->GetMessageAtIndex(index) : std::string();
}

}  // namespace pickup

namespace {

// Indices into the level's message table, read through pickup::message(). They must follow the
// table's order: moving an entry there changes which hint appears here.
constexpr int kShoesOnMessage = 3;
constexpr int kFeelBetterMessage = 5;
constexpr int kNothingToCureMessage = 8;
constexpr int kCuredMessage = 9;
constexpr int kHealthFullMessage = 16;
constexpr int kMaskMessage = 34;
/// Seconds of the mask's protection, as the mask's hint names them.
constexpr const char* kMaskSeconds = "15";
constexpr float kLemonTeaHealth = 10.0f;
// Compared with ==, so a player at 99.5 is not full and can still use up a plain pack.
constexpr float kFullHealth = 100.0f;
/// Seconds an item must rest, or may move, in total before it becomes valid or is taken as lost.
constexpr float kRestToBeValid = 0.5f;
// In motion the total counts, not one unbroken stretch: 4 s of rolling, a stop of 0.3 s and 1.1 s
// more of rolling make 5.1 s, and the item is destroyed.
constexpr float kMotionToBeLost = 5.0f;
constexpr float kInteractAudioVolume = 0.75f;

}  // namespace

// -- weapons --

void MeleeWeapon::UseObject() {
    PlayerController* pc = pickup::player();
    if (pc == nullptr) return;
    // Set before the take call, so that code run inside it already finds this weapon as the one in
    // hand.
    pc->currentHoldingWeapon = &gameObject();
    switch (meleeType) {
        case MeleeWeaponType::Knife: pc->TakeKnife(); break;
        case MeleeWeaponType::Bat: pc->TakeBat(); break;
        // The axe goes through the scissors' call; what still tells the two apart is the object in
        // currentHoldingWeapon.
        case MeleeWeaponType::Scissor:
        case MeleeWeaponType::Axe: pc->TakeScissor(); break;
    }
    gameObject().setActive(false);
}

// The quoted names are what the type info knows the members by. They are separate from the C++
// names, so renaming a member does not change them.
void MeleeWeapon::describe(engine::TypeInfo<MeleeWeapon>& t) {
    t.field("meleeType", &MeleeWeapon::meleeType);
    t.method("UseObject", &MeleeWeapon::UseObject);
}

void RevolvorGun::UseObject() {
    PlayerController* pc = pickup::player();
    if (pc == nullptr) return;
    pc->currentHoldingWeapon = &gameObject();
    // The round count is handed over with the gun, which the melee weapons have no need of.
    pc->TakeGun(bullets);
    gameObject().setActive(false);
}

void RevolvorGun::describe(engine::TypeInfo<RevolvorGun>& t) {
    t.field("bullets", &RevolvorGun::bullets);
    t.method("UseObject", &RevolvorGun::UseObject);
}

// -- health packs and bottles --

void HealthPack::onCreate() {
    // The effect is drawn from the player's bottle count; a pack made before the hub knows the
    // player draws in its first frame instead.
    drawPending_ = !drawBottleEffect();
}

// Second and last try at the draw, needed only when onCreate found no player.
void HealthPack::onFirstFrame() {
    if (!drawPending_) return;
    drawPending_ = false;
    // Still no player: a super bottle gets its fixed effect without the count, while other packs
    // keep the effect they were set up with.
    if (!drawBottleEffect() && superHealthBottle) bottleEffect = BottleEffect::Drugged;
}

// Returns whether the player was found, not whether an effect came out. The use count is read at
// the moment of the draw, so drinking one bottle does not change those already drawn.
bool HealthPack::drawBottleEffect() {
    const PlayerController* pc = pickup::player();
    if (pc == nullptr) return false;
    // Only a bottle without an effect is drawn for; one set in the scene keeps its own. With a
    // count of 0 no branch below applies and the bottle stays plain.
    if (isHealthBottle && bottleEffect == BottleEffect::None) {
        const int used = pc->numberOfTimesUsedBottles;
        BottleEffect drawn = BottleEffect::None;
        if (used == 1) {
            drawn = engine::Random::range(0, 4) == 0 ? BottleEffect::Drugged : BottleEffect::None;
        } else if (used == 2) {
            // Two draws in a row: a first 0 gives poison, otherwise the second draw decides
            // between drugged and plain. First 3, then 1, for example, leaves the bottle plain.
            if (engine::Random::range(0, 4) == 0) drawn = BottleEffect::Poison;
            else drawn = engine::Random::range(0, 2) == 0 ? BottleEffect::Drugged : BottleEffect::None;
        } else if (used >= 3) {
            // From the third use on a plain bottle can no longer come out.
            drawn = engine::Random::range(0, 2) == 0 ? BottleEffect::Poison : BottleEffect::Drugged;
        }
        // Only a drawn poison is softened; one set in the scene stays poison.
        if (drawn == BottleEffect::Poison && pickup::onDifficulty(DifficultyChosen::Easy)) drawn = BottleEffect::Drugged;
        bottleEffect = drawn;
    }
    // Placed after the draw so that it overrides both a drawn effect and one set in the scene.
    // RestoreHealth() relies on it: its super bottle branch lies inside the Drugged case.
    if (superHealthBottle) bottleEffect = BottleEffect::Drugged;
    return true;
}

// Decides between refusal and use. A refusal shows its hint and returns, leaving the pack in the
// world; otherwise RestoreHealth() applies the effect and destroys the pack.
void HealthPack::UseObject() {
    PlayerController* pc = pickup::player();
    if (pc == nullptr) return;
    // Counted before any check: a refused bottle makes the next one riskier all the same.
    if (isHealthBottle) ++pc->numberOfTimesUsedBottles;
    // Deliberately the exact value 100, not the health manager's cap.
    if (pc->GetHealth() == kFullHealth && bottleEffect == BottleEffect::None) {
        // At exactly 100 a plain pack is refused, but a super pack goes on to
        // RestoreSuperHealth(). A drugged or poisoned bottle does not come here at all and is
        // drunk even at full health.
        if (!superHealthPack) {
            pickup::hint(pickup::message(kHealthFullMessage));
            return;
        }
    } else if (bottleEffect == BottleEffect::Antidote && !pc->isDrugged && !pc->isPoisoned && !pc->isBleeding) {
        // The antidote is refused only when all three conditions are absent; being drugged,
        // poisoned or bleeding is each enough to use it.
        pickup::hint(pickup::message(kNothingToCureMessage));
        return;
    }
    // A drugged or ordinary poisoned bottle shows the same line as a plain one, so the hint does
    // not tell the player what he drank. Pure poison shows no hint.
    if (bottleEffect == BottleEffect::Antidote) pickup::hint(pickup::message(kCuredMessage));
    else if (!isPurePoison) pickup::hint(pickup::message(kFeelBetterMessage));
    RestoreHealth();
}

// Also registered by name, so it can run without UseObject()'s checks, count and hints. The pack
// is destroyed even when no player is there to receive it.
void HealthPack::RestoreHealth() {
    if (SoundManager* s = pickup::sounds()) s->PlayHealthPack();
    if (PlayerController* pc = pickup::player()) {
        switch (bottleEffect) {
            case BottleEffect::Poison:
                // Ordinary poison still heals before it poisons; pure poison skips the healing.
                if (!isPurePoison) pc->RestoreHealth(healthToRestore);
                pc->GetsPoisoned();
                break;
            case BottleEffect::Antidote: pc->GetsCured(); break;
            case BottleEffect::Drugged:
                pc->RestoreHealth(healthToRestore);
                if (superHealthBottle) {
                    // The super bottle ends a poisoning as well as healing; an ordinary drugged
                    // bottle leaves isPoisoned as it is.
                    pc->isPoisoned = false;
                    pc->GetsSuperDrugged();
                } else {
                    pc->GetsDrugged();
                }
                break;
            case BottleEffect::None:
                // superHealthPack counts only here: a super pack that carries another effect
                // follows that effect's case instead.
                if (superHealthPack) pc->RestoreSuperHealth(healthToRestore);
                else pc->RestoreHealth(healthToRestore);
                break;
        }
    }
    engine::destroy(gameObject());
}

// drawPending_ is left out, as it matters only between onCreate and the first frame.
void HealthPack::describe(engine::TypeInfo<HealthPack>& t) {
    t.field("healthToRestore", &HealthPack::healthToRestore);
    t.field("bottleEffect", &HealthPack::bottleEffect);
    t.field("isHealthBottle", &HealthPack::isHealthBottle);
    t.field("isPurePoison", &HealthPack::isPurePoison);
    t.field("superHealthBottle", &HealthPack::superHealthBottle);
    t.field("superHealthPack", &HealthPack::superHealthPack);
    t.field("healthTake", &HealthPack::healthTake);
    t.method("UseObject", &HealthPack::UseObject);
    t.method("RestoreHealth", &HealthPack::RestoreHealth);
}

// -- mask, brick and lemon tea --

void SupporterItem::onCreate() {
    // The glow marks the mask only on Hard, the one difficulty on which UseObject() lets the
    // player put it on.
    if (!ismirtmask || !pickup::onDifficulty(DifficultyChosen::Hard)) return;
    if (engine::GameObject* glow = lightAndSound.get()) glow->setActive(true);
}

// The flags are tested in the order mask, brick, health item; an object with none of them just
// shows its text.
void SupporterItem::UseObject() {
    PlayerController* pc = pickup::player();
    const bool hard = pickup::onDifficulty(DifficultyChosen::Hard);
    if (ismirtmask) {
        if (hard) {
            gameObject().setActive(false);
            if (SoundManager* s = pickup::sounds()) s->PlayNeverFearBackground();
            // The seconds only fill in the text. PutMirtMask() is given no duration, so changing
            // kMaskSeconds alone does not change the protection.
            pickup::hint(LanguageManagerGame::formatMessage(pickup::message(kMaskMessage), kMaskSeconds));
            if (pc != nullptr) pc->PutMirtMask();
        } else {
            // Off Hard the mask stays where it is and can be used again for the same text.
            pickup::hint(messageToShow);
        }
    }
    if (isBrick) {
        // On Hard the player's hold refuses with its own hints or takes and destroys the brick.
        if (hard) {
            if (pc != nullptr) pc->HoldBrick(&gameObject());
        } else {
            pickup::hint(messageToShow);
        }
        return;
    }
    // The mask has shown its hint above; without this return it would go on to the health item or
    // replace that hint with messageToShow.
    if (ismirtmask) return;
    // The flag doubles as "not drunk yet". The first use clears it, heals 10 points and hides the
    // cup; the second falls through to messageToShow. Health is not checked, so the tea is used up
    // at 100 too.
    if (healthItem) {
        healthItem = false;
        if (pc != nullptr) pc->RestoreHealth(kLemonTeaHealth);
        pickup::hint("Lemon tea is fantastic.");
        if (engine::GameObject* cup = itemChange.get()) cup->setActive(false);
        return;
    }
    pickup::hint(messageToShow);
}

void SupporterItem::describe(engine::TypeInfo<SupporterItem>& t) {
    t.field("messageToShow", &SupporterItem::messageToShow);
    t.field("healthItem", &SupporterItem::healthItem);
    t.field("itemChange", &SupporterItem::itemChange);
    t.field("ismirtmask", &SupporterItem::ismirtmask);
    t.field("isBrick", &SupporterItem::isBrick);
    t.field("lightAndSound", &SupporterItem::lightAndSound);
    t.method("UseObject", &SupporterItem::UseObject);
}

// -- shoes --

void Shoes::UseObject() { PutShoesOn(); }

// The hint, the sound and the hiding of the shoes happen even without a player; the camera rig is
// optional, and without it the player still puts them on.
void Shoes::PutShoesOn() {
    pickup::hint(pickup::message(kShoesOnMessage));
    if (SoundManager* s = pickup::sounds()) s->PutShoesOnSound();
    if (PlayerController* pc = pickup::player()) {
        pc->PutShoesOn();
        if (CameraMotionController* rig = pc->cameraMotionController.get()) rig->ToggleBodyParts(true, true, pc->isSenpai);
    }
    gameObject().setActive(false);
}

void Shoes::describe(engine::TypeInfo<Shoes>& t) {
    t.method("UseObject", &Shoes::UseObject);
    t.method("PutShoesOn", &Shoes::PutShoesOn);
}

void ShoesSpawnPoints::describe(engine::TypeInfo<ShoesSpawnPoints>& t) { t.field("points", &ShoesSpawnPoints::points); }

// -- the loose-item handle --

void PickableItem::onFirstFrame() {
    // Without an items manager the item is not listed, but its rest test runs all the same.
    if (ItemsManager* items = ItemsManager::instance.get()) items->AddItemsToItemsInVicinity(this);
}

// Works in two phases: until the item is valid its position is compared from step to step, and
// from then on only the cool-down runs. Nothing in this class clears validForPickup, so a valid
// item that moves again is not tested anew.
void PickableItem::onPhysicsStep() {
    const float step = engine::Time::deltaTime();
    if (validForPickup) {
        timeBeforeCanBePickedUpAgain -= step;
        // Clamped so the cool-down ends at exactly 0: 0.01 s left and a step of 0.02 s give -0.01,
        // stored as 0. It does not run while the item is still coming to rest.
        if (timeBeforeCanBePickedUpAgain <= 0.0f) timeBeforeCanBePickedUpAgain = 0.0f;
        return;
    }
    // Zero stands for "no step yet". If both positions start at zero and the item lies still at
    // (3, 1, 2), the first step counts as motion; the second copies (3, 1, 2) here, finds it equal
    // and starts the rest sum.
    if (lastMovementPosition != engine::Vector3::zero()) positionToPickUp = lastMovementPosition;
    const engine::Vector3 here = transform().position();
    lastMovementPosition = here;
    // Both sums run on across pauses and motion: only their totals decide.
    if (positionToPickUp == here) {
        timeBeforeItemBecomesValidToPickup += step;
        // Strictly more than 0.5 s: with steps of 0.02 s that takes about 26 still steps.
        if (timeBeforeItemBecomesValidToPickup > kRestToBeValid) {
            validForPickup = true;
            timeBeforeItemGetsDestroyedIfFallingThroughMesh = 0.0f;
        }
    } else {
        timeBeforeItemGetsDestroyedIfFallingThroughMesh += step;
        if (timeBeforeItemGetsDestroyedIfFallingThroughMesh > kMotionToBeLost) engine::destroy(gameObject());
    }
}

// An item hidden before it became valid must rest for the full time again once shown. Validity and
// the cool-down are kept.
void PickableItem::onDisable() {
    timeBeforeItemBecomesValidToPickup = 0.0f;
    timeBeforeItemGetsDestroyedIfFallingThroughMesh = 0.0f;
}

void PickableItem::describe(engine::TypeInfo<PickableItem>& t) {
    t.field("pickableType", &PickableItem::pickableType);
    t.field("meatItem", &PickableItem::meatItem);
    t.field("footItem", &PickableItem::footItem);
    t.field("skeletonArm", &PickableItem::skeletonArm);
    t.field("eyeItem", &PickableItem::eyeItem);
    t.field("meleeItem", &PickableItem::meleeItem);
    t.field("gunItem", &PickableItem::gunItem);
    t.field("aiKnowsPos", &PickableItem::aiKnowsPos);
    t.field("pickedUp", &PickableItem::pickedUp);
    t.field("positionToPickUp", &PickableItem::positionToPickUp);
    t.field("lastMovementPosition", &PickableItem::lastMovementPosition);
    t.field("timeBeforeItemBecomesValidToPickup", &PickableItem::timeBeforeItemBecomesValidToPickup);
    t.field("timeBeforeItemGetsDestroyedIfFallingThroughMesh",
            &PickableItem::timeBeforeItemGetsDestroyedIfFallingThroughMesh);
    t.field("validForPickup", &PickableItem::validForPickup);
    t.field("timeBeforeCanBePickedUpAgain", &PickableItem::timeBeforeCanBePickedUpAgain);
}

// -- the door ray and the one-shot clip --

void PlayerOpenDoor::onFrame() {
    // The key is asked first: without it the ray could change nothing.
    if (!engine::Input::getKeyDown(engine::KeyCode::E)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    // Only the one hit returned is looked at; if that is not a door, nothing behind it is tried.
    if (!engine::Physics::raycast(camera->screenPointToRay(engine::Input::mousePosition()), hit, rayDistance)) return;
    engine::GameObject* target = hit.gameObject();
    // The tag and the Door component must both be on the object that was hit; its parents are not
    // searched.
    if (target == nullptr || !target->compareTag("Door")) return;
    if (Door* door = target->getComponent<Door>()) door->ToggleDoor();
}

void PlayerOpenDoor::describe(engine::TypeInfo<PlayerOpenDoor>& t) {
    t.field("rayDistance", &PlayerOpenDoor::rayDistance);
    t.field("playerLayer", &PlayerOpenDoor::playerLayer);
}

// Works once per object. Clip and sound are independent: either may be missing and the other still
// plays.
void InteractAnimation::Interact() {
    if (isInteracted) return;
    if (engine::GameObject* holder = AnimationObject.get()) {
        if (engine::Animation* clips = holder->getComponent<engine::Animation>()) {
            // Played first: a clip's state may only be made when it is first played.
            clips->play(Animation);
            if (engine::AnimationState* state = clips->state(Animation)) state->speed = animationSpeed;
        }
    }
    // The sound comes from this object's place, not from AnimationObject's.
    if (AnimationAudio) engine::AudioSource::playClipAtPoint(AnimationAudio, transform().position(), kInteractAudioVolume);
    // Set even when there was no clip or sound to play, so a first use without effect is not
    // repeated.
    isInteracted = true;
}

void InteractAnimation::describe(engine::TypeInfo<InteractAnimation>& t) {
    t.field("AnimationObject", &InteractAnimation::AnimationObject);
    t.field("Animation", &InteractAnimation::Animation);
    t.field("animationSpeed", &InteractAnimation::animationSpeed);
    t.field("AnimationAudio", &InteractAnimation::AnimationAudio);
    t.field("isInteracted", &InteractAnimation::isInteracted);
    t.method("Interact", &InteractAnimation::Interact);
}
