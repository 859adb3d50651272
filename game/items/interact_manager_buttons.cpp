// The touch buttons "Use" and "Pickup": press-and-hold fills, jamming and kicking doors, keys and
// endings, and the acts on the antagonist, the undead girl and Duz.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.hpp"
#include "game/framework/bound_input.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/inventory_item.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_object.hpp"

namespace {

/// "Use" on these names holds or counts; any other object is used on the first held frame.
bool heldByName(std::string_view name) {
    // "powerswitch" and "lookThrough" are listed although they may carry no door; countUseHold
    // then still uses them on the first counted frame, through its branch for a hold with neither
    // door nor key.
    return name == "door" || name == "locker" || name == "pocketkey" || name == "exitKey" || name == "powerswitch" ||
           name == "lookThrough";
}

bool spotName(std::string_view name) {
    return name == "door" || name == "locker" || name == "powerswitch" || name == "lookThrough";
}

NPCCharacter characterKindOf(const NPCController& npc) {
    const NPCDetectionTag* tag = npc.myDetectionTag.get();
    // A character without a tag counts as Zazive here, so a caller that must tell the two cases
    // apart has to test the tag itself.
    return tag != nullptr ? tag->npcCharacter : NPCCharacter::Zazive;
}

bool hasCharacter(const NPCController& npc, NPCCharacter character) {
    // The tag is tested first because of that fallback: without the test an untagged character
    // would match Zazive.
    return npc.myDetectionTag.get() != nullptr && characterKindOf(npc) == character;
}

/// The run's difficulty; a scene started without the menu may have none.
bool difficultyIs(DifficultyChosen difficulty) {
    const GameData* data = GameData::instance.get();
    // Without game data this is false for every difficulty, so callers fall through to their
    // ordinary path.
    return data != nullptr && data->difficultyChosen == difficulty;
}

}  // namespace

bool InteractManager::playerCanAct(PlayerController& pc) {
    // The drug blocks actions in its last five seconds: with timeBeforeSleep at 5.0 the player can
    // still act, at 4.9 no longer.
    const bool fallingAsleep = pc.isDrugged && pc.timeBeforeSleep < 5.0f;
    return !fallingAsleep && !pc.fellDown && !pc.druggedToSleep && !pc.IsDead() && !pc.attacked;
}

void InteractManager::handleButtons(PlayerController* pc) {
    if (pc == nullptr) return;
    // Both buttons are read before either handler runs, so the two see the same frame and each can
    // refuse to act while the other is pressed.
    pickup_ = bound_input::button("Pickup", PickupKey);
    use_ = bound_input::button("Use", UseKey);
    if (pc->hasHeadInHand) handlePickupWithHead(*pc);
    else handlePickup(*pc);
    // The flag is read again after the pickup step, so a head that left the hand there lets "Use"
    // run in the same frame.
    if (!pc->hasHeadInHand) handleUse(*pc);
}

// loadValue and isPressed are shared with the "Use" hold, and both buttons start only at isPressed
// false and loadValue 0. Each way out of a hold must therefore reset both, or neither button can
// start again. keyItem is left to the caller.
void InteractManager::endPickupHold() {
    isPressed = false;
    doorDynamic = nullptr;
    loadValue = 0.0f;
    setFill(loadingLock, 0.0f);
}

void InteractManager::endUseHold(bool keepKey) {
    isPressed = false;
    doorDynamic = nullptr;
    if (!keepKey) keyItem = nullptr;
    loadValue = 0.0f;
    setFill(loadingDoorOpen, 0.0f);
}

// -- "Pickup" --

void InteractManager::handlePickupWithHead(PlayerController& pc) {
    if (pickup_.down && !use_.down && !isPressed && loadValue <= 0.0f) {
        // The press counts as a hold even when the head is placed at once. If that empties the
        // hand, the following frames go to handlePickup, whose release branch clears isPressed.
        isPressed = true;
        NPCController* npc = RaycastNPC.get();
        if (npc != nullptr && hasCharacter(*npc, NPCCharacter::ZombieNarei) && !npc->inAction && npc->headsOff) {
            pc.PutHeadOnNarei(npc);
            RaycastNPC = nullptr;
        }
    }
    if (pickup_.held && !use_.held && isPressed && !isHeld && !inUse) {
        // The fill grows by one per second, so the head drops after about one second of holding;
        // half a second shows a half-filled image.
        loadValue += engine::Time::deltaTime();
        setFill(loadingLock, loadValue);
        if (loadValue >= 1.0f && pc.hasHeadInHand) {
            pc.ReleaseHead();
            loadValue = 0.0f;
            // Clearing isPressed while the finger is still down stops the count; another drop
            // needs a new press.
            isPressed = false;
            setFill(loadingLock, 0.0f);
        }
    }
    // Letting go before the drop ends cancels it: the drop prompt keeps the hold alive, so only
    // the release resets it.
    if (pickup_.up && !use_.up && isPressed) {
        keyItem = nullptr;
        endPickupHold();
    }
}

