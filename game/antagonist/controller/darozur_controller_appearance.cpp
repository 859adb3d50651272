// Her appearance: glass in her arm and feet, the standing action that checks or pulls it, blood, her
// textures, the nightmare body's fades, and the glass and lamps she breaks or makes flicker.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/darozur_sounds.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/light_flicker.hpp"

using namespace darozur;

namespace {

// Shared step length for the standing action's countdown and the fades. Both add up fixed steps,
// so their timing holds only when the code using it runs once per physics step.
float appearanceStep() { return engine::Time::fixedDeltaTime(); }

/// The render layer of the nightmare body while it is truly hidden.
constexpr int kTrueHiddenLayer = 24;

// Switches every live shard one way or the other, so a call sets the whole display and needs no
// earlier state. A count above the list size is harmless. An empty reference still uses up its
// index: with slot 0 empty and a count of 2, only slot 1 shows.
void showShards(const std::vector<engine::Ref<engine::GameObject>>& shards, std::size_t count) {
    for (std::size_t i = 0; i < shards.size(); ++i)
        if (engine::GameObject* shard = shards[i].get()) shard->setActive(i < count);
}

void showAll(const std::vector<engine::Ref<engine::GameObject>>& shards) { showShards(shards, shards.size()); }

/// Every arm drip on at a rate drawn per drip from [low, high] per second, or all off.
void setDrips(DarozurController& her, bool on, float low = 0.0f, float high = 0.0f) {
    for (const auto& ref : her.ArmDrips) {
        engine::ParticleSystem* drips = ref.get();
        if (drips == nullptr) continue;
        drips->gameObject().setActive(on);
        // The rate is touched only when turning on; switching off leaves the last one in place. At
        // 0.3 to 0.7 per second a drip falls roughly every 1.4 to 3.3 seconds.
        if (on) drips->emission.rateOverTime = engine::Random::range(low, high);
    }
}

// Redraws the arm from armGlassStack alone, so it has to run after each change of that count. One
// stack gives two shards and slow drips, two stacks give every shard and faster drips, and zero
// clears both.
void showArmGlass(DarozurController& her) {
    if (her.armGlassStack >= 2) {
        setDrips(her, true, 0.3f, 0.7f);
        showAll(her.glassShardsArms);
    } else if (her.armGlassStack == 1) {
        setDrips(her, true, 0.1f, 0.4f);
        showShards(her.glassShardsArms, 2);
    } else {
        setDrips(her, false);
        showShards(her.glassShardsArms, 0);
    }
}

// The feet's counterpart to the arm display: stacks 1, 2 and 3 show 2, 4 and all shards. There are
// no drips here.
void showFeetGlass(DarozurController& her) {
    if (her.feetGlassStack >= 3) showAll(her.glassShardsFeets);
    else if (her.feetGlassStack == 2) showShards(her.glassShardsFeets, 4);
    else if (her.feetGlassStack == 1) showShards(her.glassShardsFeets, 2);
    else showShards(her.glassShardsFeets, 0);
}

/// Pulls one stack from a limb; emptying it costs her 5. A limb without glass has nothing to pull.
bool pullStack(DarozurController& her, int& stack) {
    if (stack <= 0) return false;
    stack -= 1;
    if (stack <= 0) {
        her.darozurDamage += 5.0f;
        her.damageDealthSoFar += 5.0f;
    }
    return true;
}

void setCanSee(DarozurController& her, bool on) {
    if (NPCDetectionTag* tag = her.myDetectionTag.get()) tag->canSee = on;
}

DarozurSounds* soundsOf(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    return face != nullptr ? face->sounds.get() : nullptr;
}

/// A live copy of a scene template at a point (world space).
engine::GameObject* spawnCopy(const engine::Ref<engine::GameObject>& original, const engine::Vector3& position,
                              const engine::Quaternion& rotation) {
    const engine::GameObject* source = original.get();
    if (source == nullptr) return nullptr;
    engine::GameObject& copy = engine::instantiate(*source, position, rotation);
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    copy.setActive(true);
    return &copy;
}

/// The objects tagged "NightmareObject" that her sweep above her finds, in order.
std::vector<engine::Ref<engine::GameObject>> nightmareObjectsAround(DarozurController& her) {
    std::vector<engine::Ref<engine::GameObject>> found;
    DarozurAI* mind = her.aI.get();
    if (mind == nullptr) return found;
    for (const engine::RaycastHit& hit : mind->GetAllInteractableObjectsAround()) {
        engine::GameObject* object = hit.gameObject();
        if (object != nullptr && object->compareTag("NightmareObject")) found.emplace_back(object);
    }
    return found;
}

}  // namespace

