// What an NPC does with what it perceives: whom it attends to, what it does on finding its target,
// what scares it, and the noises it hears and makes others hear.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"

namespace {

float distanceBetween(const engine::Transform& a, const engine::Transform& b) {
    return engine::Vector3::distance(a.position(), b.position());
}

/// Whether a character armed with `weapon` is scared of `npc`, who is not its ally: a blade fears a gun
/// and the undead, bare hands fear any weapon, a gun fears nothing.
bool armedToScare(NPCController::WeaponType weapon, NPCDetectionTag& npc) {
    switch (weapon) {
    case NPCController::WeaponType::Melee: return npc.HasGunWeapon() || npc.IsUndead();
    case NPCController::WeaponType::None: return npc.HasMeleeWeapon() || npc.HasGunWeapon();
    case NPCController::WeaponType::Gun: return false;
    }
    return false;
}

}  // namespace

// -- attention -------------------------------------------------------------------------------------

engine::Ref<NPCDetectionTag> NPCController::npcsDetectedInViews() {
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return {};
    // Also the outer limit for ordinary characters: one at 1000 units or more is not chosen.
    float best = 1000.0f;
    engine::Ref<NPCDetectionTag> choice;
    for (const engine::Ref<NPCDetectionTag>& tag : npcDetected) {
        NPCDetectionTag* seen = tag.get();
        // The sight tests come before the danger test, so an unseen danger draws no attention.
        // Among seen characters at 12, 7 and 20 units the one at 7 wins, but if the one at 20 is
        // undead it is returned instead. With several dangers, list order decides, not distance.
        if (seen == nullptr || !seen->isActive || !seen->canSee) continue;
        if (!isInNpcFOV(tag) || !isInSeeDistance(tag) || !brain->PlayerCanDetectAI(tag)) continue;
        // A danger or the sworn enemy takes its attention at once, wherever it stands.
        if (CanBeScared(tag) || IsMainTarget(tag) || seen->IsUndead()) return tag;
        const float d = distanceBetween(seen->transform(), transform());
        if (d < best) {
            best = d;
            choice = tag;
        }
    }
    return choice;
}

// Judges the current target; the overload judges a given character and also exempts dummies. In
// both, a missing own tag skips the ally test, so the other is treated as no ally.
bool NPCController::CanBeScared() {
    if (undead || currentTarget.get() == nullptr) return false;
    NPCDetectionTag* own = myDetectionTag.get();
    if (own != nullptr && own->IsAlly(currentTarget)) return false;
    return armedToScare(weaponType, *currentTarget.get());
}

bool NPCController::CanBeScared(engine::Ref<NPCDetectionTag> npc) {
    NPCDetectionTag* other = npc.get();
    if (undead || isDummy || other == nullptr) return false;
    NPCDetectionTag* own = myDetectionTag.get();
    if (own != nullptr && own->IsAlly(npc)) return false;
    return armedToScare(weaponType, *other);
}

bool NPCController::IsMainTarget(engine::Ref<NPCDetectionTag> npc) {
    NPCDetectionTag* own = myDetectionTag.get();
    // Only a gun holder has a main target; for other weapons the answer is false even towards a
    // hostile character.
    if (weaponType != WeaponType::Gun || own == nullptr || npc.get() == nullptr) return false;
    return !own->IsAlly(npc) && own->IsHostile(npc);
}

// -- sighting the target ---------------------------------------------------------------------------

bool NPCController::PlayerFoundDetection() {
    const NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr || !IsInViewRange(currentTarget)) return false;
    const float d = distanceBetween(transform(), target->transform());
    // Distances from 15 to 17 inclusive give false and change nothing, a band between going to the
    // spot and reacting to a find. For example 18 goes to the spot, 16 does nothing, 14 calls
    // FoundPlayer.
    if (d > 17.0f) {
        GoToPlayerSpotPoint();
        return true;
    }
    if (d < 15.0f) {
        FoundPlayer();
        return true;
    }
    return false;
}

