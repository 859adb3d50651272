/*
 * Changes an NPC's look on request by swapping materials and meshes and by showing or hiding
 * objects. Both skin switches go through applySkin, which first lets the cheap materials overwrite
 * the lists and then fills the three renderers in a slot order that depends on the character. The
 * fade runs over time instead: ToggleWhite stores a start and an end colour in members, and the
 * sequence it starts writes the blend into the shared materials. Missing renderers and materials
 * are reported by warnOnce and do not stop the rest of a skin change.
 */
#include "game/characters/npc_skin_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"

namespace {

constexpr const char* kMainColor = "_MainColor";
/// Render layers of the loose head: dropped by the player, and taken or put back.
constexpr int kDroppedHeadLayer = 10;
constexpr int kHeldHeadLayer = 26;
/// The lowest quality level, the one with cheap materials.
constexpr int kLowestQuality = 3;

// Writes to slot 0 alone; slot 1 is not touched. The colour goes into the shared material object
// itself, so it shows on whatever else holds that same material.
void setMainColor(const NPCSkinManager::Materials& list, const engine::Color& color) {
    if (!list.empty() && list[0] != nullptr) list[0]->setColor(kMainColor, color);
}

void showObject(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* object = ref.get()) object->setActive(shown);
}

}  // namespace

void NPCSkinManager::onFirstFrame() {
    controller = gameObject().getComponent<NPCController>();
    // A fade leaves its last colour in the shared materials, so an NPC with yangire set clears
    // them to white before it starts.
    if (const NPCController* npc = controller.get(); npc != nullptr && npc->yangire) ResetDefaultShaderColors();
}

// Entries are compared by address, not by text, and stored without a copy. Pass a string literal,
// or something else that keeps its address and outlives this object; a temporary string would
// break both the check and the list.
void NPCSkinManager::warnOnce(const char* what) {
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    engine::log::warning(gameObject().name() + ": skin manager lacks " + what);
}

// applySkin still puts a null result into the renderer's list, which keeps the later slots in
// their positions.
std::shared_ptr<engine::Material> NPCSkinManager::pick(const Materials& list, std::size_t k, const char* name) {
    if (k < list.size() && list[k] != nullptr) return list[k];
    warnOnce(name);
    return nullptr;
}

// Covers an index past the end as well as a reference that resolves to null. The text does not
// depend on the index, so one warning stands for all missing renderers.
engine::SkinnedMeshRenderer* NPCSkinManager::rendererAt(std::size_t index) {
    engine::SkinnedMeshRenderer* renderer = index < renderers.size() ? renderers[index].get() : nullptr;
    if (renderer == nullptr) warnOnce("a renderer (renderers)");
    return renderer;
}

void NPCSkinManager::ResetDefaultShaderColors() {
    for (const Materials* list : {&hairMats, &bodyMats, &clothMats, &weaponMats}) setMainColor(*list, engine::Color::white());
}

// -- skins ---------------------------------------------------------------------------------------

void NPCSkinManager::ChangeMaterialQuality() {
    const DarozurGraphicQualityManager* quality = qualityManager.get();
    // On a higher quality level the lists stay as they are. Once overwritten, slots keep the cheap
    // materials, because the former ones are not stored here.
    if (quality == nullptr || !quality->hasLowerQualityMAts || engine::QualitySettings::getQualityLevel() != kLowestQuality)
        return;
    // This order is the layout expected of both source lists: [0] body, [1] hair, [2] cloth, [3]
    // eyes.
    Materials* sets[] = {&bodyMats, &hairMats, &clothMats, &eyesMats};
    const auto overwrite = [&](const Materials& source, std::size_t slot, const char* name) {
        // Checked before the first write, so a short source list leaves the whole set unchanged
        // rather than half replaced.
        if (source.size() < 4) {
            warnOnce(name);
            return;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // With an empty list and slot 1, resize(2) makes slot 0 null, and pick reports it when
            // that skin is asked for.
            if (sets[i]->size() <= slot) sets[i]->resize(slot + 1);
            (*sets[i])[slot] = source[i];
        }
    };
    overwrite(quality->lowerMaterials, 0, "four cheap materials (lowerMaterials)");
    // The bloody set is optional: without it slot 1 keeps its materials, and the undead skin uses
    // those even on the lowest level.
    if (!quality->bloodMaterialsLow.empty()) overwrite(quality->bloodMaterialsLow, 1, "four cheap bloody materials (bloodMaterialsLow)");
}