// ---- glass wounds ----

void DarozurController::HurtSelfWithGlassShardOnArm() {
    // Leaves before anything changes, so the trigger counter keeps its value too. The leg version
    // has no such exit.
    if (yangirebunny) return;
    armGlassTriggered = 0;
    // Capped at 2: a further hit leaves the stack as it is, though the trigger counter has still
    // been reset.
    armGlassStack = std::min(armGlassStack + 1, 2);
    showArmGlass(*this);
}

void DarozurController::HurtSelfWithGlassShardOnLeg() {
    const DarozurMoodController* feelings = mood.get();
    // Without a mood controller the choice falls to "Pain2"; "Pain1" needs both a controller and
    // the Rovedov state.
    setTrigger(*this, feelings != nullptr && feelings->nareiState == NareiState::Rovedov ? "Pain1" : "Pain2");
    feetGlassTriggered = 0;
    feetGlassStack = std::min(feetGlassStack + 1, 3);
    showFeetGlass(*this);
}

void DarozurController::RemoveGlassFromArm() {
    if (pullStack(*this, armGlassStack)) showArmGlass(*this);
}

void DarozurController::RemoveGlassInFeet() {
    if (pullStack(*this, feetGlassStack)) showFeetGlass(*this);
}

// Drops each wounded limb to one stack first and then pulls that one, so the usual path does the
// damage and the redraw. The cost is 5 per limb, not per stack: feet at 3 and arm at 2 cost 10
// together, and a limb without glass costs nothing.
void DarozurController::RemoveAllGlass() {
    if (feetGlassStack > 0) {
        feetGlassStack = 1;
        RemoveGlassInFeet();
    }
    if (armGlassStack > 0) {
        armGlassStack = 1;
        RemoveGlassFromArm();
    }
}

// ---- the standing action ----

void DarozurController::StandingAction(StandingActionType actionType) {
    // Must be false on entry, because branchStandingAction reads it to tell its opening call from
    // the later ones.
    isInteracting = false;
    timeBeforeNextStandingAction = 30.0f;
    if (DarozurAI* mind = aI.get()) {
        mind->currentStandingActionType = actionType;
        // Saved before setState below replaces the current state; branchStandingAction puts this
        // value back when the action ends.
        mind->prevState = mind->currentState;
    }
    setState(*this, AIState::StandingAction);
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
    if (const NPCDetectionTag* target = currentTarget.get()) RotateTowardsObject(target->transform().position());
    dontLookForced = true;
}

