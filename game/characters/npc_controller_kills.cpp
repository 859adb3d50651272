// The NPC's kills and mortal wounds: the decision, the walk to the kill spot, the two approach states and
// the clip choosers that fill the paired-action request.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_voice_box.hpp"

namespace {

/// The named spots a paired kill can place the NPC at, on whoever its target is.
enum class Spot {
    // The order shows in the log: spotPosition prints the plain number, so PlayerFront4 is 0 and
    // HerFront is 4. A new spot also needs a case in spotTransform.
    PlayerFront4, PlayerFront5, PlayerBack, PlayerBackCloser,
    HerFront, HerBack,
    NpcFront, NpcFrontCloser, NpcBack, NpcBackCloser,
};

/// One character's line of a chooser: its clip, the partner's clip, the wait after and the spot.
struct PairedClip {
    // fillRequest takes the first line that matches, so a character should have one line per
    // table.
    NPCCharacter who;
    const char* clip;
    const char* partnerClip;
    float wait;
    Spot spot;
};

using C = NPCCharacter;

// The killer's clip is the same throughout; the partner's clip tells the characters apart. Duz
// stands at a different spot and waits half a second longer than Zazive.
constexpr std::array kPlayerFront{
    PairedClip{C::Zazive, "ExecuteKill", "ExecuteKill", 2.0f, Spot::PlayerFront4},
    PairedClip{C::Duz, "ExecuteKill", "ExecuteKillIchi", 2.5f, Spot::PlayerFront5},
    PairedClip{C::EvilZuzid, "ExecuteKill", "ExecuteKillFrontZuzid", 2.0f, Spot::PlayerFront4},
    PairedClip{C::UlmiraYangire, "ExecuteKill", "ExecuteKillYangire", 2.5f, Spot::PlayerFront4},
};
// UlmiraYangire uses the same pair of clips from behind as from the front, only placed at the back
// spot. ExecutePlayerWithGunBack gives this character separate handling for that line.
constexpr std::array kPlayerBack{
    PairedClip{C::Zazive, "BackExecuteKill", "GetsShotInBack", 2.0f, Spot::PlayerBack},
    PairedClip{C::Duz, "BackExecuteKill", "ExecuteKillBackIchi", 2.0f, Spot::PlayerBackCloser},
    PairedClip{C::EvilZuzid, "BackExecuteKill", "ExecutedBackEvilZuzid", 2.0f, Spot::PlayerBack},
    PairedClip{C::UlmiraYangire, "ExecuteKill", "ExecuteKillYangire", 2.5f, Spot::PlayerBack},
};
// There is no UlmiraYangire line here or in the other tables for her, so fillRequest returns false
// for that character.
constexpr std::array kHerFront{
    PairedClip{C::Zazive, "ExecuteKill", "ExecuteKill", 2.0f, Spot::HerFront},
    PairedClip{C::Duz, "ExecuteKill", "ExecuteKillIchi", 2.0f, Spot::HerFront},
    PairedClip{C::EvilZuzid, "ExecuteKill", "ExecuteKillFrontZuzid", 2.0f, Spot::HerFront},
};
constexpr std::array kHerBack{
    PairedClip{C::Zazive, "BackExecuteKill", "GetsShotInBack", 2.0f, Spot::HerBack},
    PairedClip{C::Duz, "BackExecuteKill", "ExecuteKillBackIchi", 2.0f, Spot::HerBack},
    PairedClip{C::EvilZuzid, "BackExecuteKill", "ExecutedBackEvilZuzid", 2.0f, Spot::HerBack},
};
constexpr std::array kNpcFront{
    PairedClip{C::Zazive, "ExecuteKill", "ExecuteKilled", 2.0f, Spot::NpcFront},
    PairedClip{C::Duz, "ExecuteKill", "ExecuteKillIchi", 2.0f, Spot::NpcFrontCloser},
    PairedClip{C::EvilZuzid, "ExecuteKill", "ExecuteKillFrontZuzid", 2.0f, Spot::NpcFront},
    PairedClip{C::UlmiraYangire, "ExecuteKill", "ExecuteKillYangire", 2.0f, Spot::NpcFront},
};
constexpr std::array kNpcBack{
    PairedClip{C::Zazive, "BackExecuteKill", "GetsShotInBack", 2.0f, Spot::NpcBack},
    PairedClip{C::Duz, "BackExecuteKill", "ExecuteKillBackIchi", 2.0f, Spot::NpcBackCloser},
    PairedClip{C::EvilZuzid, "BackExecuteKill", "ExecutedBackEvilZuzid", 1.5f, Spot::NpcBack},
    PairedClip{C::UlmiraYangire, "ExecuteKill", "ExecuteKillYangire", 2.0f, Spot::NpcBack},
};
// The wound tables use clips of their own, and the partner's clip names the side it is struck
// from, so front and back lines cannot be swapped.
constexpr std::array kHerWoundFront{
    PairedClip{C::Zazive, "MortallyWounded", "MortallyWoundFromFrontZazive", 2.0f, Spot::HerFront},
    PairedClip{C::Duz, "MortallyWounded", "MortallyWoundFromFrontDuz", 2.0f, Spot::HerFront},
    PairedClip{C::EvilZuzid, "MortallyWounded", "MortallyWoundFromFrontZuzid", 2.0f, Spot::HerFront},
};
constexpr std::array kHerWoundBack{
    PairedClip{C::Zazive, "MortallyWoundedBack", "MortallyWoundFromBackZazive", 1.0f, Spot::HerBack},
    PairedClip{C::Duz, "MortallyWoundedBack", "MortallyWoundFromBackDuz", 1.0f, Spot::HerBack},
    PairedClip{C::EvilZuzid, "MortallyWoundedBack", "MortallyWoundFromBackZuzid", 1.0f, Spot::HerBack},
};
// ZombieNarei has a line only in the two NPC wound tables and borrows the partner clip and the
// closer spot of Duz.
constexpr std::array kNpcWoundFront{
    PairedClip{C::Zazive, "MortallyWounded", "MortallyWoundFromFrontZazive", 2.0f, Spot::NpcFront},
    PairedClip{C::Duz, "MortallyWounded", "MortallyWoundFromFrontDuz", 2.0f, Spot::NpcFrontCloser},
    PairedClip{C::ZombieNarei, "MortallyWounded", "MortallyWoundFromFrontDuz", 2.0f, Spot::NpcFrontCloser},
    PairedClip{C::EvilZuzid, "MortallyWounded", "MortallyWoundFromFrontZuzid", 2.0f, Spot::NpcFront},
};
// The wait after these is just 0.1 s, against 2 s for the same wound from the front.
constexpr std::array kNpcWoundBack{
    PairedClip{C::Zazive, "MortallyWoundedBack", "MortallyWoundFromBackZazive", 0.1f, Spot::NpcBack},
    PairedClip{C::Duz, "MortallyWoundedBack", "MortallyWoundFromBackDuz", 0.1f, Spot::NpcBackCloser},
    PairedClip{C::ZombieNarei, "MortallyWoundedBack", "MortallyWoundFromBackDuz", 0.1f, Spot::NpcBackCloser},
    PairedClip{C::EvilZuzid, "MortallyWoundedBack", "MortallyWoundFromBackZuzid", 0.1f, Spot::NpcBack},
};

// An NPC without a tag is treated as Zazive, who has a line in every table, so a request can still
// be filled.
NPCCharacter killerCharacter(const NPCController& npc) {
    const NPCDetectionTag* own = npc.myDetectionTag.get();
    return own != nullptr ? own->npcCharacter : NPCCharacter::Zazive;
}

PlayerController* thePlayer() {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

// With no game data the answer is Normal, which makes a frontal execution of the player final but
// not, by itself, one from behind.
DifficultyChosen difficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

const engine::Transform* transformOf(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* g = object.get();
    return g != nullptr ? &g->transform() : nullptr;
}

// Gives null both when the target lacks the matching controller and when that controller has no
// such spot; spotPosition deals with the two alike.
const engine::Transform* spotTransform(const NPCDetectionTag& target, Spot spot) {
    const PlayerController* player = target.playerController.get();
    const DarozurController* her = target.darozurController.get();
    const NPCController* npc = target.npcController.get();
    switch (spot) {
    case Spot::PlayerFront4: return player != nullptr ? transformOf(player->frontSpotnew4) : nullptr;
    case Spot::PlayerFront5: return player != nullptr ? transformOf(player->frontSpotnew5) : nullptr;
    case Spot::PlayerBack: return player != nullptr ? transformOf(player->backSpot) : nullptr;
    case Spot::PlayerBackCloser: return player != nullptr ? transformOf(player->backSpotCloser) : nullptr;
    case Spot::HerFront: return her != nullptr ? her->frontKillPoint.get() : nullptr;
    case Spot::HerBack: return her != nullptr ? her->backSpot.get() : nullptr;
    case Spot::NpcFront: return npc != nullptr ? npc->frontKillPoint.get() : nullptr;
    case Spot::NpcFrontCloser: return npc != nullptr ? npc->frontKillPointCloser.get() : nullptr;
    case Spot::NpcBack: return npc != nullptr ? npc->backSpot.get() : nullptr;
    case Spot::NpcBackCloser: return npc != nullptr ? npc->backSpotNewCloser.get() : nullptr;
    }
    return nullptr;
}

/// The spot's position; a body without that spot gives its own position, with a warning.
engine::Vector3 spotPosition(const NPCDetectionTag& target, Spot spot) {
    // The fallback keeps the approach going with a usable position instead of stopping the kill.
    if (const engine::Transform* where = spotTransform(target, spot)) return where->position();
    engine::log::warning(target.gameObject().name() + " has no kill spot " + std::to_string(static_cast<int>(spot)) +
                         "; its own position is used");
    return target.transform().position();
}

/// Fills the request from the NPC's line of the table; false (request untouched) for a character not in it.
bool fillRequest(NPCController& npc, std::span<const PairedClip> table) {
    const NPCCharacter who = killerCharacter(npc);
    const auto line = std::find_if(table.begin(), table.end(), [who](const PairedClip& c) { return c.who == who; });
    // Leaving before the first write keeps the request whole: clip names, wait and position change
    // together or not at all.
    if (line == table.end()) return false;
    npc.combineActionName = line->clip;
    npc.combinePlayerActionName = line->partnerClip;
    npc.waitingAfterCombinedAction = line->wait;
    // Without a current target the clips and wait are still filled, and actionPosition keeps its
    // earlier value.
    if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.actionPosition = spotPosition(*target, line->spot);
    return true;
}

/// The back kills and wounds of her always stand at her back spot, listed character or not.
void standAtHerBack(NPCController& npc) {
    // Runs after fillRequest so that its position wins over the one from the table.
    if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.actionPosition = spotPosition(*target, Spot::HerBack);
}

void startPairing(NPCController& npc, NPCAIState state, const char* sequence) {
    // The state is stored before the sequence starts, so the sequence can already read whether it
    // belongs to an execution or a mortal wound.
    npc.combinedActionAIState = state;
    npc.startSequence(std::string_view(sequence));
}

// The question is put to the target: it is true when this NPC lies in the target's field of view,
// not the other way round. That is what "front" means throughout the kill code.
bool targetFaces(NPCController& npc, NPCDetectionTag& target) { return target.isInNpcBodyFOV(npc.myDetectionTag); }

template <class... S>
bool isOneOf(NPCAIState state, S... states) {
    // A fold over ||, so one match is enough and an empty list gives false.
    return ((state == states) || ...);
}

/// Only a target that is fighting, talking or fleeing has a chance to dodge a frontal kill.
bool mayDodge(const NPCDetectionTag& target) {
    // The type and the controller must both fit. A target of type Player matches neither block and
    // gets false, so the player is never offered a dodge through this test.
    if (const DarozurController* her = target.darozurController.get(); target.type == NPCType::Rovedov && her != nullptr) {
        const DarozurAI* mind = her->aI.get();
        if (mind == nullptr) return false;
        const AIState s = mind->currentState;
        return s == AIState::CombatMode || s == AIState::FoundYou || s == AIState::Attacking || s == AIState::Dialogue ||
               s == AIState::LookingToEscape || s == AIState::RunAway;
    }
    if (const NPCController* npc = target.npcController.get(); target.type == NPCType::NPC && npc != nullptr) {
        const NPCAI* brain = npc->npcAI.get();
        return brain != nullptr && isOneOf(brain->currentState, NPCAIState::StandStillAction, NPCAIState::CombatMode,
                                           NPCAIState::Dialogue, NPCAIState::LookingToEscape, NPCAIState::RunAway);
    }
    return false;
}

/// Holds an NPC or her in place while the killer walks up.
template <class Body>
void holdStill(Body& body, NPCController& killer, bool fromBehind) {
    // Marks the body as busy, which among other things makes GetsShoved ignore it. Nothing here
    // clears the mark, so whatever ends or abandons the kill has to.
    body.inAction = true;
    if (engine::NavMeshAgent* agent = body.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
    // A victim taken from behind is not turned; turning it to the killer would put the killer in
    // front and change which clip is chosen on arrival.
    if (!fromBehind) body.RotateTowardsObject(killer.transform().position());
}

}  // namespace

// -- the decision ----------------------------------------------------------------------------------

void NPCController::InstaKillPlayer(bool forced) {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) {
        engine::log::info(gameObject().name() + ": no target to kill");
        return;
    }
    // A target already in a paired action cannot be drawn into a second one. The NPC at most
    // laughs at a killing in progress, and only if its face is not already playing something.
    if (target->InAction()) {
        const NPCFacialController* face = facial.get();
        if ((target->IsGettingKilled() || target->IsKilling()) && (face == nullptr || !face->IsPlaying())) DelayFullLaugh();
        return;
    }
    // Each unforced call uses up one fixed step of the delay and does nothing else. With 0.05 s
    // left and a step of 0.02 s, three calls bring it to 0.03, 0.01 and 0, and the fourth attacks.
    // A forced call skips the wait.
    if (!forced && delayBetweenAttack > 0.0f) {
        delayBetweenAttack = std::max(delayBetweenAttack - engine::Time::fixedDeltaTime(), 0.0f);
        return;
    }
    // The side is settled once here and decides the walking spot, the dodge and how the victim is
    // held. stepKillApproach tests it afresh on arrival.
    const bool front = targetFaces(*this, *target);
    engine::Vector3 spot;
    bool fromBehind = false;
    switch (target->type) {
    case NPCType::Player:
        // This is only where to walk. The exact place is chosen later from the character's table
        // line: Duz walks to PlayerFront4 but is then placed at PlayerFront5.
        spot = spotPosition(*target, front ? Spot::PlayerFront4 : Spot::PlayerBack);
        fromBehind = !front;
        break;
    case NPCType::Rovedov:
        spot = spotPosition(*target, front ? Spot::HerFront : Spot::HerBack);
        fromBehind = !front;
        break;
    case NPCType::NPC:
        spot = spotPosition(*target, front ? Spot::NpcFront : Spot::NpcBack);
        fromBehind = !front;
        break;
    }
    // Only frontal attacks can be dodged. A dodge turns the kill into an ordinary attack and ends
    // the decision; a failed one goes on to the choice below.
    if (front && mayDodge(*target)) {
        if (target->CanDodgeAttack()) {
            engine::log::info("Can dodge attack");
            AttackingPlayer();
            return;
        }
        engine::log::info("Cant dodge attack");
    }
    // Any one of the three is enough for a kill: the target's own answer, the yangire flag or a
    // gun in hand. The rest fall through to a wound.
    if (target->CanKillTarget() || yangire || weaponType == WeaponType::Gun) {
        engine::log::info("Killing it");
        KillPlayer(KillType::HeartOut, spot, true, false, fromBehind);
        return;
    }
    // Everyone except ZombieNarei wounds at this point.
    if (killerCharacter(*this) != NPCCharacter::ZombieNarei) {
        engine::log::info("mortalling attack");
        MortalWoundPlayer(spot, false, fromBehind);
        return;
    }
    // Only ZombieNarei gets this far: it grabs from behind, or makes a plain attack from the
    // front.
    if (fromBehind) ZombieNPCGrabBehindAction();
    else AttackingPlayer();
}

// -- the approach ----------------------------------------------------------------------------------

namespace {

void approach(NPCController& npc, NPCAIState state, engine::Vector3 killPos, bool isBack) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get()) {
        // The agent turns the body as it walks, and a stopping distance of zero makes it go right
        // up to the spot, as the paired clips need exact placing.
        agent->setUpdateRotation(true);
        agent->setStoppingDistance(0.0f);
        agent->setEnabled(true);
        // The agent can be released only when it is enabled and on the navigation mesh, so this
        // follows setEnabled and checks both.
        if (agent->enabled() && agent->isOnNavMesh()) agent->setIsStopped(false);
    }
    // Restarts the walking time that stepKillApproach counts, so each approach gets its full
    // second.
    npc.delayBetweenNextInteract = 0.0f;
    NPCDetectionTag* target = npc.currentTarget.get();
    if (target == nullptr) return;
    if (PlayerController* player = target->playerController.get(); target->type == NPCType::Player && player != nullptr) {
        // The player is handled through the camera: turned to face the killer, or away from it for
        // a kill from behind, so that the view fits the side chosen.
        if (CameraMotionController* camera = player->cameraMotionController.get()) {
            if (isBack) camera->RotatePlayerToAwayEnemy(true, &npc.transform());
            else camera->RotatePlayerToFaceEnemy(true, &npc.transform());
        }
    } else if (NPCController* other = target->npcController.get(); target->type == NPCType::NPC && other != nullptr) {
        holdStill(*other, npc, isBack);
    } else if (DarozurController* her = target->darozurController.get(); target->type == NPCType::Rovedov && her != nullptr) {
        holdStill(*her, npc, isBack);
    }
    // Turned to the target before the walk begins; the agent takes over the rotation from there.
    npc.RotateTowardsObject(target->transform().position());
    NPCAI* brain = npc.npcAI.get();
    if (brain == nullptr) return;
    // The old state is saved before it is overwritten; the other way round, both fields would hold
    // the new one.
    brain->prevState = brain->currentState;
    brain->currentState = state;
    npc.PatrolToDestination(killPos);
    const engine::NavMeshAgent* agent = npc.playerAgent.get();
    // The agent's own destination is preferred over killPos, because the place it was really sent
    // to may differ from the one asked for.
    const engine::Vector3 goal = agent != nullptr ? agent->destination() : killPos;
    // When the walk would end more than 3 units from the target, the approach state stays on but
    // the player keeps what they hold. With the target at the origin and a goal 4 units away it
    // returns here; at 2 units it goes on.
    if ((goal - target->transform().position()).magnitude() > 3.0f) {
        brain->prevState = state;
        return;
    }
    // The player's hands are emptied before the paired clip, which starts only once the walk is
    // over.
    if (PlayerController* player = target->playerController.get(); target->type == NPCType::Player && player != nullptr) {
        if (player->hasKeyInHand) player->DropKey(player->currentKeyIdInHand);
        player->DropBook();
    }
}

}  // namespace

