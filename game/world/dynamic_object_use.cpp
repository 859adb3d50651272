// The player's use of a door, drawer or lever: the locked test and its reactions, keys, the toggle.
#include "engine/animation/animation.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/inventory.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/dynamic_object_her.hpp"

namespace {

// Matches any part of the name, case included: "door_left" counts as a door, "Door" does not.
bool named(const DynamicObject& d, std::string_view part) {
    return d.gameObject().name().find(part) != std::string::npos;
}

// Without game data the difficulty counts as Normal, which has no locked reaction and no gas trap.
DifficultyChosen useDifficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

// Null when the object has no AIInteractibleObject or that one has no room; callers must test it.
AIRoom* roomOf(const DynamicObject& d) {
    const AIInteractibleObject* spot = d.getComponent<AIInteractibleObject>();
    return spot != nullptr ? spot->room.get() : nullptr;
}

// True for the exit door and for the leaf attached to it, once the gate is activated and the exit
// door itself is unlocked.
bool exitGateOpensFor(const DynamicObject& d) {
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    if (keys == nullptr || !keys->exitGateActivated) return false;
    const DynamicObject* exit = keys->exitDoor.get();
    if (exit == nullptr || exit->isLocked) return false;
    return exit == &d || exit == d.attachedDoor.get();
}

}  // namespace

// Goes through the locked try, the exit gate and then the animated toggle. A key used here does
// not open the door in the same call: isLocked is still set, and WaitUnlock calls this method
// again after clearing it.
void DynamicObject::UseObject(bool otherWay) {
    // A double door's leaves call each other; each toggles once per use, also when no clip plays.
    if (toggling_ || isBroken) return;
    // onceUnlock is set as soon as a key is accepted, so using the door again during the unlock
    // delay does not spend a second key.
    if (CanLockType() && !onceUnlock && isLocked) {
        FoundLocked = true;
        if (LockedTry && !CheckHasKey()) {
            playAt(LockedTry);
            lockedReaction();
        }
        TryUnlock(otherWay);
    }
    if (exitGateOpensFor(*this)) {
        // One use of the gate asks for the ending once: the other leaf's part of the same use is skipped.
        if (!leafUse_)
            if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->GoodEnding();
    }
    // Mouse-driven objects stop here, after the lock handling, as their movement comes from being
    // held.
    if (interactType != Type_Interact::Animation || isLocked) return;
    if (dynamicType != Type_Dynamic::Door && dynamicType != Type_Dynamic::Drawer && dynamicType != Type_Dynamic::Lever)
        return;
    // A use in the middle of a clip does not toggle, and a lever with Hold set stays where it is.
    if (!animationPlaying() && !(dynamicType == Type_Dynamic::Lever && Hold)) {
        const std::string& name = gameObject().name();
        if (name == "powerswitch") {
            const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
            const Electricity* power = keys != nullptr ? keys->electricity.get() : nullptr;
            const ElectricPuzzle* puzzle = power != nullptr ? power->electricPuzzle.get() : nullptr;
            // A missing link on the way to the puzzle counts as unsolved, so the switch then
            // refuses and shows the hint.
            if (puzzle == nullptr || !puzzle->puzzleSolved) {
                if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) {
                    LanguageManagerGame* language = LanguageManagerGame::instance.get();
                    hub->ShowHint(language != nullptr ? language->GetMessageAtIndex(15) : std::string());
                }
                return;
            }
        }
        DarozurController* her = door_her::activeBody();
        // An open locker cannot be shut while her body is active and within reach of 2 of the
        // player.
        if (name == "locker" && isOpened && her != nullptr)
            if (DarozurAI* ai = her->aI.get(); ai != nullptr && ai->DistanceReachedPlayerAndAI(2.0f)) return;
        if (named(*this, "door")) {
            if (her != nullptr) {
                DarozurMoodController* mood = her->mood.get();
                DarozurAI* ai = her->aI.get();
                // While she is enraged and this close, the player's use of a door is ignored, for
                // opening and closing alike.
                if (mood != nullptr && mood->IsEnraged() && ai != nullptr && ai->DistanceReachedPlayerAndAI(3.0f)) return;
            }
            setCarving(false);
        }
        toggle(otherWay, false, false);
        // Her body is looked up afresh after the toggle. Without her mind the distance is
        // infinite, so the 30 limit also rules out that case.
        if (named(*this, "door") && (her = door_her::activeBody()) != nullptr &&
            door_her::state(*her) != AIState::LockRoomAndCount && door_her::playerDistance(*her) < 30.0f)
            her->AlertToPlayerPosition(false, false);
    }
    if (dynamicType == Type_Dynamic::Lever && !Hold) {
        startSequence("WaitEventInvoke", WaitEventInvoke());
        // A lever with lockOnUp works once: Hold then blocks both the toggle and this event on
        // later uses.
        Hold = lockOnUp;
    }
}

