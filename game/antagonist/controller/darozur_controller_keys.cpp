// Her keys and items: noticing them, picking them up, hanging or hiding a taken key, the copies in
// her hand, letting go of a key, and the weapons she picks up and drops.
#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/text_label.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/melee_weapon.hpp"
#include "game/items/pickable_item.hpp"
#include "game/levels/items_manager.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_ids.hpp"
#include "game/world/key_name_tag.hpp"

using namespace darozur;

namespace {

/// Keys and items this far away or farther are never noticed (metres).
constexpr float kNoticeRange = 15.0f;
/// She has reached what she picks up within this distance (metres).
constexpr float kPickUpReach = 0.5f;
/// Seconds of the pick-up clip, and the voice line she says with it.
constexpr float kPickUpSeconds = 2.6f;
constexpr int kPickUpVoice = 52;
/// Within this distance of the target she walks to what she picks up; farther she runs (metres).
constexpr float kWalkNearTarget = 2.0f;
/// Seconds of the hanging, and the mark below which the copy is on the hook.
constexpr float kHangSeconds = 0.5f;
// The hanging counts down from kHangSeconds and is clamped at zero, while the test against this
// mark is a strict "less than". The mark must therefore stay above zero, or the copy would never
// reach the hook.
constexpr float kHangMark = 0.25f;
/// Language message of a key's pick-up text.
constexpr int kKeyPickupMessage = 17;
/// A dropped weapon is remembered when she stands this close in the target's view (metres).
constexpr float kRememberDroppedWeapon = 5.0f;

// Both countdowns in this code, the pick-up and the hanging, subtract this fixed step once per
// call, so their branches are expected to run once per physics step. Calling one twice in a step
// would halve its time.
float keysStep() { return engine::Time::fixedDeltaTime(); }

// Accepts an empty reference, and leaves an object alone when it is already in the wanted state,
// so callers can repeat the call freely.
void show(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* g = ref.get(); g != nullptr && g->activeSelf() != shown) g->setActive(shown);
}

float distanceTo(const DarozurController& her, const engine::Transform& other) {
    return engine::Vector3::distance(her.transform().position(), other.position());
}

// With no current target this is false, which means that in the chase states the scans below may
// mark a key or an item as known but will not offer it for taking.
bool targetDown(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && (target->ISSTUNNED() || target->FellDown());
}

/// The level's item registry: hers, else the level's one.
ItemsManager* registryOf(DarozurController& her) {
    // The registry is looked up again whenever her own reference is empty and then cached in
    // itemsHolder. The result can still be null when the level has none, so callers must test it.
    if (ItemsManager* items = her.itemsHolder.get()) return items;
    her.itemsHolder = ItemsManager::instance;
    return her.itemsHolder.get();
}

/// Noting where she was when she found something, so that she can come back to it.
void rememberWhereSheWas(const DarozurController& her) {
    // There is a single slot for this position, held by the room manager and not by her, so each
    // new find overwrites the one before.
    if (AIRoomManager* rooms = AIRoomManager::instance.get()) rooms->lastPositionToGoBack = her.transform().position();
}

/// The held key leaves her hand: the copy falls as a loose key, or the world key reappears at her hand.
void letGoOfKey(DarozurController& her) {
    engine::GameObject* key = her.stolenKey.get();
    if (key == nullptr) return;
    // With a copy in hand, the copy becomes the loose key and the world key behind it is
    // destroyed; keeping both would leave two keys with the same id in the level. Without a copy,
    // the hidden world key is moved to her hand and shown again.
    if (her.spawnedGift.get() != nullptr) {
        engine::destroy(*key);
        her.DropSpawnedGift();
    } else {
        if (const engine::Transform* hand = her.keySpawnPoint.get()) key->transform().setPosition(hand->position());
        key->setActive(true);
    }
    // Cleared on both paths. DropKey, HasAvailableHangerForKey and branchHangTheKey all read a set
    // stolenKey as "she still has a key".
    her.stolenKey = nullptr;
}

/// What follows a key she lets go of in front of the player.
void keysKeyDropFinish(DarozurController& her) {
    setBool(her, "TeasingKey", false);
    setTrigger(her, "KeyTakenOrDropped");
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setUpdateRotation(true);
    if (DarozurAI* mind = her.aI.get()) {
        // stateBeforeDialogue has to be FoundYou by the time DropKey switches her to Dialogue, so
        // this runs ahead of that state change.
        mind->helpingType = HelpType::None;
        mind->stateBeforeDialogue = AIState::FoundYou;
    }
}