void NPCController::KillPlayer(KillType killType, engine::Vector3 killPos, bool, bool, bool isBack) {
    // Stored before the approach begins; MortalWoundPlayer leaves this field alone.
    currentKillType = killType;
    approach(*this, NPCAIState::ExecutePlayer, killPos, isBack);
}

void NPCController::MortalWoundPlayer(engine::Vector3 killPos, bool, bool isBack) {
    approach(*this, NPCAIState::MortalAttack, killPos, isBack);
}

// -- the approach states ---------------------------------------------------------------------------

namespace {

// One line ties a target type and side to two choosers, and stepKillApproach picks between them by
// its mortal flag.
struct ChooserLine {
    NPCType kind;
    bool front;
    void (NPCController::*execute)();
    void (NPCController::*wound)();
};

// Both columns are the same for the player, so a mortal attack on the player plays as an
// execution. Each pair of type and side occurs once, so the loop calls at most one chooser.
constexpr std::array kChoosers{
    ChooserLine{NPCType::Player, true, &NPCController::ExecutePlayerWithGun, &NPCController::ExecutePlayerWithGun},
    ChooserLine{NPCType::Player, false, &NPCController::ExecutePlayerWithGunBack, &NPCController::ExecutePlayerWithGunBack},
    ChooserLine{NPCType::Rovedov, true, &NPCController::ExecuteDarozurWithGun, &NPCController::MortallyWoundDarozur},
    ChooserLine{NPCType::Rovedov, false, &NPCController::ExecuteDarozurWithGunBack, &NPCController::MortallyWoundDarozurBack},
    ChooserLine{NPCType::NPC, true, &NPCController::ExecuteNPCWithGun, &NPCController::MortalWoundNPC},
    ChooserLine{NPCType::NPC, false, &NPCController::ExecuteNPCWithGunBack, &NPCController::MortalWoundNPCBack},
};

/// Both approach states: walk to the spot (giving up the walk after a second), then choose once and keep
/// facing the target.
bool stepKillApproach(NPCController& npc, bool mortal) {
    if (!npc.PathCompleted()) {
        // After more than a second of walking the NPC's own position becomes the destination, so
        // the path counts as completed soon after and the kill starts from where it stands. With a
        // step of 0.02 s that is about fifty calls.
        if (npc.delayBetweenNextInteract > 1.0f) {
            if (engine::NavMeshAgent* agent = npc.playerAgent.get(); agent != nullptr && agent->enabled())
                agent->setDestination(npc.transform().position());
        } else {
            npc.delayBetweenNextInteract += engine::Time::fixedDeltaTime();
        }
        return true;
    }
    NPCDetectionTag* target = npc.currentTarget.get();
    // A target lost on the way leaves the NPC waiting in this state without choosing a clip.
    if (target == nullptr) return true;
    const bool front = targetFaces(npc, *target);
    // This runs on every step, so the flag keeps the chooser from starting a new sequence each
    // time. It has to be false again before the next kill can choose.
    if (!npc.animationStarted) {
        npc.animationStarted = true;
        for (const ChooserLine& line : kChoosers)
            if (line.kind == target->type && line.front == front) (npc.*(mortal ? line.wound : line.execute))();
    }
    // The turn follows the target's forward axis rather than the line between the two bodies, with
    // the sign set by the side. The side is tested anew each step although the clip is chosen
    // once.
    const engine::Vector3 forward = target->transform().forward();
    npc.RotateTowardsObjectForward(front ? forward : -forward);
    return true;
}

}  // namespace

