// Drugs, poison, bleeding and blood on the player.
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_settings.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/blood_on_floor.hpp"
#include "game/presentation/blood_trail.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/light_switch.hpp"

namespace {

// Falls back to Normal when no GameData instance exists, so startBleeding can compare the result
// without a null check.
DifficultyChosen difficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

// Without a game manager nothing is shown; without a language manager the hint still goes out,
// with an empty text.
void showHint(int message) {
    ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    if (gm == nullptr) return;
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    gm->ShowHint(language != nullptr ? language->GetMessageAtIndex(message) : std::string());
}

void achievement(int id) {
    if (SteamAchievementManager* hooks = SteamAchievementManager::instance.get()) hooks->SetAchievement(id);
}

// Null when the camera rig or its blink animator is missing, so callers test the result before
// using it.
engine::Animator* eyeBlink(const PlayerController& pc) {
    const CameraMotionController* rig = pc.cameraMotionController.get();
    return rig != nullptr ? rig->eyeBlinkAnim.get() : nullptr;
}

void playSpray(const engine::Ref<engine::ParticleSystem>& spray) {
    engine::ParticleSystem* ps = spray.get();
    if (ps == nullptr) return;
    // Activated before playing, because DisableBloodSpray leaves spray objects switched off.
    ps->gameObject().setActive(true);
    ps->play();
}

/// A floor patch copied from the template at its own place, raised a little, with a random shape.
engine::GameObject* copyPatch(const engine::Ref<engine::GameObject>& templ,
                              const std::vector<std::shared_ptr<engine::Mesh>>& meshes) {
    const engine::GameObject* source = templ.get();
    if (source == nullptr) return nullptr;
    const engine::Transform& at = source->transform();
    // The lift is added to the template's own height: a template at y 0.10 gives a patch at y
    // 0.15.
    engine::GameObject& copy = engine::instantiate(*source, at.position() + engine::Vector3(0.0f, 0.05f, 0.0f),
                                                   at.rotation());
    // An empty list keeps the template's own mesh and avoids indexing into nothing. The index
    // relies on range leaving out its upper bound: with 3 meshes only 0, 1 and 2 are valid.
    if (!meshes.empty())
        if (engine::MeshFilter* filter = copy.getComponent<engine::MeshFilter>())
            filter->setMesh(meshes[static_cast<size_t>(engine::Random::range(0, static_cast<int>(meshes.size())))]);
    // Activated explicitly, so the patch shows even if the template itself is kept inactive.
    copy.setActive(true);
    return &copy;
}

}  // namespace

// -- drugs --

void PlayerController::GetsDrugged() {
    // Only the first dose starts the countdown. A further one while isDrugged is set starts no
    // second sequence but puts the shared timer at 2 seconds, and since the strong dose sets
    // isDrugged too, this also applies while that one runs.
    if (!isDrugged) startSequence("getsDrugged", getsDrugged());
    else timeBeforeSleep = 2.0f;
}

// There is no isDrugged check here, so the strong dose can run beside getsDrugged. Both then
// subtract from the same timeBeforeSleep.
void PlayerController::GetsSuperDrugged() { startSequence("getsSuperDrugged", getsSuperDrugged()); }

// Returns true only if the voice line was actually started. It is refused while she is already
// speaking or her current target is out of view, so callers repeat the call on later steps until
// it succeeds.
bool PlayerController::herLineSaid(int line) {
    DarozurController* her = darozurController.get();
    if (her == nullptr) return false;
    DarozurFacialControl* face = her->facial.get();
    if (face == nullptr || face->IsPlaying() || !her->IsInViewRange(her->currentTarget)) return false;
    face->PlayVoiceNumber(line);
    return true;
}