/// A copy of `keyPrefab` in her hand, labelled after her stolen key when she holds one (else the
/// template's own values stand).
engine::GameObject* makeKeyCopy(DarozurController& her) {
    const engine::GameObject* templ = her.keyPrefab.get();
    engine::Transform* hand = her.keySpawnPoint.get();
    // Either missing reference is logged once and gives null. Nothing has been created or assigned
    // by then, so spawnedGift and keyRenderer keep their earlier values.
    if (templ == nullptr || hand == nullptr) {
        her.logMissingOnce(templ == nullptr ? "keyPrefab" : "keySpawnPoint");
        return nullptr;
    }
    engine::GameObject& copy = engine::instantiate(*templ, hand);
    copy.setActive(true);
    // This overwrites the reference without destroying what it pointed to. Callers must have dealt
    // with an earlier copy first, or it would stay in the scene with nothing here pointing at it.
    her.spawnedGift = &copy;
    // The labels come from stolenKey, so callers that want a labelled copy set it before they get
    // here, as PickedUpKeyInAnim and SpawnKeyInNareiFromStolen do.
    const engine::GameObject* stolen = her.stolenKey.get();
    const KeyNameTag* from = stolen != nullptr ? stolen->getComponentInChildren<KeyNameTag>(true) : nullptr;
    if (from != nullptr) {
        const std::string roomName = from->roomName;
        const int keyId = from->keyId;
        if (InventoryItem* item = copy.getComponentInChildren<InventoryItem>(true)) {
            if (LanguageManagerGame* language = LanguageManagerGame::instance.get())
                item->message = keyids::keyPickupMessage(language->GetMessageAtIndex(kKeyPickupMessage), roomName);
            // The id is written twice, on the inventory item here and on the name tag below. Both
            // must agree, since the key searches in this code go by the tag's keyId.
            item->InventoryID = keyId;
        }
        if (KeyNameTag* to = copy.getComponentInChildren<KeyNameTag>(true)) {
            to->keyId = keyId;
            to->roomName = roomName;
            if (engine::TextLabel* label = to->textMesh.get()) label->text = roomName;
        }
    }
    her.keyRenderer = copy.getComponentInChildren<engine::MeshRenderer>(true);
    // These are local values relative to the hand, so the copy sits exactly on the spawn point
    // whatever offset, turn or scale the template was saved with.
    copy.transform().setLocalRotation(engine::Quaternion::identity());
    copy.transform().setLocalPosition(engine::Vector3::zero());
    copy.transform().setLocalScale(engine::Vector3::one());
    return &copy;
}

/// The walk to a key or an item and the pick-up there; `key` picks which ending follows.
bool pickUpStep(DarozurController& her, bool key) {
    // Only the target that belongs to `key` is read. PickUpKey and PickUpItem clear the other one,
    // so the state she is in and the target that is set stay in step.
    engine::Transform* target = nullptr;
    if (key) {
        if (KeyNameTag* tag = her.currentKeyPickUpTarget.get()) target = &tag->transform();
    } else if (PickableItem* item = her.currentItemPickUpTarget.get()) {
        target = &item->transform();
    }
    if (target == nullptr) {
        // Taken or destroyed by someone else on her way: nothing is left to walk to.
        engine::log::info("pick up target is gone");
        her.isInteracting = false;
        her.dontLookForced = false;
        resumeAgent(her);
        setState(her, AIState::Searching);
        return false;
    }
    const engine::Vector3 there = target->position();
    // Both tests are needed: a finished path can end short of an object that cannot be reached,
    // and she can pass within reach while still moving. Each way through this block returns, so
    // the player check further down runs only during the walk.
    if (her.PathCompletedAccurate() && distanceTo(her, *target) <= kPickUpReach) {
        her.dontLookForced = true;
        // isInteracting marks the first step at the target. startPickUp clears it, so the halt,
        // the voice and the trigger happen once, and later steps go straight to the countdown.
        if (!her.isInteracting) {
            her.isInteracting = true;
            haltAgent(her);
            her.doorOpenCoolDown = kPickUpSeconds;
            if (DarozurFacialControl* face = her.facial.get()) face->PlayVoiceNumber(kPickUpVoice);
            setTrigger(her, "PickUpKey");
            return false;
        }
        // With a step of 0.02 s, for example, 2.6 s take about 130 calls. The taking itself is not
        // done here but in PickedUpKeyInAnim, while this timer only decides when she moves on.
        her.doorOpenCoolDown = std::max(her.doorOpenCoolDown - keysStep(), 0.0f);
        if (her.doorOpenCoolDown > 0.0f) return false;
        resumeAgent(her);
        her.dontLookForced = false;
        DarozurAI* mind = her.aI.get();
        if (mind != nullptr) mind->stateBeforeDialogue = AIState::Idle;
        // An item sends her straight back to FoundYou, while a key goes on to the choice between
        // teasing and the safe place.
        if (!key) {
            setState(her, AIState::FoundYou);
            return false;
        }
        // startPickUp stored the state she came from in prevState. Coming from FoundYou, Attacking
        // or ScarePlayer she teases with the key; from another state, such as Searching, she takes
        // it to the safe place. Without a mind the value is Idle, which also leads to the safe
        // place.
        const AIState before = mind != nullptr ? mind->prevState : AIState::Idle;
        if (before == AIState::FoundYou || before == AIState::Attacking || before == AIState::ScarePlayer) her.TeaseTheKeyForPlayer();
        else her.GoToSafePlace();
        return false;
    }
    // A player who is seen breaks off the walk, unless the target is down or she is on a task.
    // This is the only path that returns true, and it leaves the state and the pick-up target as
    // they are.
    if (!targetDown(her) && !her.hasTask && her.PlayerFoundDetection()) {
        her.slowDownType = SlowDownType::Normal;
        her.dontLookForced = false;
        return true;
    }
    if (doorCheck(her)) return false;
    resumeAgent(her);
    // The destination is set again on every step, so she follows an object that is still sliding
    // or falling. The stopping distance of zero lets her come within the half metre that counts as
    // reach.
    setDestination(her, there);
    setStopping(her, 0.0f);
    // Her own distance to what she walks to: she slows down for the last steps.
    setPace(her, distanceTo(her, *target) < kWalkNearTarget ? her.patrolSpeed : her.runSpeed);
    return false;
}

}  // namespace