bool NPCController::branchExecutePlayer() { return stepKillApproach(*this, false); }

bool NPCController::branchMortalAttack() { return stepKillApproach(*this, true); }

// -- the clip choosers -----------------------------------------------------------------------------

void NPCController::ExecutePlayerWithGun() {
    engine::log::info("Executes player");
    PlayerController* player = thePlayer();
    if (player != nullptr)
        if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayScreaming();
    // The request comes first, because finalMoveLocation copies the actionPosition it fills in.
    fillRequest(*this, kPlayerFront);
    finalMoveLocation = actionPosition;
    // The player can survive only on Nightmare and with a heart. With a heart on Normal, this line
    // gives false and the next one makes it true.
    isDeadForSure = player == nullptr || !player->hasHeart;
    if (difficulty() != DifficultyChosen::Nightmare) isDeadForSure = true;
    startPairing(*this, NPCAIState::ExecutePlayer, "playCombineAction");
}

void NPCController::ExecutePlayerWithGunBack() {
    PlayerController* player = thePlayer();
    PlayerVoiceBox* voice = player != nullptr ? player->voiceBox.get() : nullptr;
    const NPCCharacter who = killerCharacter(*this);
    // For a character outside the table, the voices and the heart test are skipped and
    // isDeadForSure keeps its value, unless Halloween sets it below.
    if (fillRequest(*this, kPlayerBack)) {
        isDeadForSure = player == nullptr || !player->hasHeart;
        if (who == NPCCharacter::Zazive) SayISwearItWontHurt();
        if (voice != nullptr) {
            if (who == NPCCharacter::UlmiraYangire) voice->PlayScreaming();
            else voice->PlayUhh();
        }
        // Only UlmiraYangire, who plays the frontal clip even from behind, also sets the final
        // location here; the frontal chooser does so for everyone.
        if (who == NPCCharacter::UlmiraYangire) finalMoveLocation = actionPosition;
    }
    // From behind, the heart counts on every difficulty but Halloween, so a player with a heart
    // can survive on Normal here, though not from the front.
    if (difficulty() == DifficultyChosen::Halloween) isDeadForSure = true;
    startPairing(*this, NPCAIState::ExecutePlayer, "playCombineAction");
}