// Ordinary dose: a 60 second countdown in physics steps. Dizziness comes below 50, about 10
// seconds in, sleepiness below 20, about 40 seconds in, and sleep once the timer drops under zero.
// Time spent unable to do normal actions is not counted.
engine::Sequence PlayerController::getsDrugged() {
    // Remembers how many drugged sleeps had happened when this dose was taken; fallAsleepFromDose
    // compares it with the current count.
    const int doseSleeps = sleepsFromDrugs_;
    isFeelingSleepy = false;
    isDruggedFeeling = false;
    if (engine::Animator* eyes = eyeBlink(*this)) eyes->setBool("sleepy", false);
    isDrugged = true;
    timeBeforeSleep = 60.0f;
    bool lineSaid = false;
    while (timeBeforeSleep >= 0.0f) {
        if (!CanDoNormalActions()) {
            // The paused branch must still wait a step before looping, otherwise the loop would
            // spin without ever giving the frame back.
            co_await engine::physicsStep();
            continue;
        }
        timeBeforeSleep -= engine::Time::fixedDeltaTime();
        co_await engine::physicsStep();
        doseStages(50.0f);
        if (timeBeforeSleep < 20.0f && !lineSaid) lineSaid = herLineSaid(18);
    }
    isDruggedFeeling = false;
    fallAsleepFromDose(doseSleeps);
}

// Shared by both doses, which pass their own dizziness threshold. The two flags make each stage
// fire once per dose. The order of stages depends on the threshold: with 50 dizziness comes before
// sleepiness, while the strong dose passes 10 and so turns sleepy at 20 first and dizzy
// afterwards.
void PlayerController::doseStages(float dizzyBelow) {
    if (timeBeforeSleep < dizzyBelow && !isDruggedFeeling) {
        isDruggedFeeling = true;
        if (engine::Animator* eyes = eyeBlink(*this)) eyes->setTrigger("dizzy");
        showHint(11);
    }
    if (timeBeforeSleep < 20.0f && !isFeelingSleepy) {
        isFeelingSleepy = true;
        if (engine::Animator* eyes = eyeBlink(*this)) eyes->setBool("sleepy", true);
        showHint(12);
    }
}

engine::Sequence PlayerController::getsSuperDrugged() {
    const int doseSleeps = sleepsFromDrugs_;
    // If her object is inactive she is brought in at the start of the dose; an active one is left
    // where it is.
    if (DarozurController* her = darozurController.get(); her != nullptr && !her->gameObject().activeSelf())
        her->SpawnOutSideRoomAndLockThePlayer();
    // Overwrites whatever an ordinary dose had left on the shared timer. From 30, sleepiness
    // starts after about 10 seconds and dizziness after about 20.
    timeBeforeSleep = 30.0f;
    isDrugged = true;
    // Falls, actions and stuns do not pause the strong dose.
    while (timeBeforeSleep >= 0.0f) {
        timeBeforeSleep -= engine::Time::fixedDeltaTime();
        doseStages(10.0f);
        co_await engine::physicsStep();
    }
    isFeelingSleepy = false;
    isDruggedFeeling = false;
    fallAsleepFromDose(doseSleeps);
}

void PlayerController::fallAsleepFromDose(int doseSleeps) {
    // Doses taken before the player last fell asleep were spent on that sleep: a second dose running
    // beside the first must not put the player to sleep (and end the level) a second time.
    if (doseSleeps != sleepsFromDrugs_ || druggedToSleep) {
        engine::log::info("PlayerController: this dose was spent on the sleep already under way");
        return;
    }
    // Read before the call below, so the count depends on the state in which the player went to
    // sleep, not on what that call changes.
    const bool wasAlive = !IsDead();
    DropKeyAndGoToSleep();
    if (wasAlive) ++sleepsFromDrugs_;
    achievement(10);
}

// -- poison --

void PlayerController::GetsPoisoned() {
    // Further poisonings while one is running multiply the damage per tick instead of starting
    // another loop: 1, then 5, then 25.
    if (startedPoisonTicked) {
        poisonStack *= 5.0f;
        return;
    }
    poisonStack = 1.0f;
    startedPoisonTicked = true;
    startSequence("getsPoisoned", getsPoisoned());
}