// ---- noticing ----

bool DarozurController::DoKeyAndItemPickupInVicinityCheck() {
    engine::log::info("Doing key and item search");
    ItemsManager* items = registryOf(*this);
    if (items == nullptr) return false;
    // Two bodies share the longer key list, so that neither walks to a key the other has taken.
    if (DarozurController* sister = otherSister.get()) {
        // The sister's list is copied only when it belongs to a different registry and is strictly
        // longer. The purge below runs after the copy, so stale entries that came with it are
        // dropped too. The item list is not shared.
        if (ItemsManager* theirs = sister->itemsHolder.get();
            theirs != nullptr && theirs != items && theirs->keysInVicinity.size() > items->keysInVicinity.size())
            items->keysInVicinity = theirs->keysInVicinity;
    }
    // One pass drops every stale entry.
    std::erase_if(items->keysInVicinity, [](const engine::Ref<KeyNameTag>& ref) {
        // The null test has to come first, as the other tests read the key. A key whose own
        // renderer is switched off counts as gone, while one without a renderer on that object
        // stays in the list.
        const KeyNameTag* key = ref.get();
        if (key == nullptr || key->pickedUp) return true;
        const engine::MeshRenderer* renderer = key->getComponent<engine::MeshRenderer>();
        return renderer != nullptr && !renderer->enabled();
    });
    std::erase_if(items->ItemsInVicinity, [](const engine::Ref<PickableItem>& ref) {
        const PickableItem* item = ref.get();
        return item == nullptr || item->pickedUp;
    });
    engine::log::info(std::string(engine::enumName(state(*this))) + " checking");

    engine::Ref<KeyNameTag> key;
    engine::Ref<PickableItem> item;
    // Remembered finds are used only in these three states and come before fresh ones: the scans
    // below are skipped for whichever of the two is already filled.
    if (stateIn(*this, AIState::MortalAttack, AIState::Searching, AIState::WaitingIdle)) {
        engine::log::info("Checking remembered states");
        key = GetRememberedKey();
        item = GetRememberedItem();
        if (key.get() != nullptr || item.get() != nullptr) rememberWhereSheWas(*this);
    }
    if (key.get() == nullptr) {
        // The scan matters even when it returns nothing, because it marks the keys she sees as
        // known. A key seen during a chase can then be fetched through GetRememberedKey once she
        // is Searching.
        key = GetKeyInVicinity();
        if (key.get() != nullptr) {
            engine::log::info("key found in vicinity");
            rememberWhereSheWas(*this);
        }
    }
    if (item.get() == nullptr) {
        item = GetPickableItemInVicinity();
        if (item.get() != nullptr) rememberWhereSheWas(*this);
    }

    NPCDetectionTag* own = myDetectionTag.get();
    const bool armed = own != nullptr && own->HasWeapon();
    // An unarmed sister prefers an item to a key. If she already has a weapon the item is ignored
    // and the key gets its turn, but only while the other sister is not in PickUpKey, so that both
    // do not set out for a key at once.
    if (item.get() == nullptr || armed) {
        const DarozurController* sister = otherSister.get();
        const bool sisterPicking = sister != nullptr && state(*sister) == AIState::PickUpKey;
        if (key.get() != nullptr && !sisterPicking) {
            engine::log::info("key ready to pickup");
            PickUpKey(key);
            return true;
        }
    } else if (item->validForPickup) {
        PickUpItem(item);
        return true;
    }
    // An item not yet at rest blocks the key for this step.
    return false;
}