// The quality step must come first, since pick reads the lists it overwrites. It runs on each
// switch, and repeating it just writes the same materials again.
void NPCSkinManager::applySkin(std::size_t k) {
    ChangeMaterialQuality();
    const auto body = pick(bodyMats, k, "a body material (bodyMats)");
    const auto cloth = pick(clothMats, k, "a cloth material (clothMats)");
    const auto hair = pick(hairMats, k, "a hair material (hairMats)");
    const auto eyes = pick(eyesMats, k, "an eye material (eyesMats)");
    if (engine::SkinnedMeshRenderer* r = rendererAt(0)) {
        // A material's position decides which part of the mesh it covers, so the order has to
        // follow how each character's mesh is divided.
        if (character == NPCCharacter::Zazive) r->setMaterials({cloth, body});
        else r->setMaterials({body, cloth});
    }
    if (engine::SkinnedMeshRenderer* r = rendererAt(1)) r->setMaterials({hair});
    if (engine::SkinnedMeshRenderer* r = rendererAt(2)) {
        // Three slots, skin and then one per eye, are what SetHeadBlendShape needs. The two-slot
        // layout below makes that method warn and return.
        if (character == NPCCharacter::ZombieNarei) r->setMaterials({body, eyes, eyes});
        else r->setMaterials({body, eyes});
    }
    // Set even when a material or renderer was missing, so it tells which set was requested last,
    // not that all of it was found.
    currentSkin = static_cast<int>(k);
}

void NPCSkinManager::SwitchIntoUndeadSkin() {
    if (!canChangeSkin) return;
    applySkin(1);
}

// Unlike the undead switch this ignores canChangeSkin, so an NPC can go back to normal while that
// flag is false.
void NPCSkinManager::SwitchIntoNormalSkin() { applySkin(0); }

// -- hair and eyes -------------------------------------------------------------------------------

void NPCSkinManager::setHairMesh(std::size_t n) {
    engine::SkinnedMeshRenderer* head = rendererAt(2);
    if (head == nullptr) return;
    // This warning does not pass through warnOnce, so it repeats with each bad call.
    if (n >= hairMesh.size() || hairMesh[n] == nullptr) {
        engine::log::warning(gameObject().name() + ": no hair mesh " + std::to_string(n));
        return;
    }
    head->sharedMesh = hairMesh[n];
}

void NPCSkinManager::NightmareHairUp() { setHairMesh(1); }

void NPCSkinManager::NightmareHairUDown() { setHairMesh(0); }

void NPCSkinManager::ChangeHairMesh(int n) {
    // Rejected before the cast because a negative number would wrap: with a 64-bit size_t, -1
    // would be logged as 18446744073709551615.
    if (n < 0) {
        engine::log::warning(gameObject().name() + ": no hair mesh " + std::to_string(n));
        return;
    }
    setHairMesh(static_cast<std::size_t>(n));
}

void NPCSkinManager::SetHeadBlendShape(bool isRightEye) {
    engine::SkinnedMeshRenderer* head = rendererAt(2);
    if (head == nullptr) return;
    // Works on a copy of the list and sets it back whole, so the skin in slot 0 and the other eye
    // keep their materials.
    Materials list = head->sharedMaterials;
    if (list.size() < 3) {
        warnOnce("three material slots on the head renderer");
        return;
    }
    if (isRightEye) list[1] = rightEyeMat;
    else list[2] = leftEyeMat;
    head->setMaterials(list);
    // The headless renderer receives the full list, not just the changed eye, so it also picks up
    // a skin change made since the last call.
    if (engine::SkinnedMeshRenderer* headless = headlessHead.get()) headless->setMaterials(list);
}

// -- the loose head and the heart ----------------------------------------------------------------