// Picks one reaction to the current target. Special cases are tried in order and most return at
// once; what falls through ends in the chase. It may be called on many steps in a row, so one-time
// reactions need their own guard, such as a memory flag.
void NPCController::FoundPlayer() {
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    NPCAI* brain = npcAI.get();
    if (target == nullptr || own == nullptr || brain == nullptr) return;
    engine::Animator* animator = anim.get();
    NPCFacialController* face = facial.get();

    dontLookForced = false;
    own->isStealth = false;
    // Whatever the NPC was doing is cleared before a reaction is picked, since the triggers set
    // below would otherwise compete with running animations.
    CancelAllAnimations();
    if (NPCTask* task = currentTask.get()) task->goalFound = true;
    // The phone object is hidden along with the animator flag, or it would stay in the hand during
    // the reaction.
    if (animator != nullptr && animator->getBool("TakeOutMobile")) {
        animator->setBool("TakeOutMobile", false);
        if (engine::GameObject* phone = mobileLeftHand.get()) phone->setActive(false);
    }

    const float d = distanceBetween(transform(), target->transform());
    const bool targetSeesMe = target->isInNpcBodyFOV(myDetectionTag);
    const bool starving = currentHungerLevel == HungerLevel::ExtremeHunger;
    // Records FoundPlayer as the earlier state before entering Dialogue. Callers return straight
    // after it, because the chase code at the end would replace the Dialogue state.
    const auto dialogue = [&](const char* trigger) {
        if (animator != nullptr) animator->setTrigger(trigger);
        brain->stateBeforeDialogue = NPCAIState::FoundPlayer;
        SetNewNPCState(NPCAIState::Dialogue);
    };
    const auto biteSound = [&] {
        if (face == nullptr) return;
        face->PlayZombieStartBiteOnly();
        // A random delay of 3 to 4 seconds is set on the voice with each bite sound, as a starving
        // NPC can come through here repeatedly.
        face->SetVoiceDelay(engine::Random::range(3.0f, 4.0f));
    };

    bool stalks = false;
    if (own->npcCharacter == NPCCharacter::EvilZuzid) {
        // It stalks only with the cooldown at exactly 0, anger below 50 and the target not
        // looking. Otherwise closeness is tested first: at 2 units it screams whatever its anger;
        // at 8 units it threatens with anger 20 and rages with anger 60.
        if (stalkTimeCoolDown != 0.0f || angerLevel >= 50.0f || targetSeesMe) {
            if (d < 3.0f) ScreamingCloseUp();
            else if (angerLevel < 50.0f) Threaten();
            else Raging();
            return;
        }
        // An evil character's unseen approach in the next branch sets the same flag, so both reach
        // StalkingBack after the chain. There anger plays no part.
        stalks = true;
    } else if (charType == CharacterType::Evil && stalkTimeCoolDown == 0.0f && !targetSeesMe) {
        stalks = true;
    } else {
        const bool scared = CanBeScared();
        // Tested before the close-up reactions and the greeting, so a starving NPC that is
        // unnoticed goes stalking first.
        if (timerTreeStalkerCooldown <= 0.0f && !targetSeesMe && starving) {
            StalkingTree();
            return;
        }
        // Face to face within 3 units and not frightened: good characters are shocked into a
        // dialogue, others enter FoundPlayer and laugh. No destination is set on this path.
        if (!scared && d < 3.0f && targetSeesMe && own->npcCharacter != NPCCharacter::ZombieNarei) {
            if (charType == CharacterType::Good) {
                if (face != nullptr) face->PlayVoiceNumber(6, false);
                dialogue("Shocked");
            } else {
                engine::log::info("Full laughing here");
                SetNewNPCState(NPCAIState::FoundPlayer);
                // The laugh is left out only when the target is an NPC with eyes.
                if (target->type != NPCType::NPC || !target->HasEyes()) PlayFullLaughWithAnimation();
            }
            return;
        }
        if (brain->GetBoolFromMemory("firstTimeSaw") && !scared && target->IsSenpai()) {
            // Cleared before the branches below, so each outcome uses up the first sighting. A
            // frightened NPC does not get here and keeps the flag for a calmer meeting.
            brain->SetBoolOnMemory("firstTimeSaw", false);
            if (own->npcCharacter == NPCCharacter::Zazive) {
                const bool ignoredDoor = brain->GetBoolFromMemory("ignoredDoor");
                if (face != nullptr) face->PlayVoiceNumber(ignoredDoor ? 3 : 2, false);
                dialogue(ignoredDoor ? "Talking" : "Waving");
                return;
            }
            // Living allies wave and stop here, with one of two greetings at even odds. Everyone
            // else plays a sound and goes on to the chase.
            if (own->IsAlly(currentTarget) && !undead) {
                if (face != nullptr) face->PlayFoundPlayer(engine::Random::range(0, 2) == 0 ? 2 : 0);
                dialogue("Waving");
                return;
            }
            if (starving) biteSound();
            else if (face != nullptr) face->PlayFoundPlayer(1);
        } else if (starving) {
            biteSound();
        }
    }
    if (stalks) {
        StalkingBack();
        return;
    }

    // The chase.
    if (specificSituationSoundsCooldown <= 0.0f) PlaySpecificCharacterSituationSound();
    const engine::Vector3 spot = target->transform().position();
    // The spot is stored as well as made the destination, so the NPC has the last seen position to
    // look at.
    lastPositionToLook = spot;
    SetDestinationOnly(spot);
    SetNewNPCState(NPCAIState::FoundPlayer);
}