engine::Ref<KeyNameTag> DarozurController::GetKeyInVicinity() {
    ItemsManager* items = registryOf(*this);
    if (items == nullptr || items->keysInVicinity.empty()) return {};
    DarozurAI* mind = aI.get();
    const PlayerController* player = playerChar.get();
    // While the player is in a triggered trap, a key she sees is not marked as known. It can still
    // be taken now, and later scans will consider it afresh.
    const bool trapped = player != nullptr && player->triggeredTrap;
    // Taking is free while Searching; in the three chase states the target must be stunned or
    // fallen. In other states the loop still marks keys but returns nothing.
    const bool mayTake = state(*this) == AIState::Searching ||
                         (stateIn(*this, AIState::FoundYou, AIState::Attacking, AIState::ScarePlayer) && targetDown(*this));
    engine::Ref<KeyNameTag> candidate;
    for (const engine::Ref<KeyNameTag>& ref : items->keysInVicinity) {
        KeyNameTag* key = ref.get();
        if (key == nullptr) continue;
        engine::log::info("key name in vicinity : " + key->roomName);
        // Keys already known are skipped here, as they are left to GetRememberedKey. The range is
        // exclusive: a key at 14.9 m is considered, one at exactly 15 m is not. These cheap tests
        // run before the sight checks.
        if (key->aiKnowsPos || key->pickedUp || distanceTo(*this, key->transform()) >= kNoticeRange) continue;
        engine::log::info("key in vicnity");
        if (mind == nullptr || !mind->PlayerCanDetectObject(&key->transform()) || !isInNpcFOVObject(&key->transform())) continue;
        engine::log::info("key detected in vicnity");
        if (!trapped) key->aiKnowsPos = true;
        if (mayTake) {
            engine::log::info("key can be taken");
            // There is no break, so the last key in the list that passes wins, not the nearest.
            // With keys at 3 m and 12 m in that order, the one at 12 m is returned. The loop must
            // run to its end to mark the others.
            candidate = ref;
        }
    }
    return candidate;
}

engine::Ref<PickableItem> DarozurController::GetPickableItemInVicinity() {
    ItemsManager* items = registryOf(*this);
    if (items == nullptr || items->ItemsInVicinity.empty()) return {};
    DarozurAI* mind = aI.get();
    // The states are those of the key scan plus MortalAttack with the target down.
    const bool mayTake =
        state(*this) == AIState::Searching ||
        (stateIn(*this, AIState::FoundYou, AIState::MortalAttack, AIState::Attacking, AIState::ScarePlayer) && targetDown(*this));
    engine::Ref<PickableItem> candidate;
    for (const engine::Ref<PickableItem>& ref : items->ItemsInVicinity) {
        PickableItem* item = ref.get();
        // Unlike the key scan, this does not skip items she already knows, so a known item in view
        // can be returned again.
        if (item == nullptr || item->pickedUp || distanceTo(*this, item->transform()) >= kNoticeRange) continue;
        if (mind == nullptr || !mind->PlayerCanDetectObject(&item->transform()) || !isInNpcFOVObject(&item->transform())) continue;
        item->aiKnowsPos = true;
        if (mayTake) candidate = ref;
    }
    return candidate;
}

engine::Ref<KeyNameTag> DarozurController::GetRememberedKey() {
    ItemsManager* items = registryOf(*this);
    if (items == nullptr) return {};
    engine::log::info("Found key in vicinity by : " + gameObject().name() +
                      " with number of keys : " + std::to_string(items->keysInVicinity.size()));
    // Neither distance nor sight is tested, since a key counts as soon as it is known and not yet
    // picked up. As in the scans, the last match in the list is returned.
    engine::Ref<KeyNameTag> last;
    for (const engine::Ref<KeyNameTag>& ref : items->keysInVicinity)
        if (const KeyNameTag* key = ref.get(); key != nullptr && key->aiKnowsPos && !key->pickedUp) last = ref;
    return last;
}