void NPCSkinManager::DeAttachHead() {
    // The head parts on the body vanish as the loose head appears, so that two heads are not seen
    // at once.
    for (const auto& part : headhair) showObject(part, false);
    if (engine::GameObject* head = npcSeperateHead.get()) {
        head->setActive(true);
        // A kinematic body ignores forces and gravity; clearing the flag lets the head fall.
        // Leaving its parent then stops it from following the NPC.
        if (engine::Rigidbody* body = head->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
        head->transform().setParent(nullptr);
    }
    if (engine::SphereCollider* collider = headCollision.get()) collider->setEnabled(false);
}

// Hides the loose head without giving it a parent or making it kinematic again, so code that
// places the head must set those itself.
void NPCSkinManager::AttachHead() {
    for (const auto& part : headhair) showObject(part, true);
    ChangeLayerOfDeattachedHeadBackToNormal();
    showObject(npcSeperateHead, false);
    if (engine::SphereCollider* collider = headCollision.get()) collider->setEnabled(true);
}

// DeAttachHead does not change the layer, so a drop needs this as a separate call, while
// AttachHead restores the layer itself.
void NPCSkinManager::ChangeLayerOfDeattachedHead() {
    if (engine::GameObject* head = npcSeperateHead.get()) head->setLayer(kDroppedHeadLayer);
}

void NPCSkinManager::ChangeLayerOfDeattachedHeadBackToNormal() {
    if (engine::GameObject* head = npcSeperateHead.get()) head->setLayer(kHeldHeadLayer);
}

void NPCSkinManager::ShowHeart() { showObject(heart, true); }

void NPCSkinManager::NotShowHeart() { showObject(heart, false); }

// -- the fade ------------------------------------------------------------------------------------

void NPCSkinManager::ToggleWhite(bool dark) {
    if (hairMats.empty() || hairMats[0] == nullptr) {
        warnOnce("a hair material (hairMats)");
        return;
    }
    // Starting from the present hair colour lets a fade that interrupts another continue without a
    // jump. The hair stands for all four lists, which take this colour on from the first step.
    inputColor = hairMats[0]->getColor(kMainColor);
    // The flag reads the opposite way to its name: true leads to white, false to black.
    outputColor = dark ? engine::Color::white() : engine::Color::black();
    // The running fade is stopped first, as two at once would both write the materials and share
    // inputColor and outputColor.
    stopSequence("lerpMaterialColor");
    startSequence("lerpMaterialColor");
}

engine::Sequence NPCSkinManager::lerpMaterialColor() {
    float t = 0.0f;
    while (t < 1.0f) {
        // Progress counts physics steps, not frames: with a fixed step of 0.02 s the fade takes
        // about 50 steps, or one second.
        t += engine::Time::fixedDeltaTime();
        const engine::Color color = engine::Color::lerp(inputColor, outputColor, t);
        for (const Materials* list : {&hairMats, &bodyMats, &clothMats, &weaponMats}) setMainColor(*list, color);
        co_await engine::physicsStep();
    }
    // Reached only when the loop ends, so a fade stopped halfway leaves the flag at its former
    // value. The exact comparison works because outputColor was assigned from black() itself.
    hasTurnedDark = outputColor == engine::Color::black();
}

void NPCSkinManager::describe(engine::TypeInfo<NPCSkinManager>& t) {
    using T = NPCSkinManager;
    t.field("renderers", &T::renderers);
    t.field("bodyMats", &T::bodyMats);
    t.field("clothMats", &T::clothMats);
    t.field("hairMats", &T::hairMats);
    t.field("eyesMats", &T::eyesMats);
    t.field("weaponMats", &T::weaponMats);
    t.field("hairMesh", &T::hairMesh);
    t.field("headhair", &T::headhair);
    t.field("npcSeperateHead", &T::npcSeperateHead);
    t.field("headCollision", &T::headCollision);
    t.field("headlessHead", &T::headlessHead);
    t.field("leftEyeMat", &T::leftEyeMat);
    t.field("rightEyeMat", &T::rightEyeMat);
    t.field("heart", &T::heart);
    t.field("character", &T::character);
    t.field("qualityManager", &T::qualityManager);
    t.field("canChangeSkin", &T::canChangeSkin);
    t.field("npcSpeperatedHeadOrigin", &T::npcSpeperatedHeadOrigin);
    t.field("headAttachPos", &T::headAttachPos);
    t.field("headAttachRot", &T::headAttachRot);
    t.field("currentSkin", &T::currentSkin);
    t.field("bodyMesh", &T::bodyMesh);
    t.field("headMesh", &T::headMesh);
    t.field("undeadArm", &T::undeadArm);
    t.field("undeadFoot", &T::undeadFoot);
    t.field("undeadFinger", &T::undeadFinger);
    t.field("noEyeMat", &T::noEyeMat);
    t.field("hasTurnedDark", &T::hasTurnedDark);
    t.method("ResetDefaultShaderColors", &T::ResetDefaultShaderColors);
    t.method("SwitchIntoUndeadSkin", &T::SwitchIntoUndeadSkin);
    t.method("SwitchIntoNormalSkin", &T::SwitchIntoNormalSkin);
    t.method("ChangeMaterialQuality", &T::ChangeMaterialQuality);
    t.method("NightmareHairUp", &T::NightmareHairUp);
    t.method("NightmareHairUDown", &T::NightmareHairUDown);
    t.method("ChangeHairMesh", &T::ChangeHairMesh);
    t.method("SetHeadBlendShape", &T::SetHeadBlendShape);
    t.method("DeAttachHead", &T::DeAttachHead);
    t.method("AttachHead", &T::AttachHead);
    t.method("ChangeLayerOfDeattachedHead", &T::ChangeLayerOfDeattachedHead);
    t.method("ChangeLayerOfDeattachedHeadBackToNormal", &T::ChangeLayerOfDeattachedHeadBackToNormal);
    t.method("ShowHeart", &T::ShowHeart);
    t.method("NotShowHeart", &T::NotShowHeart);
    t.method("ToggleWhite", &T::ToggleWhite);
    // ToggleWhite stops and starts the fade by this string, so a rename has to be made in both
    // places.
    t.sequence("lerpMaterialColor", &T::lerpMaterialColor);
}
