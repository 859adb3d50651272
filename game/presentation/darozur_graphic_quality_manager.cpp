/*
 * Swaps single material slots on a character's renderers for cheaper ones, once, on the first
 * frame. The character kind chooses a routine, each routine is a fixed list of slot changes, and
 * all of those go through assign, which checks them and logs what is missing. PutBloodMaterials
 * uses the same path with another material list.
 */
#include "game/presentation/darozur_graphic_quality_manager.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

void DarozurGraphicQualityManager::onFirstFrame() {
    // Acts at quality level 3 exactly; a later change of level is not followed, since nothing here
    // looks at it again.
    if (engine::QualitySettings::getQualityLevel() != 3 || !hasLowerQualityMAts || meshToChangeMat.empty()) return;
    switch (nPCCharacter) {
        case NPCCharacter::Duz: PutLowQualityForVuvarozi(); break;
        case NPCCharacter::Player: PutLowQualityForPlayer(); break;
        case NPCCharacter::ZombieNarei: PutLowQualityZombieNarei(); break;
        case NPCCharacter::Skeleton: PutLowQualitySkeleton(); break;
        default: PutLowQuality(); break;
    }
}

// An index past the end and an empty reference both give null, which assign reports as a missing
// renderer.
engine::Renderer* DarozurGraphicQualityManager::meshAt(std::size_t m) const {
    return m < meshToChangeMat.size() ? meshToChangeMat[m].get() : nullptr;
}

// Puts list[index] into one slot of the renderer. A missing renderer, material or slot logs a
// warning and skips just this change, so the rest of a routine still runs.
void DarozurGraphicQualityManager::assign(engine::Renderer* renderer, std::size_t slot,
                                          const std::vector<std::shared_ptr<engine::Material>>& list,
                                          std::size_t index, const char* listName) {
    const std::string where = gameObject().name() + ": " + listName + " " + std::to_string(index) + " to slot " +
                              std::to_string(slot);
    if (renderer == nullptr) {
        engine::log::warning("DarozurGraphicQualityManager " + where + ": the renderer is missing");
        return;
    }
    if (index >= list.size() || !list[index]) {
        engine::log::warning("DarozurGraphicQualityManager " + where + ": the material is missing");
        return;
    }
    // Works on a copy of the whole slot list, because setMaterials takes a full list and the other
    // slots have to keep their materials.
    std::vector<std::shared_ptr<engine::Material>> slots = renderer->sharedMaterials;
    if (slot >= slots.size()) {
        engine::log::warning("DarozurGraphicQualityManager " + where + ": " + renderer->gameObject().name() +
                             " has no such slot");
        return;
    }
    slots[slot] = list[index];
    renderer->setMaterials(std::move(slots));
}

void DarozurGraphicQualityManager::mesh(std::size_t m, std::size_t slot, std::size_t lowIndex) {
    assign(meshAt(m), slot, lowerMaterials, lowIndex, "lowerMaterials");
}

// Knives have their own renderer list but take their materials from lowerMaterials, like the body
// meshes.
void DarozurGraphicQualityManager::knife(std::size_t k, std::size_t slot, std::size_t lowIndex) {
    assign(k < knifeMesh.size() ? knifeMesh[k].get() : nullptr, slot, lowerMaterials, lowIndex, "lowerMaterials");
}

void DarozurGraphicQualityManager::blood(std::size_t m, std::size_t slot, std::size_t bloodIndex) {
    assign(meshAt(m), slot, bloodMaterials, bloodIndex, "bloodMaterials");
}

// The arguments read mesh, slot, material: mesh(0, 2, 2) puts lowerMaterials[2] into slot 2 of the
// first mesh. Slot 1 of that mesh is left alone, and both knives share material 3.
void DarozurGraphicQualityManager::PutLowQualityForVuvarozi() {
    mesh(0, 0, 0);
    mesh(0, 2, 2);
    mesh(0, 3, 0);
    mesh(1, 0, 1);
    mesh(2, 0, 2);
    knife(0, 0, 3);
    knife(1, 0, 3);
}

// Expects four meshes and six lower materials, as the indices run up to 3 and 5.
void DarozurGraphicQualityManager::PutLowQualityForPlayer() {
    mesh(0, 0, 0);
    mesh(0, 1, 4);
    mesh(1, 0, 2);
    mesh(2, 0, 1);
    mesh(3, 0, 5);
}

// The first mesh takes material 4 and all further ones material 5, however many there are.
void DarozurGraphicQualityManager::PutLowQualityZombieNarei() {
    mesh(0, 0, 4);
    for (std::size_t m = 1; m < meshToChangeMat.size(); ++m) mesh(m, 0, 5);
}

void DarozurGraphicQualityManager::PutLowQualitySkeleton() {
    for (std::size_t m = 0; m < meshToChangeMat.size(); ++m) mesh(m, 0, 0);
}

// The default for characters without a routine of their own. It also hands the first two lower
// materials to a DarozurController on the same object, if there is one.
void DarozurGraphicQualityManager::PutLowQuality() {
    mesh(0, 1, 0);
    mesh(1, 0, 1);
    mesh(1, 1, 0);
    mesh(2, 0, 2);
    knife(0, 0, 3);
    knife(1, 0, 3);
    if (DarozurController* controller = getComponent<DarozurController>()) {
        // Both materials are set before SetNormalTexture, so that the call finds the new ones; a
        // list that is too short gives null.
        controller->bodyMat = lowerMaterials.size() > 0 ? lowerMaterials[0] : nullptr;
        controller->clothMat = lowerMaterials.size() > 1 ? lowerMaterials[1] : nullptr;
        controller->SetNormalTexture();
    }
}

// Covers the same mesh slots as PutLowQuality, with the same indices into bloodMaterials, and
// leaves the knives unchanged.
void DarozurGraphicQualityManager::PutBloodMaterials() {
    blood(0, 1, 0);
    blood(1, 0, 1);
    blood(1, 1, 0);
    blood(2, 0, 2);
}

void DarozurGraphicQualityManager::describe(engine::TypeInfo<DarozurGraphicQualityManager>& t) {
    using D = DarozurGraphicQualityManager;
    t.field("normalMaterials", &D::normalMaterials);
    t.field("lowerMaterials", &D::lowerMaterials);
    t.field("bloodMaterials", &D::bloodMaterials);
    t.field("bloodMaterialsLow", &D::bloodMaterialsLow);
    t.field("meshToChangeMat", &D::meshToChangeMat);
    t.field("knifeMesh", &D::knifeMesh);
    t.field("lowerQuality", &D::lowerQuality);
    t.field("nPCCharacter", &D::nPCCharacter);
    t.field("hasLowerQualityMAts", &D::hasLowerQualityMAts);
    // The routines are registered by name as well, so they can also run without the checks in
    // onFirstFrame.
    t.method("PutBloodMaterials", &D::PutBloodMaterials);
    t.method("PutLowQualityForVuvarozi", &D::PutLowQualityForVuvarozi);
    t.method("PutLowQualityForPlayer", &D::PutLowQualityForPlayer);
    t.method("PutLowQualityZombieNarei", &D::PutLowQualityZombieNarei);
    t.method("PutLowQualitySkeleton", &D::PutLowQualitySkeleton);
    t.method("PutLowQuality", &D::PutLowQuality);
}