engine::Ref<PickableItem> DarozurController::GetRememberedItem() {
    ItemsManager* items = registryOf(*this);
    if (items == nullptr) return {};
    engine::Ref<PickableItem> last;
    for (const engine::Ref<PickableItem>& ref : items->ItemsInVicinity)
        if (const PickableItem* item = ref.get(); item != nullptr && item->aiKnowsPos && !item->pickedUp) last = ref;
    return last;
}

// ---- picking up ----

namespace {

void startPickUp(DarozurController& her, engine::Vector3 there, AIState pickState) {
    // Called away from WaitingIdle, she gets a task and the infirmary's room point as the place to
    // return to. branchHangTheKey reads hasTask and lastPosition to send her back, and hasTask
    // also keeps pickUpStep from breaking off for the player.
    if (state(her) == AIState::WaitingIdle) {
        her.hasTask = true;
        setBool(her, "WaitingIdle", false);
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        const AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
        const Waypoint* point = infirmary != nullptr ? infirmary->roomPoint.get() : nullptr;
        if (point != nullptr) her.lastPosition = point->transform().position();
        else her.logMissingOnce("AIRoomManager.infirmaryRoom.roomPoint");
    }
    resumeAgent(her);
    setStopping(her, 0.0f);
    her.isInteracting = false;
    // This must come before setState: afterwards currentState would already be the pick-up state,
    // and pickUpStep could no longer tell a chase from a search.
    if (DarozurAI* mind = her.aI.get()) mind->prevState = mind->currentState;
    setState(her, pickState);
    her.PatrolToDestination(there);
}

}  // namespace

// Each pick-up clears the other target: the clip's event takes whichever is set, key first.
void DarozurController::PickUpKey(engine::Ref<KeyNameTag> keyFound) {
    KeyNameTag* key = keyFound.get();
    if (key == nullptr) return;
    currentKeyPickUpTarget = keyFound;
    currentItemPickUpTarget = nullptr;
    startPickUp(*this, key->transform().position(), AIState::PickUpKey);
}

void DarozurController::PickUpItem(engine::Ref<PickableItem> itemFound) {
    PickableItem* item = itemFound.get();
    if (item == nullptr) return;
    currentItemPickUpTarget = itemFound;
    currentKeyPickUpTarget = nullptr;
    startPickUp(*this, item->transform().position(), AIState::PickUpItem);
}

bool DarozurController::branchPickUpKey() { return pickUpStep(*this, true); }

bool DarozurController::branchPickUpItem() { return pickUpStep(*this, false); }

void DarozurController::PickedUpKeyInAnim() {
    // The world key is only hidden, not destroyed, because its tag labels the copy and because it
    // can be put back into the level if she drops it.
    if (KeyNameTag* key = currentKeyPickUpTarget.get()) {
        stolenKey = &key->gameObject();
        stolenKeyId = key->keyId;
        key->gameObject().setActive(false);
        show(keyObj, true);
        // An old copy has to go and its reference be emptied first, since
        // SpawnKeyInNareiHandForTease merely shows an existing copy and would keep the labels of
        // the previous key.
        if (engine::GameObject* copy = spawnedGift.get()) engine::destroy(*copy);
        spawnedGift = nullptr;
        SpawnKeyInNareiHandForTease();
        // The copy is made now but kept hidden; the next SpawnKeyInNareiHandForTease only has to
        // switch it on. keyObj, shown above, is switched off again when the copy was made and
        // stays visible when it could not be.
        show(spawnedGift, false);
        return;
    }
    if (currentItemPickUpTarget.get() != nullptr) PickUpCurrentWeapon();
}

void DarozurController::PickUpCurrentWeapon() {
    PickableItem* item = currentItemPickUpTarget.get();
    const MeleeWeapon* weapon = item != nullptr ? item->meleeItem.get() : nullptr;
    if (weapon == nullptr) return;
    // Every type other than Knife is treated as scissors, so a new weapon type would show the
    // scissors model until it gets a case of its own.
    if (weapon->meleeType == MeleeWeaponType::Knife) {
        show(at(knifes, 0, "knifes"), true);
        hasKnife = true;
    } else {
        show(at(scissors, 0, "scissors"), true);
        hasScissor = true;
    }
    // The world object is hidden and remembered, since DropCurrentHoldingWeapon brings this same
    // object back instead of creating a new one.
    item->gameObject().setActive(false);
    currentHoldingWeapon = &item->gameObject();
}