// Slow poison: ten quiet seconds, then one tick of poisonStack damage per second until health runs
// out or isPoisoned is cleared. Without a health manager GetHealth gives 0, so the loop never
// starts.
engine::Sequence PlayerController::getsPoisoned() {
    // isPoisoned is still false during this wait, but startedPoisonTicked is already set, so
    // another poisoning in this time only raises the stack.
    co_await engine::seconds(10.0f);
    isPoisoned = true;
    showHint(10);
    achievement(9);
    bool lineSaid = false;
    while (GetHealth() > 0.0f && isPoisoned) {
        // While the player sleeps, is stunned, is in an action or has fallen, seconds pass without
        // damage. The poison is only suspended, not shortened.
        if (!druggedToSleep && !isStunned && !inAction && !fellDown) {
            if (!lineSaid) lineSaid = herLineSaid(19);
            co_await engine::seconds(1.0f);
            if (HealthManager* health = hm.get()) health->ApplyBleedDamage(poisonStack);
        } else {
            co_await engine::seconds(1.0f);
        }
    }
}

void PlayerController::GetsQuickPoisoned() {
    // Stopping first makes a repeated call restart the sequence instead of leaving two loops
    // draining health together.
    stopSequence("getsQuickPoisoned");
    startSequence("getsQuickPoisoned", getsQuickPoisoned());
}

// Quick poison has no delay and a fixed 1 damage per second, independent of poisonStack. Only
// drugged sleep suspends it; stuns, falls and actions do not.
engine::Sequence PlayerController::getsQuickPoisoned() {
    if (DarozurController* her = darozurController.get()) {
        const DarozurMoodController* mood = her->mood.get();
        const DarozurAI* brain = her->aI.get();
        // If she is passive and standing in conversation, the talk is broken off: her state goes
        // back to Idle before her object is switched off, so she does not come back still in
        // TalkInPlace.
        if (mood != nullptr && mood->passiveNarei && brain != nullptr && brain->currentState == AIState::TalkInPlace) {
            if (SoundManager* sound = SoundManager::instance.get()) sound->ForceEnemyKnows();
            her->aI->currentState = AIState::Idle;
            her->gameObject().setActive(false);
        }
    }
    isPoisoned = true;
    showHint(10);
    while (GetHealth() > 0.0f && isPoisoned) {
        if (druggedToSleep) {
            co_await engine::seconds(1.0f);
            continue;
        }
        const float health = GetHealth();
        DarozurController* her = darozurController.get();
        // She appears only when the player is below 90 health, outside any room and not cornered
        // for 2 seconds or more, and only if she is not already active.
        if (health < 90.0f && currentRoom.get() == nullptr && her != nullptr && !her->gameObject().activeSelf() &&
            timeFoundCornered < 2.0f)
            her->SpawnBehindPlayerAsPassive();
        // Coughs fall on exact multiples of ten below 100: 90, 80 and 70 pass, 89 and 85.5 do not.
        // Losing 1 per second from 100, that is one cough every ten seconds.
        if (health < 100.0f && std::fmod(health, 10.0f) == 0.0f)
            if (SoundManager* sound = SoundManager::instance.get()) sound->PlayRandomCoughSound();
        co_await engine::seconds(1.0f);
        if (HealthManager* hmp = hm.get()) hmp->ApplyBleedDamage(1.0f);
        // Checked right after the damage, because the loop condition ends the sequence before
        // another pass could notice the death.
        if (GetHealth() <= 0.0f) achievement(14);
    }
}

void PlayerController::GetsCured() {
    if (isDrugged) {
        // This countdown does not look at isDrugged, so clearing the flag alone would still end in
        // sleep; the sequence has to be stopped by name.
        stopSequence("getsDrugged");
        isFeelingSleepy = false;
        isDruggedFeeling = false;
        isDrugged = false;
        if (engine::Animator* eyes = eyeBlink(*this)) eyes->setBool("sleepy", false);
    }
    // Both poison loops test isPoisoned and end themselves at their next check. Clearing
    // startedPoisonTicked lets the next poisoning begin again at a stack of 1.
    if (isPoisoned) {
        startedPoisonTicked = false;
        isPoisoned = false;
    }
    if (isBleeding) {
        isBleeding = false;
        bleedingStack = 0;
        // A zero timer makes the startBleeding loop finish by itself, so its closing steps,
        // including FeetShardsToggle, still run.
        bleedingTimer = 0.0f;
    }
}