// Flips the object and hands the same use to the attached leaf. The leaf calls back into this one,
// and toggling_ makes the player's path return at once instead of recursing forever.
void DynamicObject::toggle(bool otherWay, bool her, bool forced) {
    toggling_ = true;
    const float speed = her ? 2.0f : 1.0f;
    DynamicObject* other = attachedDoor.get();
    if (other == this) other = nullptr;
    // The other leaf is driven by the same kind of use as this one, so force and speed match.
    // leafUse_ is set only around the player's call, where it keeps the ending from being asked
    // for twice.
    const auto passOn = [&](bool way) {
        if (other == nullptr) return;
        if (forced) other->ForceOpenDoor(way);
        else if (her) other->DarozurUseObject(way);
        else {
            other->leafUse_ = true;
            other->UseObject(way);
            other->leafUse_ = false;
        }
    };
    if (isOpened) {
        const engine::Vector3 euler = transform().localEulerAngles();
        // The present rotation tells which way the object was opened, and so which clip brings it
        // back: at a yaw of 270 the first test holds and backUseAnim plays, at 90 backUseAnim2
        // does.
        bool first = euler.y > 269.0f || euler.z > 269.0f;
        // For the player's use the name can override the angle: a switch or draws takes the first
        // clip, a locker the second.
        if (!her) first = (first || named(*this, "switch") || named(*this, "draws")) && !named(*this, "locker");
        playClip(first ? backUseAnim : backUseAnim2, speed);
        if (!her && Close && dynamicType == Type_Dynamic::Drawer) playAt(Close);
        if (!her && dynamicType == Type_Dynamic::Lever) startSequence("LeverSound", LeverSound());
        isOpened = false;
        passOn(false);
    } else {
        isReallyClosed = false;
        leafSwing_ = otherWay ? -1.0f : 1.0f;
        if (her && !forced) isDarozurSlam = true;
        playClip(otherWay ? useAnim2 : useAnim, speed);
        playAt(Open);
        if (!her && dynamicType == Type_Dynamic::Lever) startSequence("LeverSound", LeverSound());
        isOpened = true;
        // The leaves swing in mirrored ways: when this one opens with useAnim, the other is told
        // the other way and plays useAnim2.
        passOn(!otherWay);
    }
    // Cleared only after the other leaf has had its turn, or its call back would toggle this one
    // again.
    toggling_ = false;
}

