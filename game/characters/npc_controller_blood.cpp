// The NPC's blood: drops, pools, splashes, neck sprays and blood on the antagonist's model, and the
// stab, slice and head-chop sounds that come with it.
#include <cstddef>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_filter.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

// SpawnBlood adds this to the template's position, so a template at height 1.0 gives a drop at
// 1.05; SpawnBloodAtPoint uses the caller's point as it is.
const engine::Vector3 kDropLift{0.0f, 0.05f, 0.0f};

/// A shown copy of a scene template at a point (world space); null without the template.
engine::GameObject* spawnCopy(const engine::Ref<engine::GameObject>& original, const engine::Vector3& position,
                              const engine::Quaternion& rotation) {
    const engine::GameObject* source = original.get();
    if (source == nullptr) return nullptr;
    engine::GameObject& copy = engine::instantiate(*source, position, rotation);
    // The copy is switched on explicitly, so it shows even when the template itself is kept
    // inactive in the scene.
    copy.setActive(true);
    return &copy;
}

}  // namespace

// The text serves both as the key and as the middle of the warning sentence, so callers pass a
// phrase that reads well after "has no". Effects that pass the same phrase share one warning.
void NPCController::warnMissingOnce(const char* what) {
    // insert reports false in `second` when the phrase was already recorded, which ends a repeated
    // call before it logs.
    if (!warnedMissing_.insert(what).second) return;
    engine::log::warning("NPCController on '" + gameObject().name() + "' has no " + what + "; its effect is skipped");
}

// ---- drops ----

/// A blood drop at `position`, with the template's rotation and one of the small drop shapes.
static void spawnDrop(NPCController& npc, const engine::Vector3& position) {
    const engine::GameObject* source = npc.bloodPatches.get();
    // The template is needed here for its rotation, and this check also guarantees that spawnCopy
    // returns a real object, so `drop` is used below without a null test.
    if (source == nullptr) {
        npc.warnMissingOnce("bloodPatches");
        return;
    }
    engine::GameObject* drop = spawnCopy(npc.bloodPatches, position, source->transform().rotation());
    // The copy already exists at this point, so with no shapes to choose from the drop still
    // appears, wearing the template's own mesh. Leaving here also keeps the index below from being
    // taken from an empty list.
    if (npc.smallBloodMesh.empty()) {
        npc.warnMissingOnce("smallBloodMesh");
        return;
    }
    // The integer range leaves out its upper end: with three meshes it is range(0, 3) and gives 0,
    // 1 or 2, always a valid index.
    const auto shape = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(npc.smallBloodMesh.size())));
    if (auto* filter = drop->getComponent<engine::MeshFilter>())
        filter->setMesh(npc.smallBloodMesh[shape]);
    else
        npc.warnMissingOnce("mesh filter on its bloodPatches");
}

void NPCController::SpawnBlood() {
    if (const engine::GameObject* source = bloodPatches.get())
        spawnDrop(*this, source->transform().position() + kDropLift);
    else
        warnMissingOnce("bloodPatches");
}

void NPCController::SpawnBloodAtPoint(engine::Vector3 point) { spawnDrop(*this, point); }

// ---- pools ----

static void spawnPool(NPCController& npc, const engine::Ref<engine::GameObject>& point, const char* pointName) {
    const engine::GameObject* source = npc.bloodPoolObj.get();
    const engine::GameObject* at = point.get();
    if (source == nullptr || at == nullptr) {
        // One name is reported per call, the template first; a missing spawn point is named only
        // when the template is there.
        npc.warnMissingOnce(source == nullptr ? "bloodPoolObj" : pointName);
        return;
    }
    // The position comes from the spawn point and the rotation from the template. All four pool
    // methods write this one field, so it refers to the latest pool only and an earlier one can no
    // longer be reached through it.
    npc.spawnedBloodPool = spawnCopy(npc.bloodPoolObj, at->transform().position(), source->transform().rotation());
}

// An undead body leaves no pool under its body or head; the other two pools are made for it too.
void NPCController::SpawnBloodPoolBody() {
    // The test comes before spawnPool, so an undead NPC without this spawn point gives no warning
    // either.
    if (!undead) spawnPool(*this, bloodPoolSpawnPoint, "bloodPoolSpawnPoint");
}

void NPCController::SpawnBloodPoolHead() {
    if (!undead) spawnPool(*this, bloodPoolSpawnPoint2, "bloodPoolSpawnPoint2");
}

void NPCController::SpawnBloodPool() { spawnPool(*this, bloodPoolSpawnPoint3, "bloodPoolSpawnPoint3"); }