void InteractManager::handlePickup(PlayerController& pc) {
    if (pickup_.down && !use_.down && !isPressed && loadValue <= 0.0f) {
        pressPickupAtCharacter(pc);
    }
    // Read after the press step, so a door chosen there starts filling in this same frame. It is
    // null for presses on characters, and then nothing is counted.
    DynamicObject* door = doorDynamic.get();
    if (pickup_.held && !use_.held && isPressed && RaycastObject && !isHeld &&
        !inUse && playerCanAct(pc) && door != nullptr && pc.currentRoom && door->useType != Type_Use::Locked) {
        loadValue += engine::Time::deltaTime();
        setFill(loadingLock, loadValue);
        // The door can open or break while the button is held; the hold is then dropped without
        // jamming or kicking.
        if (!door->isReallyClosed || door->isBroken) {
            endPickupHold();
        } else if (loadValue >= 1.0f) {
            // The hold is reset before the act, so the kick or the lock change starts with no hold
            // running. RaycastObject is untouched by the reset and still names the door.
            endPickupHold();
            if (canKickDoor) {
                // Cleared before the kick, so one detection gives one kick.
                canKickDoor = false;
                pc.KickDoor(RaycastObject);
            } else {
                LockUnlockDoor(RaycastObject);
            }
        }
    }
    if (pickup_.up && !use_.up && isPressed) {
        keyItem = nullptr;
        endPickupHold();
    }
}

// Decides by what the ray holds: nothing but an active prompt means the antagonist, a character
// alone means the undead girl or Duz, and an object wins over any character. Acts on characters
// happen at the press; a door is the one case that starts a hold.
void InteractManager::pressPickupAtCharacter(PlayerController& pc) {
    DarozurController* her = pc.darozurController.get();
    NPCController* npc = RaycastNPC.get();
    engine::GameObject* target = RaycastObject.get();

    if (target == nullptr && npc == nullptr) {
        // the antagonist's prompt
        if (her == nullptr || !canPushEnemy || her->isPushedDown) return;
        // Narrower than playerCanAct: being attacked does not stop the press, so she can still be
        // pushed away during an attack.
        if ((pc.isDrugged && pc.timeBeforeSleep < 5.0f) || pc.druggedToSleep || pc.fellDown) return;
        if (her->stolenKey.get() == nullptr) {
            switch (herState(*her)) {
                case AIState::LetsPlayRPS:
                    if (pc.hasBookInHand) pc.DropBook();
                    her->StartRPSGame();
                    break;
                case AIState::TiredNarei:
                    // The first press with no missed attack pushes her; from one missed attack on,
                    // she is calmed instead.
                    if (her->numberOfTimeAttackMissed < 1) pc.PushEnemy();
                    else pc.CalmDownNarei();
                    break;
                case AIState::SwitchNareiState:
                    if (pc.hasBookInHand) pc.GiveBookToNarei();
                    else pc.HeadPatDarozur();
                    break;
                default:
                    // The book is offered in calm moments only; with the book in hand during an
                    // attack the press pushes her.
                    if (pc.hasBookInHand && !pc.attacked) pc.GiveBookToNarei();
                    else pc.PushEnemy();
                    break;
            }
            return;
        }
        // She holds a stolen key from here on, so the press can only try to steal it. It does
        // nothing while she teases at a place, when normal actions are barred, or when she cannot
        // reach the spot in front of the player.
        const DarozurAI* brain = her->aI.get();
        const engine::GameObject* front = pc.frontSpotnew.get();
        if (brain != nullptr && brain->teaseKeyState != TeaseKeyState::TeasingAtPlace && pc.CanDoNormalActions() &&
            front != nullptr && her->CanReachPath(front->transform().position())) {
            // The animator is optional; the theft goes ahead without it.
            if (engine::Animator* anim = her->anim.get()) anim->setBool("TeasingKey", false);
            pc.StealKeyFromDarozur();
        }
        return;
    }

    if (target == nullptr && npc != nullptr && hasCharacter(*npc, NPCCharacter::ZombieNarei) && !npc->inAction) {
        // the undead girl
        const StandStillActionType action = npc->currentStandStillAction;
        // The order of the tests is the priority, and one press does one act. Without a heart she
        // takes neither meat nor an arm: with an arm in hand and both missing, the chain passes on
        // to the eye, foot and pose tests.
        bool acted = true;
        if (npc->hasNoHeart && pc.hasHeartInHand) pc.PutHeartInNarei(npc);
        else if (!npc->hasNoHeart && pc.hasMeatInHand) pc.GiveMeatToNarei(npc);
        else if (npc->hasNoArm && pc.hasArmInHand && !npc->hasNoHeart) pc.GiveArmToNarei(npc);
        else if ((npc->hasNoEyes || npc->hasNoRightEye) && pc.hasEyeInHand) pc.GiveEyeToNarei(npc);
        else if (npc->hasNoFoot && pc.hasFootInHand && action == StandStillActionType::RaiseLeg) pc.PutFootOnNarei(npc);
        else if (action == StandStillActionType::WantHeadPat) pc.HeadPatZombie(npc);
        else if (action == StandStillActionType::WantHoldHand) pc.HoldHandWithZombie(npc);
        else acted = false;
        // Forgetting her after an act means the ray must find her again before another one; a
        // press that matched nothing keeps her.
        if (acted) RaycastNPC = nullptr;
        return;
    }

    if (target == nullptr && npc != nullptr && hasCharacter(*npc, NPCCharacter::Duz) && !npc->inAction &&
        npc->currentTarget.get() != pc.npcDetect.get()) {
        pc.ShovingTheTarget();
        RaycastNPC = nullptr;
        return;
    }

    if (target != nullptr && playerCanAct(pc) && target->name() == "door") {
        const AIInteractibleObject* spot = target->getComponent<AIInteractibleObject>();
        DynamicObject* door = spot != nullptr ? spot->dynamicObj.get() : nullptr;
        // An open or broken door starts no hold, matching the test that cancels a running one in
        // handlePickup.
        if (door != nullptr && door->isReallyClosed && !door->isBroken) {
            isPressed = true;
            doorDynamic = door;
        }
    }
}