// -- bleeding --

void PlayerController::StartBleeding() {
    // The first wound starts the sequence. Later ones add a stack, up to 5, and set the timer to
    // 20 seconds whatever it held.
    if (!isBleeding) {
        startSequence("startBleeding", startBleeding());
        return;
    }
    bleedingStack = std::min(bleedingStack + 1, 5);
    bleedingTimer = 20.0f;
}

engine::Sequence PlayerController::startBleeding() {
    if (NPCDetectionTag* own = npcDetect.get())
        if (BloodTrail* trail = own->bloodTrail.get()) trail->DestroyAllBloodAndResetTrail();
    timeBeforeNextBleed = 2.0f;
    isBleeding = true;
    const DarozurController* her = darozurController.get();
    // Bleeding lasts 40 seconds when her chaseSpeed is above 5 and the difficulty is not
    // Halloween, otherwise 20. On Normal a speed of 6 gives 40 and a speed of exactly 5 gives 20,
    // as does a missing controller.
    bleedingTimer = difficulty() != DifficultyChosen::Halloween && her != nullptr && her->chaseSpeed > 5.0f ? 40.0f : 20.0f;
    bleedingStack = 1;
    while (bleedingTimer > 0.0f) {
        bleedingTimer -= engine::Time::fixedDeltaTime();
        co_await engine::physicsStep();
    }
    FeetShardsToggle(false);
    bleedingStack = 0;
    isBleeding = false;
}

// Ends the sequence itself, so the FeetShardsToggle call after its loop does not run. GetsCured
// and the healing methods only zero the timer and let that call happen.
void PlayerController::StopBleeding() {
    stopSequence("startBleeding");
    bleedingStack = 0;
    bleedingTimer = 0.0f;
    isBleeding = false;
}

// -- health entry points --

void PlayerController::RestoreHealth(float health) {
    // Any heal closes the wound, whatever its size, before the health is applied.
    if (isBleeding) {
        isBleeding = false;
        bleedingStack = 0;
        bleedingTimer = 0.0f;
    }
    if (HealthManager* hmp = hm.get()) hmp->ApplyHeal(health);
}

void PlayerController::RestoreSuperHealth(float health) {
    if (isBleeding) {
        isBleeding = false;
        bleedingStack = 0;
        bleedingTimer = 0.0f;
    }
    if (HealthManager* hmp = hm.get()) hmp->ApplySuperHeal(health);
}

void PlayerController::ApplyDamage(float damage, bool isSerious) {
    if (HealthManager* hmp = hm.get()) hmp->ApplyDamage(damage, isSerious);
}

// Takes the same ApplyBleedDamage route as the poison ticks, not the ApplyDamage route used for
// hits.
void PlayerController::ApplyTickDamage(float dmg) {
    if (HealthManager* hmp = hm.get()) hmp->ApplyBleedDamage(dmg);
}

// A missing health manager reads as 0 health, which also ends the poison loops.
float PlayerController::GetHealth() {
    const HealthManager* hmp = hm.get();
    return hmp != nullptr ? hmp->Health : 0.0f;
}

// Sets only the flag; Health keeps its value, so GetHealth may still be above zero afterwards.
void PlayerController::SetDead() {
    if (HealthManager* hmp = hm.get()) hmp->isDead = true;
}

bool PlayerController::GotHurtOnce() {
    const HealthManager* hmp = hm.get();
    return hmp != nullptr && hmp->gotHurtOnce;
}

void PlayerController::PlayRandomScream() {
    if (HealthManager* hmp = hm.get()) hmp->PlayRandomScream();
}

// -- low vision --

void PlayerController::StartLowVisionChange() { startSequence("lowVisionChange", lowVisionChange()); }