// Runs one action over many calls. The opening call halts her, fires the animation and sets a
// countdown; later calls count it down, and the one that reaches zero applies the effect and
// restores the earlier state. Each path returns false. With no mind the action is treated as
// CheckingGlass.
bool DarozurController::branchStandingAction() {
    DarozurAI* mind = aI.get();
    const StandingActionType type = mind != nullptr ? mind->currentStandingActionType : StandingActionType::CheckingGlass;
    engine::NavMeshAgent* agent = playerAgent.get();
    if (!isInteracting) {
        isInteracting = true;
        if (agent != nullptr && agent->enabled()) agent->setIsStopped(true);
        // doorOpenCoolDown doubles as the action's timer. The 4 seconds hold for the glass
        // actions; ThrowBook replaces them with 1.2 below. At a 0.02 second step that is about 200
        // and 60 calls.
        doorOpenCoolDown = 4.0f;
        switch (type) {
        case StandingActionType::CheckingGlass: setTrigger(*this, "CheckGlass"); break;
        case StandingActionType::RemoveGlassFeet:
        case StandingActionType::RemoveGlassFeetFake: setTrigger(*this, "RemoveGlassFeet"); break;
        case StandingActionType::RemoveGlassArm:
        case StandingActionType::RemoveGlassArmFake: setTrigger(*this, "RemoveGlassArm"); break;
        case StandingActionType::ThrowBook:
            ThrowBook();
            doorOpenCoolDown = 1.2f;
            break;
        }
        return false;
    }
    doorOpenCoolDown = std::max(0.0f, doorOpenCoolDown - appearanceStep());
    if (doorOpenCoolDown > 0.0f) return false;
    switch (type) {
    // Cancels the 30 second wait that StandingAction set, so a check does not delay the next
    // action.
    case StandingActionType::CheckingGlass: timeBeforeNextStandingAction = 0.0f; break;
    // The stack drops only now, at the end of the animation, so an action cut short before this
    // point leaves the glass in place.
    case StandingActionType::RemoveGlassFeet: RemoveGlassInFeet(); break;
    case StandingActionType::RemoveGlassArm: RemoveGlassFromArm(); break;
    case StandingActionType::ThrowBook:
        if (DarozurMoodController* feelings = mood.get()) feelings->IncreaseAngerNumber();
        break;
    case StandingActionType::RemoveGlassArmFake:
    case StandingActionType::RemoveGlassFeetFake:
        // The fake pulls play the same animation as the real ones but leave the stacks alone; she
        // fades out instead, unless she is already invisible.
        if (!turnedInvisible) DisapearHerSelf();
        break;
    }
    // The action began with the flag off; the state she returns to finds it as she left it.
    isInteracting = false;
    if (agent != nullptr && agent->enabled()) agent->setIsStopped(false);
    dontLookForced = false;
    if (mind != nullptr) {
        mind->stateBeforeDialogue = AIState::Idle;
        // Written straight to the mind rather than through setState, using the state saved when
        // the action started.
        mind->currentState = mind->prevState;
    }
    return false;
}

// ---- blood ----

void DarozurController::SpawnBlood() {
    if (bloodDecals.empty()) {
        logMissingOnce("bloodDecals");
        return;
    }
    const engine::Ref<engine::GameObject>& decal =
        bloodDecals[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(bloodDecals.size())))];
    if (const engine::GameObject* source = decal.get())
        spawnCopy(decal, source->transform().position() + engine::Vector3(0.0f, 0.05f, 0.0f), source->transform().rotation());
}

namespace {

// Leaves a print only while her feet hold glass, or when she is in nightmare form with
// canPaintFeetBlood set. Foot 0 is the right one and 1 the left, so feetDecals must keep that
// order.
void paintFootprint(DarozurController& her, std::size_t foot) {
    if (her.feetGlassStack <= 0 && !(her.nightmare && her.canPaintFeetBlood)) return;
    const engine::Ref<engine::GameObject> decal = at(her.feetDecals, foot, "feetDecals");
    const engine::GameObject* source = decal.get();
    if (source == nullptr) return;
    engine::GameObject* print = spawnCopy(decal, source->transform().position(), source->transform().rotation());
    // No null check is needed: spawnCopy returns null only for a missing template, and that was
    // ruled out just above. The multiplier scales the copy's own size, so the template keeps its
    // size and prints do not grow from one to the next.
    engine::Transform& t = print->transform();
    t.setLocalScale(t.localScale() * her.feetdecalscalemultiplier);
}

// Position comes from the spawn point but rotation from the pool template. If both are missing,
// only bloodPoolObj is logged. spawnedBloodPool tracks the latest pool alone; an earlier one is
// neither destroyed nor remembered here.
void spawnPool(DarozurController& her, const engine::Ref<engine::Transform>& point, const char* what) {
    const engine::GameObject* source = her.bloodPoolObj.get();
    const engine::Transform* at = point.get();
    if (source == nullptr || at == nullptr) {
        logMissingOnce(source == nullptr ? std::string("bloodPoolObj") : std::string(what));
        return;
    }
    her.spawnedBloodPool = spawnCopy(her.bloodPoolObj, at->position(), source->transform().rotation());
}

}  // namespace

void DarozurController::PaintBloodyFeetDecalRight() { paintFootprint(*this, 0); }

void DarozurController::PaintBloodyFeetDecalLeft() { paintFootprint(*this, 1); }