// -- fright and noise ------------------------------------------------------------------------------

void NPCController::ToggleLookingAroundScared(bool toggle) {
    engine::Animator* animator = anim.get();
    if (animator == nullptr) return;
    engine::NavMeshAgent* agent = playerAgent.get();
    // Stopping or resuming is skipped for a disabled agent, while the animation still changes.
    const bool agentUsable = agent != nullptr && agent->enabled();
    if (toggle) {
        if (animator->getBool("DontHurt")) animator->setBool("DontHurt", false);
        // The animator's own flag records whether the fright is on. Repeated calls with the same
        // value therefore return early and do not stop or release the agent again.
        if (animator->getBool("LookingToEscape")) return;
        dontLookForced = true;
        if (agentUsable) agent->setIsStopped(true);
        animator->setBool("LookingToEscape", true);
        return;
    }
    if (!animator->getBool("LookingToEscape")) return;
    dontLookForced = false;
    if (agentUsable) agent->setIsStopped(false);
    animator->setBool("LookingToEscape", false);
}

void NPCController::PlayScaredBySound(engine::Ref<NPCDetectionTag>) {
    if (isDead) return;
    if (NPCFacialController* face = facial.get()) {
        const int line = numberOfTimeSpooked == 0 ? 35 : (engine::Random::range(0, 2) == 0 ? 36 : 34);
        face->PlayVoiceNumber(line, false);
    }
    if (engine::Animator* animator = anim.get()) animator->setBool("LookingLocker", false);
    // Set before the state change so that Investigating stands as the earlier state while the NPC
    // is in ScaredByVoice.
    if (NPCAI* brain = npcAI.get()) brain->stateBeforeDialogue = NPCAIState::Investigating;
    SetNewNPCState(NPCAIState::ScaredByVoice);
}

void NPCController::AlertAllNearbyNPCDetectionTags(float minDist, bool superScary) {
    const engine::Vector3 here = transform().position();
    // Held as references: an alerted character may change the scene while the others are still told.
    std::vector<engine::Ref<NPCDetectionTag>> nearby;
    for (NPCDetectionTag* tag : engine::GameObject::findObjectsOfType<NPCDetectionTag>()) {
        // Its own shot does not alarm the shooter.
        if (tag == myDetectionTag.get()) continue;
        // The limit is exclusive: with minDist 10, a character exactly 10 units away is not told.
        // The position was taken once at the start, so all are judged from, and alerted to, the
        // same place.
        if (engine::Vector3::distance(tag->transform().position(), here) < minDist) nearby.emplace_back(tag);
    }
    for (const engine::Ref<NPCDetectionTag>& tag : nearby)
        if (NPCDetectionTag* alive = tag.get()) alive->Alert(here, superScary);
}

// Builds up suspicion from sounds of a player the NPC cannot detect, and sends it behind a nearby
// tree once enough has gathered. Good characters take part only in extreme hunger, and a player
// with the heart in hand is ignored.
void NPCController::HeardSoundInVicinity(engine::Vector3 heardSound) {
    NPCDetectionTag* target = currentTarget.get();
    NPCAI* brain = npcAI.get();
    if (target == nullptr || brain == nullptr || target->type != NPCType::Player) return;
    const PlayerController* player = target->playerController.get();
    if (player != nullptr && player->hasHeartInHand) return;
    if (brain->PlayerCanDetectAI(currentTarget)) return;
    if (charType == CharacterType::Good && currentHungerLevel != HungerLevel::ExtremeHunger) return;

    engine::log::info("Sound in vicinity heard");
    const float d = engine::Vector3::distance(lastSoundHeardPoint, heardSound);
    // Compares this sound's gap to the previous one with the last gap; time is added only when it
    // shrinks. Gaps of 5, 3 and 4 after a start of 200 add time twice, then the third resets the
    // limit to 200 but keeps the time. A sound that stays in one place therefore adds time on
    // every second call.
    if (d < lastHeardSoundDistance) {
        lastHeardSoundDistance = d;
        lastSoundheardTime += engine::Time::fixedDeltaTime();
        engine::log::info("last sound heard Time : " + std::to_string(lastSoundheardTime));
    } else {
        lastHeardSoundDistance = 200.0f;
    }
    // All three values are reset before hiding, so the next build-up starts from nothing. With
    // fixed steps of 0.02 it takes about ten or eleven additions to get here.
    if (lastSoundheardTime > 0.2f) {
        lastHeardSoundDistance = 200.0f;
        lastSoundheardTime = 0.0f;
        lastSoundHeardPoint = engine::Vector3::zero();
        engine::log::info("hiding behind tree and waiting");
        GoHideBehindTreeCloseToMe();
    } else {
        lastSoundHeardPoint = heardSound;
    }
}