// -- "Use" --

void InteractManager::handleUse(PlayerController& pc) {
    engine::GameObject* target = RaycastObject.get();
    if (use_.down && !pickup_.down && !isPressed && loadValue <= 0.0f &&
        target != nullptr && playerCanAct(pc)) {
        startUseHold(*target);
    }
    // The count follows the start in the same frame, so an object without a hold is used on the
    // press itself when the button already reports held.
    target = RaycastObject.get();
    if (use_.held && !pickup_.held && target != nullptr && isPressed && !isHeld &&
        !inUse && playerCanAct(pc)) {
        countUseHold(pc, *target);
    }
    if (use_.up && !pickup_.up && RaycastObject && isPressed && !isHeld &&
        !inUse) {
        endUseHold(false);
    }
}

void InteractManager::startUseHold(engine::GameObject& target) {
    const std::string& name = target.name();
    doorDynamic = nullptr;
    // A hold ended with keepKey leaves its key behind; cleared here, it cannot be mistaken for the
    // new target's. Afterwards at most one of doorDynamic and keyItem is set, and countUseHold
    // chooses its path by that.
    keyItem = nullptr;
    if (name == "pocketkey" || name == "exitKey") {
        keyItem = target.getComponent<InventoryItem>();
    } else if (spotName(name)) {
        // A spot without its door mechanics (a power switch, a peephole) is used at once, like a
        // door name without a spot; a broken or jammed door starts nothing.
        const AIInteractibleObject* spot = target.getComponent<AIInteractibleObject>();
        if (DynamicObject* door = spot != nullptr ? spot->dynamicObj.get() : nullptr) {
            // Returning before isPressed is set leaves the button free, so nothing has to be
            // undone at the release.
            if (door->isBroken || door->useType == Type_Use::Jammed) return;
            doorDynamic = door;
        }
    }
    isPressed = true;
    loadValue = 0.0f;
    setFill(loadingDoorOpen, 0.0f);
}