void DarozurController::SpawnBloodFx() {
    if (const engine::GameObject* source = bloodFx.get())
        spawnCopy(bloodFx, source->transform().position(), engine::Quaternion::identity());
}

void DarozurController::SpawnBloodPoolBody() { spawnPool(*this, bloodPoolSpawnPoint, "bloodPoolSpawnPoint"); }

void DarozurController::SpawnBloodPoolHead() { spawnPool(*this, bloodPoolSpawnPoint2, "bloodPoolSpawnPoint2"); }

// Plays the sound only; the pools come from the separate spawn methods.
void DarozurController::DropDownOnBlood() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayGotNeckStabbed();
}

// ---- textures ----

void DarozurController::CleanNarei() {
    if (engine::Material* body = bodyMat.get()) body->setMainTexture(cleanBodyTex);
    if (engine::Material* cloth = clothMat.get()) cloth->setMainTexture(cleanClothTex);
}

void DarozurController::SetNormalTexture() {
    if (engine::Material* body = bodyMat.get()) body->setMainTexture(normalBodyTex);
    if (engine::Material* cloth = clothMat.get()) cloth->setMainTexture(normalClothTex);
}

// ---- the nightmare body's fades ----

void DarozurController::setNightmareLayer(int layer) {
    for (const auto& ref : nightmareBody)
        if (engine::GameObject* part = ref.get()) part->setLayer(layer);
}

// Writes the "_Opacity" shader property, so a material takes part in the fades only if its shader
// reads that name.
void DarozurController::setOpacity(float opacity) {
    for (const auto& material : nightmareMats)
        if (material) material->setFloat("_Opacity", opacity);
}

// Stops both hide fades first, so that two sequences never write opacity against each other. The
// flag flips at the start of a fade, not its end, so a second call during a running show does not
// restart it, while a call during a hide reverses it.
void DarozurController::ShowsHerSelf() {
    stopSequence("disapearTrueHerSelf");
    stopSequence("disapearHerSelf");
    if (turnedInvisible) startSequence(std::string_view("showHerSelf"));
}

void DarozurController::TrueShowsHerSelf() {
    stopSequence("disapearTrueHerSelf");
    stopSequence("disapearHerSelf");
    if (turnedInvisible) startSequence(std::string_view("trueshowHerSelf"));
}

void DarozurController::DisapearHerSelf() {
    stopSequence("showHerSelf");
    stopSequence("trueshowHerSelf");
    if (!turnedInvisible) startSequence(std::string_view("disapearHerSelf"));
}

// Works only from the visible state. If she is already hidden by the ordinary fade, this does not
// move her on to the hidden layer.
void DarozurController::DisapearTrueHerSelf() {
    stopSequence("showHerSelf");
    stopSequence("trueshowHerSelf");
    if (!turnedInvisible) startSequence(std::string_view("disapearTrueHerSelf"));
}

namespace {

void beginShow(DarozurController& her) {
    her.timeAfterApear = 0.0f;
    her.turnedInvisible = false;
    if (DarozurSounds* sounds = soundsOf(her)) sounds->PlayApearSound();
    // The first part stands for the whole body, which works because setNightmareLayer moves every
    // part together.
    const engine::GameObject* first = her.nightmareBody.empty() ? nullptr : her.nightmareBody.front().get();
    if (first != nullptr && first->layer() == kTrueHiddenLayer) {
        // A true hide leaves opacity at 1 on the hidden layer. It has to drop to 0 before the
        // layer returns to 0, or the body would show at full strength before the fade begins.
        her.setOpacity(0.0f);
        her.setNightmareLayer(0);
    }
    // While she rides on the back her capsule stays as it is; in other states it is solid from the
    // first moment of the fade.
    if (state(her) != AIState::RideOnTheBack) her.setBodyCapsuleEnabled(true);
}

// Collision and the nightmare eyes go off at once, while the body is still fading. Her detection
// tag's canSee changes only in finishFade, so a hide that is stopped midway leaves it on.
void beginHide(DarozurController& her) {
    her.timeAfterApear = 0.0f;
    her.turnedInvisible = true;
    if (DarozurSounds* sounds = soundsOf(her)) sounds->PlayDisapearSound();
    her.setBodyCapsuleEnabled(false);
    if (DarozurAI* mind = her.aI.get()) mind->SwitchNightmareEyes(false);
}

}  // namespace

