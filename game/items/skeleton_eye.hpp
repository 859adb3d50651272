// A skull's two eyes: one is hidden and the other painted in a colour drawn when the skull is made.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

class SkeletonEye : public engine::Behaviour {
public:
    /// Two eyes, each with its HoldEye.
    std::vector<engine::Ref<engine::MeshRenderer>> eyes;
    std::vector<std::shared_ptr<engine::Material>> materialsToChooseFrom;
    std::shared_ptr<engine::Material> matChosen;

    void onFirstFrame() override;

    static void describe(engine::TypeInfo<SkeletonEye>& t);
};