void InteractManager::countUseHold(PlayerController& pc, engine::GameObject& target) {
    const std::string name = target.name();
    if (!heldByName(name)) {
        // The hold ends before Interact, so the next held frame finds isPressed false and does not
        // use the object twice.
        endUseHold(false);
        Interact(&target);
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The exit key fills in five seconds, everything else in a quarter of a second. At 0.02 s per
    // frame that is 0.004 against 0.08 a frame.
    loadValue += name == "exitKey" ? dt / 5.0f : dt * 4.0f;
    setFill(loadingDoorOpen, loadValue);

    if (name == "exitKey") {
        // 0.1 is reached after about half a second of the five, so a shorter touch goes unnoticed
        // by the guard.
        if (loadValue > 0.1f) exitKeyGuard(pc);
    } else if (loadValue > 0.5f && name == "pocketkey") {
        pocketKeyTease();
    }
    // Either call may have ended the hold. Without this return, a key object lacking its
    // InventoryItem would fall into the immediate use below.
    if (!isPressed) return;

    if (!doorDynamic && !keyItem) {
        endUseHold(false);
        Interact(&target);
    } else if (keyItem) {
        if (loadValue >= 1.0f) finishKeyHold(target);
    } else if (DynamicObject* door = doorDynamic.get()) {
        if (door->isBroken) {
            endUseHold(false);
        } else if (loadValue >= 1.0f) {
            endUseHold(false);
            Interact(&target);
        }
    }
}

void InteractManager::exitKeyGuard(PlayerController& pc) {
    NPCManager* manager = NPCManager::instance.get();
    if (manager == nullptr || manager->npcs.size() < 2) return;
    NPCController* guard = manager->npcs[1].get();
    // A guard who takes no part in play never notices: otherwise the exit key could never be taken.
    if (guard == nullptr || !guard->isActive) return;
    if (guard->isHoldedByAnotherNPC || guard->isDead) return;
    // While the guard is active, alive and not held by another, every attempt ends here, well
    // before the fill reaches 1. The key stays remembered, but a new press is needed.
    endUseHold(true);
    // A guard busy with an action still stops the hold but is not sent after the player.
    if (!guard->inAction) {
        guard->relaxTimer = 30.0f;
        guard->currentTarget = pc.npcDetect;
    }
}

void InteractManager::pocketKeyTease() {
    ZEMT_GameManager* gm = hub();
    PlayerController* pc = player();
    DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    // Leaving early, here or in the default case, does not end the hold: it fills on to 1 and
    // finishKeyHold takes over.
    if (her == nullptr) return;
    switch (herState(*her)) {
        case AIState::FakeOfferKey:
            if (DarozurFacialControl* face = her->facial.get()) {
                face->PlayRPSLines(8);
                face->delayBetweenNextVoice = 5.0f;
            }
            her->TeaseTheKeyForPlayer();
            break;
        case AIState::OffersKeyBack:
        case AIState::WaitForPlayerToComeInside:
        case AIState::TeasePlayerWithKey:
        case AIState::WaitForPlayerToCloseCloseToExit: her->SwitchKeyPositionRandom(); break;
        default: return;
    }
    endUseHold(true);
    // The state is read again because the tease may have changed it. An ending needs the
    // waiting-at-exit state and key id 10; otherwise the press was just a tease.
    if (herState(*her) != AIState::WaitForPlayerToCloseCloseToExit || her->stolenKeyId != 10) return;
    DarozurMoodController* mood = her->mood.get();
    const bool bestEnding = mood != nullptr && mood->CanGoToOfficeAndWait();
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    const bool extremeSister = her->isUlmira && director != nullptr && director->extremeYangireActive;
    if (gm == nullptr || (!bestEnding && !extremeSister)) return;
    // When both endings qualify, the best one wins.
    if (bestEnding) gm->BestEnding();
    else gm->GoodEnding();
}

void InteractManager::finishKeyHold(engine::GameObject& target) {
    // Ended first, so the refusals below leave no hold running and the key forgotten.
    endUseHold(false);
    PlayerController* pc = player();
    DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    // The name test keeps the exit key out of this check, and a pocket key taken outside her view
    // is simply collected.
    if (target.name().find("pocket") != std::string::npos && her != nullptr && her->isInNpcFOV()) {
        // taken from her pocket under her eyes: she reacts and keeps it
        if (difficultyIs(DifficultyChosen::Rovedov)) {
            her->MakePassiveNareiAngry();
            return;
        }
        // On any other difficulty, or without game data, the key is taken even while she watches.
        if (difficultyIs(DifficultyChosen::Hard)) {
            her->MurderPlayerAlert();
            return;
        }
    }
    Interact(&target);
}