// Waits until the room she is dragging the player to is dark, marks the player trapped, then
// watches each physics step for the moment the player is back in light or outside any room.
engine::Sequence PlayerController::lowVisionChange() {
    // Every missing link, from room to switch, counts as light off, so a room without a switch is
    // treated as dark.
    auto lightOn = [](const AIRoom* room) {
        const AIInteractibleObject* spot = room != nullptr ? room->lightSwitch.get() : nullptr;
        const LightSwitch* sw = spot != nullptr ? spot->lightSwitch.get() : nullptr;
        return sw != nullptr && sw->isOn;
    };
    // Looked up again at each step, so the wait also ends when she or her dragging room is gone.
    auto draggingRoom = [this]() -> AIRoom* {
        const DarozurController* her = darozurController.get();
        return her != nullptr ? her->draggingRoom.get() : nullptr;
    };
    while (draggingRoom() != nullptr && lightOn(draggingRoom())) co_await engine::physicsStep();
    isTrapped = true;
    while (true) {
        // Runs only while the fog ends at exactly 5. This exit leaves isTrapped as it is; only the
        // one below clears it.
        if (engine::RenderSettings::fogEndDistance() != 5.0f) co_return;
        co_await engine::physicsStep();
        const AIRoom* room = currentRoom.get();
        if (room == nullptr || lightOn(room)) {
            isTrapped = false;
            co_await engine::nextFrame();
            co_return;
        }
    }
}

// -- blood --

void PlayerController::SpawnBlood() {
    engine::GameObject* patch = copyPatch(bloodPatches, smallBloodMesh);
    if (patch == nullptr) return;
    NPCDetectionTag* own = npcDetect.get();
    BloodTrail* trail = own != nullptr ? own->bloodTrail.get() : nullptr;
    // Small patches are handed to the trail, which startBleeding resets when a new bleeding
    // begins.
    if (trail != nullptr) trail->AddBloodTrailToList(patch->getComponent<BloodOnFloor>());
}

// Big patches are not handed to the trail, so the result of copyPatch is dropped.
void PlayerController::SpawnBigBlood() { copyPatch(bloodPatches, bigBloodMesh); }

void PlayerController::SpawnBloodPool() {
    const engine::GameObject* pool = bloodPool.get();
    const engine::GameObject* front = frontSpot.get();
    if (pool == nullptr || front == nullptr) return;
    const engine::Vector3 at = front->transform().position();
    // Pools lie on the ground floor or on the upper one.
    const float y = at.y > 3.0f ? 4.105f : 0.105f;
    // Keeps only the newest pool. An earlier one stays in the scene, but MoveBloodPoolToCenter can
    // no longer reach it.
    spawnedBloodPool = &engine::instantiate(*pool, {at.x, y, at.z}, pool->transform().rotation());
}

// Needs an earlier SpawnBloodPool, and does nothing without one. The pool goes to where the front
// spot is now, 0.005 lower than at spawning.
void PlayerController::MoveBloodPoolToCenter() {
    engine::GameObject* pool = spawnedBloodPool.get();
    const engine::GameObject* front = frontSpot.get();
    if (pool == nullptr || front == nullptr) return;
    const engine::Vector3 at = front->transform().position();
    pool->transform().setPosition({at.x, at.y > 3.0f ? 4.1f : 0.1f, at.z});
}

void PlayerController::PlayBloodSpray(bool normalSpray) { playSpray(normalSpray ? bloodSpray : bloodSpray2); }

void PlayerController::PlayBloodChestSpray() { playSpray(bloodSprayChest); }

void PlayerController::PlayBackStabSpray() { playSpray(bloodSpray3); }

void PlayerController::PlayNeckBackStabSpray() { playSpray(bloodSpray4); }

void PlayerController::PlayScissorStabSpray() {
    SwitchToBloodHoldCloth();
    playSpray(bloodSpray5);
}

void PlayerController::SwitchToBloodHoldCloth() {
    if (engine::SkinnedMeshRenderer* shirt = clothRender.get()) shirt->setMaterials({bloodHoldMaterial});
}

// Covers bloodSpray to bloodSpray4; the chest spray and bloodSpray5 are left alone. playSpray
// switches an object on again when it is next needed.
void PlayerController::DisableBloodSpray() {
    for (const auto* spray : {&bloodSpray, &bloodSpray2, &bloodSpray3, &bloodSpray4})
        if (engine::ParticleSystem* ps = spray->get()) ps->gameObject().setActive(false);
}