void DarozurController::finishFade(bool shown, bool trueHide) {
    if (shown) {
        turnedInvisible = false;
        setNightmareLayer(0);
        // The state is read again because it may have changed while the fade was running.
        if (state(*this) != AIState::RideOnTheBack) setBodyCapsuleEnabled(true);
        setOpacity(1.0f);
        setCanSee(*this, true);
        return;
    }
    turnedInvisible = true;
    setBodyCapsuleEnabled(false);
    setOpacity(0.0f);
    setCanSee(*this, false);
    if (trueHide) {
        // Opacity has reached 0 before the layer changes, so the reset to 1 afterwards happens on
        // the hidden layer. That layer is also what beginShow looks for to recognise a true hide.
        setNightmareLayer(kTrueHiddenLayer);
        setOpacity(1.0f);
    }
}

// The blend is the count of steps times the step length, so a one-second fade ends on its 50th step.
engine::Sequence DarozurController::fade(bool appear, float rate, bool trueHide) {
    if (appear) beginShow(*this);
    else beginHide(*this);
    // Multiplying the step count, rather than adding up small floats, keeps rounding errors from
    // piling up. With a 0.02 second step, rate 3 gives 0.96 on step 16 and 1.02 on step 17, so the
    // quick show ends after about 0.34 seconds. The end values are left to finishFade, which a
    // stopped sequence never reaches.
    for (int steps = 1;; ++steps) {
        co_await engine::physicsStep();
        const float moved = static_cast<float>(steps) * appearanceStep() * rate;
        if (moved >= 1.0f) break;
        setOpacity(appear ? moved : 1.0f - moved);
    }
    finishFade(appear, trueHide);
}

engine::Sequence DarozurController::showHerSelf() { return fade(true, 1.0f, false); }

engine::Sequence DarozurController::trueshowHerSelf() { return fade(true, 3.0f, false); }

engine::Sequence DarozurController::disapearHerSelf() { return fade(false, 1.0f, false); }

engine::Sequence DarozurController::disapearTrueHerSelf() { return fade(false, 1.0f, true); }

// ---- breaking and flickering what is around her ----

void DarozurController::BreakAllGlassesAroundNarei() {
    // The sweep happens here, at the call, so the sequence works through what was around her then,
    // not what she passes later.
    startSequence("breakAllGlasses", breakAllGlasses(nightmareObjectsAround(*this)));
}

// The list is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle after the first wait.
engine::Sequence DarozurController::breakAllGlasses(std::vector<engine::Ref<engine::GameObject>> objects) {
    for (const engine::Ref<engine::GameObject>& ref : objects) {
        engine::GameObject* object = ref.get();
        // Checked again for each entry, since objects may be destroyed or retagged during the
        // waits for earlier ones.
        if (object == nullptr || !object->compareTag("NightmareObject")) continue;
        bool broke = false;
        if (engine::BreakableGlass* pane = object->getComponent<engine::BreakableGlass>()) {
            // Read before shatter(), which would otherwise hide whether this call did the
            // breaking. Three whole panes and one broken pane give three waits, 0.6 seconds in
            // total. An object with both components is handled as glass only.
            broke = !pane->isBroken();
            pane->shatter();
        } else if (LightFlicker* lamp = object->getComponent<LightFlicker>()) {
            const bool wasBroken = lamp->isLightBroken;
            lamp->Break();
            // Compared before and after, so a lamp that Break() leaves unbroken adds no wait.
            broke = !wasBroken && lamp->isLightBroken;
        }
        // Only a real break waits, so panes and lamps go one by one and the rest costs no time.
        if (broke) co_await engine::seconds(0.2f);
    }
    co_await engine::nextFrame();
}

// Picks one object from the sweep and makes it flicker if it has a lamp. The pick is not limited
// to lamps, so landing on a glass pane does nothing, and an object listed twice is twice as likely
// to be chosen.
void DarozurController::InduceNightmareAroundNarei() {
    const std::vector<engine::Ref<engine::GameObject>> around = nightmareObjectsAround(*this);
    if (around.empty()) return;
    engine::GameObject* picked =
        around[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(around.size())))].get();
    if (picked == nullptr) return;
    if (LightFlicker* lamp = picked->getComponent<LightFlicker>()) lamp->ToggleFlicker(true);
}