void DarozurController::DropCurrentHoldingWeapon() {
    NPCDetectionTag* own = myDetectionTag.get();
    engine::GameObject* weapon = currentHoldingWeapon.get();
    // HasWeapon is asked before the weapon flags are cleared below. If any of these conditions
    // fails, nothing is changed.
    if (own == nullptr || !own->HasWeapon() || yangirebunny || weapon == nullptr) return;
    if (PickableItem* item = weapon->getComponentInChildren<PickableItem>(true)) {
        // The item goes back into the registry so that later searches can find it. If the target
        // has her in view from less than 5 m, it is also marked as known, which lets
        // GetRememberedItem return it without a new sighting.
        if (ItemsManager* items = registryOf(*this)) items->AddItemsToItemsInVicinity(item);
        NPCDetectionTag* target = currentTarget.get();
        if (target != nullptr && target->isInNpcBodyFOV(myDetectionTag) && distanceTo(*this, target->transform()) < kRememberDroppedWeapon)
            item->aiKnowsPos = true;
    }
    if (const engine::GameObject* hand = at(knifes, 0, "knifes").get()) weapon->transform().setPosition(hand->transform().position());
    weapon->setActive(true);
    hasKnife = false;
    hasScissor = false;
    currentHoldingWeapon = nullptr;
    // Up to three hand models of each kind are hidden. The size checks allow shorter lists, and
    // the two lists may differ in length.
    for (std::size_t i = 0; i < 3; ++i) {
        if (i < knifes.size()) show(knifes[i], false);
        if (i < scissors.size()) show(scissors[i], false);
    }
}

// ---- the registry ----

void DarozurController::RemoveKeyFromVicinity(int keyId) {
    ItemsManager* items = registryOf(*this);
    if (items == nullptr) return;
    auto& keys = items->keysInVicinity;
    // Only the first key with this id is removed. The search rejects empty references, which is
    // why the found entry can be used below without another null test; its flags are reset before
    // the erase, as the iterator is invalid afterwards.
    const auto found = std::find_if(keys.begin(), keys.end(), [keyId](const engine::Ref<KeyNameTag>& ref) {
        const KeyNameTag* key = ref.get();
        return key != nullptr && key->keyId == keyId;
    });
    if (found == keys.end()) return;
    found->get()->aiKnowsPos = false;
    found->get()->pickedUp = false;
    keys.erase(found);
}

void DarozurController::DestroyAllKeysInVicinity() {
    ItemsManager* items = registryOf(*this);
    if (items == nullptr || items->keysInVicinity.empty()) return;
    for (const engine::Ref<KeyNameTag>& ref : items->keysInVicinity)
        if (KeyNameTag* key = ref.get()) engine::destroy(key->gameObject());
    items->keysInVicinity.clear();
}

// ---- putting a taken key away ----

namespace {

// Hooks are tried in list order and the first one without a key is returned. An empty reference
// means that the room has no free hook.
engine::Ref<AIInteractibleObject> freeHook(const AIRoom& room) {
    for (const engine::Ref<AIInteractibleObject>& ref : room.keyHandles)
        if (const AIInteractibleObject* hook = ref.get(); hook != nullptr && !hook->hasKey) return ref;
    return {};
}

}  // namespace

bool DarozurController::HasAvailableHangerForKey(engine::Ref<AIRoom> room) {
    const AIRoom* r = room.get();
    return stolenKey.get() != nullptr && r != nullptr && freeHook(*r).get() != nullptr;
}

void DarozurController::HangKeyOnTheAvailableHanger(engine::Ref<AIRoom> room) {
    const AIRoom* r = room.get();
    if (r == nullptr) return;
    engine::Ref<AIInteractibleObject> hook = freeHook(*r);
    if (hook.get() == nullptr) return;
    setState(*this, AIState::HangTheKey);
    currentHanger = hook;
    // She runs to the hook's first interaction point, or to the hook itself when it has none.
    const engine::GameObject* spot = at(hook->pointsOfInteraction, 0, "currentHanger.pointsOfInteraction").get();
    RunToDestination(spot != nullptr ? spot->transform().position() : hook->transform().position());
}