void PlayerController::NeckStabEyeBlink() {
    if (engine::Animator* eyes = eyeBlink(*this)) eyes->setTrigger("NeckStabbed");
}

void PlayerController::SpawnBloodFx() {
    const engine::GameObject* fx = bloodFx.get();
    if (fx == nullptr) return;
    // Takes the template's position but not its rotation: the copy starts unrotated.
    engine::instantiate(*fx, fx->transform().position(), engine::Quaternion::identity()).setActive(true);
}

void PlayerController::describeConditions(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    t.field("druggedToSleep", &P::druggedToSleep);
    t.field("startedPoisonTicked", &P::startedPoisonTicked);
    t.field("poisonStack", &P::poisonStack);
    t.field("isTrapped", &P::isTrapped);
    t.field("spawnedBloodPool", &P::spawnedBloodPool);
    t.field("bloodSpray", &P::bloodSpray);
    t.field("bloodSpray2", &P::bloodSpray2);
    t.field("bloodSpray3", &P::bloodSpray3);
    t.field("bloodSpray4", &P::bloodSpray4);
    t.field("bloodSpray5", &P::bloodSpray5);
    t.field("bloodSprayChest", &P::bloodSprayChest);
    t.field("clothRender", &P::clothRender);
    t.field("bloodFx", &P::bloodFx);
    t.field("smallBloodMesh", &P::smallBloodMesh);
    t.field("bigBloodMesh", &P::bigBloodMesh);
    t.method("GetsDrugged", &P::GetsDrugged);
    t.method("GetsSuperDrugged", &P::GetsSuperDrugged);
    t.method("GetsPoisoned", &P::GetsPoisoned);
    t.method("GetsQuickPoisoned", &P::GetsQuickPoisoned);
    t.method("GetsCured", &P::GetsCured);
    t.method("StartBleeding", &P::StartBleeding);
    t.method("StopBleeding", &P::StopBleeding);
    t.method("RestoreHealth", &P::RestoreHealth);
    t.method("RestoreSuperHealth", &P::RestoreSuperHealth);
    t.method("ApplyTickDamage", &P::ApplyTickDamage);
    t.method("GetHealth", &P::GetHealth);
    t.method("checkHealth", &P::checkHealth);
    t.method("SetDead", &P::SetDead);
    t.method("GotHurtOnce", &P::GotHurtOnce);
    t.method("PlayRandomScream", &P::PlayRandomScream);
    t.method("StartLowVisionChange", &P::StartLowVisionChange);
    t.method("ToggleLowVision", &P::ToggleLowVision);
    t.method("SpawnBigBlood", &P::SpawnBigBlood);
    t.method("SpawnBloodPool", &P::SpawnBloodPool);
    t.method("MoveBloodPoolToCenter", &P::MoveBloodPoolToCenter);
    t.method("PlayBloodSpray", &P::PlayBloodSpray);
    t.method("PlayBloodChestSpray", &P::PlayBloodChestSpray);
    t.method("PlayBackStabSpray", &P::PlayBackStabSpray);
    t.method("PlayNeckBackStabSpray", &P::PlayNeckBackStabSpray);
    t.method("PlayScissorStabSpray", &P::PlayScissorStabSpray);
    t.method("SwitchToBloodHoldCloth", &P::SwitchToBloodHoldCloth);
    t.method("DisableBloodSpray", &P::DisableBloodSpray);
    t.method("NeckStabEyeBlink", &P::NeckStabEyeBlink);
    t.method("SpawnBloodFx", &P::SpawnBloodFx);
    // These names are the same strings that startSequence and stopSequence are given above, so a
    // rename has to change both places.
    t.sequence("getsDrugged", &P::getsDrugged);
    t.sequence("getsSuperDrugged", &P::getsSuperDrugged);
    t.sequence("getsPoisoned", &P::getsPoisoned);
    t.sequence("getsQuickPoisoned", &P::getsQuickPoisoned);
    t.sequence("startBleeding", &P::startBleeding);
    t.sequence("lowVisionChange", &P::lowVisionChange);
}