void DarozurController::describeAppearance(engine::TypeInfo<DarozurController>& t) {
    t.field("armGlassStack", &DarozurController::armGlassStack);
    t.field("feetGlassStack", &DarozurController::feetGlassStack);
    t.field("armGlassTriggered", &DarozurController::armGlassTriggered);
    t.field("feetGlassTriggered", &DarozurController::feetGlassTriggered);
    t.field("glassShardsArms", &DarozurController::glassShardsArms);
    t.field("glassShardsFeets", &DarozurController::glassShardsFeets);
    t.field("bloodDecals", &DarozurController::bloodDecals);
    t.field("feetDecals", &DarozurController::feetDecals);
    t.field("bloodFx", &DarozurController::bloodFx);
    t.field("bloodPoolObj", &DarozurController::bloodPoolObj);
    t.field("bloodPoolSpawnPoint", &DarozurController::bloodPoolSpawnPoint);
    t.field("bloodPoolSpawnPoint2", &DarozurController::bloodPoolSpawnPoint2);
    t.field("spawnedBloodPool", &DarozurController::spawnedBloodPool);
    t.field("normalBodyTex", &DarozurController::normalBodyTex);
    t.field("normalClothTex", &DarozurController::normalClothTex);
    t.field("cleanBodyTex", &DarozurController::cleanBodyTex);
    t.field("cleanClothTex", &DarozurController::cleanClothTex);
    t.field("nightmareBody", &DarozurController::nightmareBody);
    t.field("timeAfterApear", &DarozurController::timeAfterApear);
    t.method("HurtSelfWithGlassShardOnArm", &DarozurController::HurtSelfWithGlassShardOnArm);
    t.method("HurtSelfWithGlassShardOnLeg", &DarozurController::HurtSelfWithGlassShardOnLeg);
    t.method("RemoveGlassInFeet", &DarozurController::RemoveGlassInFeet);
    t.method("RemoveGlassFromArm", &DarozurController::RemoveGlassFromArm);
    t.method("RemoveAllGlass", &DarozurController::RemoveAllGlass);
    t.method("StandingAction", &DarozurController::StandingAction);
    t.method("SpawnBlood", &DarozurController::SpawnBlood);
    t.method("PaintBloodyFeetDecalRight", &DarozurController::PaintBloodyFeetDecalRight);
    t.method("PaintBloodyFeetDecalLeft", &DarozurController::PaintBloodyFeetDecalLeft);
    t.method("SpawnBloodFx", &DarozurController::SpawnBloodFx);
    t.method("SpawnBloodPoolBody", &DarozurController::SpawnBloodPoolBody);
    t.method("SpawnBloodPoolHead", &DarozurController::SpawnBloodPoolHead);
    t.method("DropDownOnBlood", &DarozurController::DropDownOnBlood);
    t.method("CleanNarei", &DarozurController::CleanNarei);
    t.method("SetNormalTexture", &DarozurController::SetNormalTexture);
    t.method("ShowsHerSelf", &DarozurController::ShowsHerSelf);
    t.method("TrueShowsHerSelf", &DarozurController::TrueShowsHerSelf);
    t.method("DisapearHerSelf", &DarozurController::DisapearHerSelf);
    t.method("DisapearTrueHerSelf", &DarozurController::DisapearTrueHerSelf);
    t.method("BreakAllGlassesAroundNarei", &DarozurController::BreakAllGlassesAroundNarei);
    t.method("InduceNightmareAroundNarei", &DarozurController::InduceNightmareAroundNarei);
    // The show and hide methods start and stop the fades by these exact strings, odd spelling
    // included, so a rename has to be made in both places. breakAllGlasses is not listed: it takes
    // an argument and is started from a ready-made sequence.
    t.sequence("showHerSelf", &DarozurController::showHerSelf);
    t.sequence("trueshowHerSelf", &DarozurController::trueshowHerSelf);
    t.sequence("disapearHerSelf", &DarozurController::disapearHerSelf);
    t.sequence("disapearTrueHerSelf", &DarozurController::disapearTrueHerSelf);
}