bool DarozurController::branchHangTheKey() {
    if (!PathCompleted()) return false;
    // With a stolen key but no copy there is nothing to hang, so she switches to hiding the key.
    // Returning true here tells this case apart from the other exits, which all return false.
    if (spawnedGift.get() == nullptr && stolenKey.get() != nullptr) {
        HideTheKeyInOtherRoom();
        return true;
    }
    lockerToCheck = nullptr;
    if (!isInteracting) {
        // She faces against the room point's right axis, as the turn helper does; the hooks hang on that side.
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        const AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
        if (const Waypoint* point = infirmary != nullptr ? infirmary->roomPoint.get() : nullptr)
            RotateTowardsObjectForward(point->transform().right());
        isInteracting = true;
        setTrigger(*this, "HangKey");
        doorOpenCoolDown = kHangSeconds;
        haltAgent(*this);
        return false;
    }
    // The countdown stands still while the HangKey clip is the top state, so the half second is
    // counted outside the clip and not during it.
    if (topStateInfo.isName("HangKey")) return false;
    doorOpenCoolDown = std::max(doorOpenCoolDown - keysStep(), 0.0f);
    // With a step of 0.02 s, for example, the timer falls from 0.5 to 0.24 on the 13th counted
    // step and the copy goes on the hook. Emptying stolenKey makes this happen once, although the
    // timer stays below the mark for the remaining steps.
    if (doorOpenCoolDown < kHangMark && stolenKey.get() != nullptr) {
        engine::GameObject* copy = spawnedGift.get();
        AIInteractibleObject* hook = currentHanger.get();
        if (copy != nullptr && hook != nullptr) {
            hook->PutKey(copy->getComponentInChildren<KeyNameTag>(true));
            // The copy now belongs on the hook, so she forgets it without destroying it. The
            // hidden world key behind it is destroyed, which leaves one key with this id.
            spawnedGift = nullptr;
            engine::destroy(*stolenKey.get());
            stolenKey = nullptr;
        } else if (hook == nullptr) {
            logMissingOnce("currentHanger");
        }
    }
    if (doorOpenCoolDown > 0.0f) return false;
    if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::Idle;
    isInteracting = false;
    // A task, set when she was called away from WaitingIdle, comes before resting: she returns to
    // the position saved by startPickUp. Otherwise she rests if she can, and investigates if not.
    if (hasTask) {
        slowDownType = SlowDownType::GoBackToOrignalWaitingSpot;
        MoveToCertainLocation(lastPosition);
    } else if (CanTakeRest()) {
        GoTakeRest();
    } else {
        setState(*this, AIState::Investigating);
    }
    return false;
}

void DarozurController::HideTheKeyInOtherRoom() {
    // Only the copy is destroyed. stolenKey stays set, so she still carries the key to the room
    // chosen in branchHideTheKey.
    if (engine::GameObject* copy = spawnedGift.get()) engine::destroy(*copy);
    spawnedGift = nullptr;
    setState(*this, AIState::HideTheKey);
}

bool DarozurController::branchHideTheKey() {
    slowDownType = SlowDownType::StealKey;
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    NPCDetectionTag* target = currentTarget.get();
    // The room is chosen from the floor the target is on; without a target an empty floor tag is
    // passed.
    hideRoom = keys != nullptr ? keys->GetRoomToHideKey(target != nullptr ? target->GetFloorTag() : engine::Ref<CustomTag>{})
                               : engine::Ref<AIRoom>{};
    AIRoom* room = hideRoom.get();
    if (room == nullptr) {
        // No classroom qualifies: she lets the key go where she stands and searches on.
        engine::log::info("No room to hide the key in");
        // HideTheKeyInOtherRoom has already removed the copy, so coming from there this makes the
        // world key itself reappear at her hand.
        DropStolenKeyKey();
        slowDownType = SlowDownType::Normal;
        setState(*this, AIState::Searching);
        return false;
    }
    engine::log::info("Room chosen for hiding " + room->gameObject().name() +
                      " lock status : " + (room->isLockedRoom ? "True" : "False"));
    const Waypoint* point = room->roomPoint.get();
    MoveToCertainLocation(point != nullptr ? point->transform().position() : room->transform().position());
    return false;
}

// ---- copies in her hand ----

void DarozurController::SpawnKeyInNareiHandForTease() {
    // An existing copy is shown as it is, without new labels, which keeps repeated calls from
    // piling up copies in her hand.
    if (engine::GameObject* copy = spawnedGift.get()) {
        copy->setActive(true);
        return;
    }
    engine::log::info("spawn key on narei hand");
    engine::GameObject* copy = makeKeyCopy(*this);
    if (copy == nullptr) return;
    copy->setName("pocketkey");
    show(keyObj, false);
}

