// Swaps cheap materials onto a character model at the mobile quality level, and bloodied ones on request.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "game/framework/shared_types.hpp"

/// At its first frame, only at renderer level 3 and only for a model with cheap materials, it runs
/// the set-up of its character. Each assignment puts one material into one slot of one renderer's
/// list; an assignment whose renderer, slot or material the model lacks is skipped with a warning.
class DarozurGraphicQualityManager : public engine::Behaviour {
public:
    /// Not read.
    std::vector<std::shared_ptr<engine::Material>> normalMaterials;
    /// The cheap materials L0, L1, ...
    std::vector<std::shared_ptr<engine::Material>> lowerMaterials;
    /// The bloodied materials B0, B1, B2.
    std::vector<std::shared_ptr<engine::Material>> bloodMaterials;
    /// Cheap bloodied materials, read by the characters' skin component.
    std::vector<std::shared_ptr<engine::Material>> bloodMaterialsLow;
    /// The model's renderers M0, M1, ...
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshToChangeMat;
    /// The held knife's renderers K0, K1.
    std::vector<engine::Ref<engine::Renderer>> knifeMesh;
    /// Not read.
    bool lowerQuality = false;
    NPCCharacter nPCCharacter = NPCCharacter::Narei;
    /// This model has cheap materials.
    bool hasLowerQualityMAts = false;

    void onFirstFrame() override;

    /// The bloodied materials, at every quality level.
    void PutBloodMaterials();
    void PutLowQualityForVuvarozi();
    void PutLowQualityForPlayer();
    void PutLowQualityZombieNarei();
    void PutLowQualitySkeleton();
    /// The antagonist's set-up (every character without one of its own).
    void PutLowQuality();

    static void describe(engine::TypeInfo<DarozurGraphicQualityManager>& t);

private:
    /// Renderer slot `slot` = materials[index].
    void assign(engine::Renderer* renderer, std::size_t slot, const std::vector<std::shared_ptr<engine::Material>>& list,
                std::size_t index, const char* listName);
    void mesh(std::size_t m, std::size_t slot, std::size_t lowIndex);
    void knife(std::size_t k, std::size_t slot, std::size_t lowIndex);
    void blood(std::size_t m, std::size_t slot, std::size_t bloodIndex);
    engine::Renderer* meshAt(std::size_t m) const;
};