// Kept as the game has it: the reaction follows the locked-try sound, so a door without that clip gets none.
void DynamicObject::lockedReaction() {
    PlayerController* player = door_her::player();
    DarozurController* her = player != nullptr ? player->darozurController.get() : nullptr;
    if (her == nullptr) return;
    AIRoom* room = roomOf(*this);
    DarozurMoodController* mood = her->mood.get();
    DarozurFacialControl* facial = her->facial.get();
    const AIState state = door_her::state(*her);
    // Read separately from the state, because she can have a controller while her body is switched
    // off.
    const bool bodyActive = her->gameObject().activeInHierarchy();
    switch (useDifficulty()) {
        case DifficultyChosen::Rovedov:
            if (room != nullptr && room->roomName == "RegistryRoom" && mood != nullptr && mood->passiveNarei && !bodyActive) {
                // The exit is shut before she appears behind the player.
                if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->CloseExitDoorAndLock();
                her->SpawnBehindPlayerAsPassive();
            } else if (room != nullptr && room->roomName == "Infirmary" && state == AIState::GoOutAndLockTheDoor) {
                if (player->isDrugged) her->SayFinalWords();
            } else if (state == AIState::PassiveMode && her->aI && her->aI->DistanceReachedPlayerAndAI(6.0f)) {
                if (room != nullptr && room->numberOfTimesDoorInteracted == 0) {
                    if (facial != nullptr) facial->PlayDarozurVoiceNumber(23);
                    room->numberOfTimesDoorInteracted = 1;
                } else if (facial != nullptr) {
                    facial->PlayDarozurVoiceNumber(24);
                }
            }
            break;
        case DifficultyChosen::Hard:
            if ((useAnim == "Open_SlideExitDoorRight" || useAnim == "Open_SlideExitDoor") &&
                state == AIState::SitOnOfficeTable)
                her->GoOutSideSchool();
            break;
        case DifficultyChosen::Easy: {
            // Each test below ends the reaction quietly; she does not talk over a line already
            // playing.
            if (facial == nullptr || facial->IsPlaying()) break;
            if (state != AIState::GiveSpace && state != AIState::FoundYou) break;
            if (mood == nullptr || !mood->IsDarozur() || room == nullptr) break;
            const AIRoomManager* rooms = AIRoomManager::instance.get();
            const bool infirmary = rooms != nullptr && rooms->infirmaryRoom.get() == room;
            // Only the infirmary and classrooms get an answer.
            if (!infirmary && room->roomType != RoomType::ClassRoom) break;
            if (!(door_her::playerDistance(*her) < 5.0f)) break;
            NPCDetectionTag* target = her->currentTarget.get();
            // This and the floor test below both have to find no room, otherwise she says nothing.
            if (target != nullptr && target->GetCurrentRoom()) break;
            CustomTag* floor = her->lastFloorTag.get();
            if (floor != nullptr && floor->room) break;
            if (infirmary) {
                // The count goes up before it is tested: the first try gives voice 74, the second
                // makes her open the door, and the third and later ones are refused.
                const int times = ++room->numberOfTimesDoorInteracted;
                if (times <= 1) facial->PlaySpecialVoiceNumber(74);
                else if (times == 2) {
                    facial->PlayVoiceNumber(23);
                    her->OpenTheDoorForPlayer();
                } else facial->PlayIWontAllowNumber(0);
            } else if (mood->angerLevel > 2) {
                facial->PlayIWontAllowNumber(0);
            } else {
                facial->PlayHmmVoice();
                // Each try she meets with an anger level of 2 or less adds 10, so three tries add
                // 30.
                mood->canGiveLockedRoomKey += 10.0f;
            }
            break;
        }
        // Listed by name with no default, so a compiler's switch warning can point out a
        // difficulty added later.
        case DifficultyChosen::Normal:
        case DifficultyChosen::Nightmare:
        case DifficultyChosen::Halloween:
        case DifficultyChosen::DebugMode:
            break;
    }
}