void DarozurController::SpawnKeyInNareiFromStolen(engine::Ref<engine::GameObject> keyStolen) {
    engine::GameObject* key = keyStolen.get();
    if (key == nullptr) return;
    stolenKey = keyStolen;
    // stolenKeyId follows the tag; if the object carries none, the earlier id stays.
    if (const KeyNameTag* tag = key->getComponentInChildren<KeyNameTag>(true)) stolenKeyId = tag->keyId;
    SpawnKeyInNareiHandForTease();
}

void DarozurController::SpawnKeyInNareiHand() {
    DestroyPocketKey();
    // A copy already in her hand would stay there beside the new one as a second key to take.
    if (engine::GameObject* old = spawnedGift.get()) engine::destroy(*old);
    spawnedGift = nullptr;
    makeKeyCopy(*this);
}

// ---- letting go of a key ----

void DarozurController::DropKey() {
    // Without a held key the whole sequence is skipped, including the laugh and the switch to
    // Dialogue.
    if (stolenKey.get() == nullptr) return;
    letGoOfKey(*this);
    keysKeyDropFinish(*this);
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomLaugh();
    setState(*this, AIState::Dialogue);
}

void DarozurController::DropStolenKeyKey() { letGoOfKey(*this); }

void DarozurController::DropStolenKey() {
    // Unlike letGoOfKey, this always gives back the world key and throws the copy away. The key
    // appears at the drop-out point, or where it was hidden when that point is not set.
    if (engine::GameObject* copy = spawnedGift.get()) engine::destroy(*copy);
    spawnedGift = nullptr;
    if (engine::GameObject* key = stolenKey.get()) {
        if (const engine::Transform* drop = objectDropOutPoint.get()) key->transform().setPosition(drop->position());
        key->setActive(true);
    }
    stolenKey = nullptr;
    show(keyObj, false);
}

void DarozurController::DropSpawnedGift() {
    engine::GameObject* gift = spawnedGift.get();
    if (gift == nullptr) return;
    gift->setName("SpawnedKey");
    // The copy may still be hidden from the pick-up, so it is switched on before it is let go.
    gift->setActive(true);
    // Detached with its world position kept, it starts falling from her hand; still parented, it
    // would follow her movements. The rigidbody is added only if the copy has none on its own
    // object.
    gift->transform().setParent(nullptr, true);
    if (gift->getComponent<engine::Rigidbody>() == nullptr) gift->addComponent<engine::Rigidbody>();
    spawnedGift = nullptr;
}

void DarozurController::TakeBackStolenKey() {}

void DarozurController::SwitchKeyToOfficeKey() { DestroyPocketKey(); }

// ---- running out with the exit key ----

bool DarozurController::branchDropKeyAndRunAWay() {
    setTrigger(*this, "snapout");
    gameObject().setActive(false);
    return false;
}

// Each member is registered under a string, so renaming one in C++ leaves its registered name
// unchanged unless the string is edited too.
void DarozurController::describeKeys(engine::TypeInfo<DarozurController>& t) {
    t.field("currentKeyPickUpTarget", &DarozurController::currentKeyPickUpTarget);
    t.field("keySpawnPoint", &DarozurController::keySpawnPoint);
    t.field("keyPrefab", &DarozurController::keyPrefab);
    t.field("objectDropOutPoint", &DarozurController::objectDropOutPoint);
    t.field("keyRenderer", &DarozurController::keyRenderer);
    t.field("currentHanger", &DarozurController::currentHanger);
    t.field("currentHoldingWeapon", &DarozurController::currentHoldingWeapon);
    t.method("GetKeyInVicinity", &DarozurController::GetKeyInVicinity);
    t.method("GetPickableItemInVicinity", &DarozurController::GetPickableItemInVicinity);
    t.method("GetRememberedKey", &DarozurController::GetRememberedKey);
    t.method("GetRememberedItem", &DarozurController::GetRememberedItem);
    t.method("PickUpKey", &DarozurController::PickUpKey);
    t.method("PickUpItem", &DarozurController::PickUpItem);
    t.method("PickedUpKeyInAnim", &DarozurController::PickedUpKeyInAnim);
    t.method("PickUpCurrentWeapon", &DarozurController::PickUpCurrentWeapon);
    t.method("HideTheKeyInOtherRoom", &DarozurController::HideTheKeyInOtherRoom);
    t.method("SpawnKeyInNareiHandForTease", &DarozurController::SpawnKeyInNareiHandForTease);
    t.method("SpawnKeyInNareiHand", &DarozurController::SpawnKeyInNareiHand);
    t.method("TakeBackStolenKey", &DarozurController::TakeBackStolenKey);
    t.method("DropSpawnedGift", &DarozurController::DropSpawnedGift);
}