void NPCController::SpawnBloodPool4() { spawnPool(*this, bloodPoolSpawnPoint4, "bloodPoolSpawnPoint4"); }

// ---- splashes ----

void NPCController::SpawnBloodFx() {
    // The splash appears where the template stands but with no rotation, unlike drops and pools,
    // which keep the template's.
    if (const engine::GameObject* source = bloodFx.get())
        spawnCopy(bloodFx, source->transform().position(), engine::Quaternion::identity());
    else
        warnMissingOnce("bloodFx");
}

void NPCController::SpawnBloodFxAtPoint(engine::Vector3 point) {
    if (bloodFx.get() == nullptr) {
        warnMissingOnce("bloodFx");
        return;
    }
    spawnCopy(bloodFx, point, engine::Quaternion::identity());
}

// ---- neck sprays ----

namespace {
// Delay handed to callLater between showing the second or third neck spray and hiding it again.
constexpr float kSprayTime = 4.0f;
}

// Sprays are existing objects switched on and off, not copies, so showing one that is already on
// adds nothing to the scene.
static void showSpray(NPCController& npc, const engine::Ref<engine::GameObject>& spray, bool shown, const char* name) {
    if (engine::GameObject* effect = spray.get())
        effect->setActive(shown);
    else
        npc.warnMissingOnce(name);
}

// Unlike the other two sprays, this one schedules no hiding, so it stays on until something else
// switches it off.
void NPCController::EnableBloodSprayNeck() { showSpray(*this, bloodSprayNeck, true, "bloodSprayNeck"); }

void NPCController::PlayBloodSpray() {
    showSpray(*this, bloodSprayNeck2, true, "bloodSprayNeck2");
    // The method to run is given by name as a string, so renaming DisableBloodSprayNeck2 means
    // changing this text too.
    callLater("DisableBloodSprayNeck2", kSprayTime);
}

void NPCController::PlayBloodSprayNeckBack() {
    showSpray(*this, bloodSprayNeck3, true, "bloodSprayNeck3");
    callLater("DisableBloodSprayNeck3", kSprayTime);
}

void NPCController::DisableBloodSprayNeck2() { showSpray(*this, bloodSprayNeck2, false, "bloodSprayNeck2"); }

void NPCController::DisableBloodSprayNeck3() { showSpray(*this, bloodSprayNeck3, false, "bloodSprayNeck3"); }

// ---- blood on her ----

void NPCController::PutBloodOnNarei() {
    const GameData* data = GameData::instance.get();
    if (data == nullptr) return;
    // Blood is put on her on Normal and Easy only; with any other choice the call ends silently,
    // as it does without game data or without her.
    if (data->difficultyChosen != DifficultyChosen::Normal && data->difficultyChosen != DifficultyChosen::Easy) return;
    DarozurController* her = darozurChar.get();
    if (her == nullptr) return;
    if (auto* quality = her->gameObject().getComponent<DarozurGraphicQualityManager>()) quality->PutBloodMaterials();
}

// ---- blade sounds ----

/// The sound director, or null with one warning per controller.
static SoundManager* soundManager(NPCController& npc) {
    SoundManager* sounds = SoundManager::instance.get();
    if (sounds == nullptr) npc.warnMissingOnce("sound manager in the scene");
    return sounds;
}

// The splash comes first, so it does not depend on the weapon or the sound manager being present.
void NPCController::StabSound() {
    SpawnBloodFx();
    const engine::GameObject* weapon = weaponObj.get();
    if (weapon == nullptr) {
        warnMissingOnce("weaponObj");
        return;
    }
    // The stab sound receives the weapon's position as it is at this moment, whereas SliceSound
    // hands over the transform itself.
    if (SoundManager* sounds = soundManager(*this)) sounds->PlayRandomStab(weapon->transform().position());
}

void NPCController::SliceSound() {
    SpawnBloodFx();
    // Not const here, unlike in StabSound, because PlaySlice is given a pointer to the weapon's
    // transform.
    engine::GameObject* weapon = weaponObj.get();
    if (weapon == nullptr) {
        warnMissingOnce("weaponObj");
        return;
    }
    if (SoundManager* sounds = soundManager(*this)) sounds->PlaySlice(&weapon->transform());
}

// Only the sound is played: no splash is spawned and no weapon is needed.
void NPCController::PlayHeadChopSound() {
    if (SoundManager* sounds = soundManager(*this)) sounds->PlayHeadChopSound();
}

// Footprints and the eye blink of a neck stab belong to other bodies; the NPC's clips fire them too.
void NPCController::PaintBloodyFeetDecalRight() {}
void NPCController::PaintBloodyFeetDecalLeft() {}
void NPCController::NeckStabEyeBlink() {}