void NPCController::ExecuteDarozurWithGun() {
    fillRequest(*this, kHerFront);
    // She has a sequence of her own, and neither isDeadForSure nor finalMoveLocation is touched as
    // it is for the player.
    startPairing(*this, NPCAIState::ExecutePlayer, "playDarozurCombineAction");
}

void NPCController::ExecuteDarozurWithGunBack() {
    fillRequest(*this, kHerBack);
    // This also gives a position to a killer without a line in the table, such as UlmiraYangire.
    standAtHerBack(*this);
    startPairing(*this, NPCAIState::ExecutePlayer, "playDarozurCombineAction");
}

void NPCController::ExecuteNPCWithGun() {
    fillRequest(*this, kNpcFront);
    // Kills between NPCs run through a third sequence, separate from those for the player and for
    // her.
    startPairing(*this, NPCAIState::ExecutePlayer, "playNPCCombineAction");
}

void NPCController::ExecuteNPCWithGunBack() {
    fillRequest(*this, kNpcBack);
    startPairing(*this, NPCAIState::ExecutePlayer, "playNPCCombineAction");
}

void NPCController::MortallyWoundDarozur() {
    fillRequest(*this, kHerWoundFront);
    // MortalAttack is stored here where the executions store ExecutePlayer; the sequence is the
    // same, so the stored state is what marks this as a wound.
    startPairing(*this, NPCAIState::MortalAttack, "playDarozurCombineAction");
}

void NPCController::MortallyWoundDarozurBack() {
    fillRequest(*this, kHerWoundBack);
    // Same order as in ExecuteDarozurWithGunBack: table first, then her back spot.
    standAtHerBack(*this);
    startPairing(*this, NPCAIState::MortalAttack, "playDarozurCombineAction");
}

void NPCController::MortalWoundNPC() {
    fillRequest(*this, kNpcWoundFront);
    // The wound shares its sequence with ExecuteNPCWithGun and differs in the clips and the stored
    // state.
    startPairing(*this, NPCAIState::MortalAttack, "playNPCCombineAction");
}

void NPCController::MortalWoundNPCBack() {
    // The short wait in this table frees the killer almost at once, unlike the 2 s of
    // MortalWoundNPC.
    fillRequest(*this, kNpcWoundBack);
    startPairing(*this, NPCAIState::MortalAttack, "playNPCCombineAction");
}