// Takes one of two ways: an inventory item matching keyID, which is spent, or the hasKey flag for
// the other key types. Both end in WaitUnlock for this leaf.
void DynamicObject::TryUnlock(bool otherWay) {
    if (keyType == Type_Key::Inventory) {
        Inventory* inv = inventory.get();
        if (inv == nullptr) {
            engine::log::error("Inventory script is not set!");
            return;
        }
        // A keyID of -1 means no item fits, so the inventory is not asked.
        if (keyID == -1 || !inv->CheckItemIDInventory(keyID)) return;
        hasKey = true;
        playAt(UnlockSound);
        startSequence("WaitUnlock", WaitUnlock(otherWay));
        // The other leaf is unlocked at once, ahead of this one. When WaitUnlock later toggles
        // this leaf, the use passed on then finds the other unlocked and opens it too.
        if (DynamicObject* other = attachedDoor.get(); other != nullptr && other != this) {
            other->onceUnlock = true;
            other->isLocked = false;
        }
        inv->RemoveItem(keyID);
        onceUnlock = true;
        // Only the key that was used leaves the hand; another key held there stays.
        if (PlayerController* player = door_her::player(); player != nullptr && player->currentKeyIdInHand == keyID)
            player->RemoveKeyFromHand();
        // The key is already spent and the unlock under way, so the returns from here on only skip
        // the gas trap.
        if (useDifficulty() != DifficultyChosen::Rovedov) return;
        AIRoom* room = roomOf(*this);
        PlayerController* player = door_her::player();
        DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
        const Electricity* power = keys != nullptr ? keys->electricity.get() : nullptr;
        // The trap needs a room that has one, the power on and a player not yet poisoned.
        if (room == nullptr || player == nullptr || player->isPoisoned || power == nullptr || !power->isPoweredOn ||
            !room->hasGasTrap)
            return;
        keys->SpawnGasTrapOnRoom(room);
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        if (rooms != nullptr && rooms->infirmaryRoom.get() == room)
            if (SenpaiBody* senpai = keys->SenpaiBody.get()) senpai->gameObject().setActive(false);
        return;
    }
    // This way needs the object to be in the Locked use type; a jammed one is not opened by a key
    // flag.
    if (!hasKey || useType != Type_Use::Locked) return;
    playAt(UnlockSound);
    startSequence("WaitUnlock", WaitUnlock(otherWay));
    onceUnlock = true;
    // The second leaf opens with the first, as it does with an inventory key.
    if (DynamicObject* other = attachedDoor.get(); other != nullptr && other != this) {
        other->onceUnlock = true;
        other->isLocked = false;
    }
}

// Finishes an unlock after a tenth of a second, tells her about it, then opens the object the way
// the player first asked.
engine::Sequence DynamicObject::WaitUnlock(bool otherWay) {
    co_await engine::seconds(0.1f);
    // Must come before the UseObject call at the end, which would otherwise stop at the lock
    // again.
    isLocked = false;
    if (AIRoom* room = roomOf(*this)) room->isLockedRoom = false;
    if (DarozurController* her = door_her::activeBody()) {
        // Read once before the alert, so the later test for WaitingForPlayerToWakeUp sees the
        // state she was in when the lock gave way.
        const AIState state = door_her::state(*her);
        if (state == AIState::WaitInsideRoom || state == AIState::HideInsideLocker || state == AIState::TakeRest ||
            state == AIState::SetStringTrap)
            her->AlertToPlayerPosition(true, false);
        if (!her->isActive) {
            // An inactive Ulmira is reset before she is made active.
            if (her->isUlmira) her->ResetDarozur();
            her->isActive = true;
        }
        if (state == AIState::WaitingForPlayerToWakeUp) her->getUpFromTired = true;
    }
    // The lock is gone by now, so this call passes the locked branch and reaches the toggle for an
    // animated object.
    UseObject(otherWay);
}

void DynamicObject::LockAndUnlockObject() {
    // Only a closed door can be jammed or freed, and the test below refuses both while the player
    // is attacked or has fallen.
    if (!isDoor || isOpened) return;
    if (const PlayerController* player = door_her::player(); player != nullptr && (player->attacked || player->fellDown))
        return;
    // Switches between the two states: a jammed door is freed, and one in any other use type is
    // jammed.
    if (useType == Type_Use::Jammed) {
        PlayUnlock();
        UnjamDoor();
    } else {
        PlayLockedTry();
        JamDoor();
    }
}
