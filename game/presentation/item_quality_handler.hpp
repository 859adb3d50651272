// Puts an item's cheap materials on its renderers at the mobile quality level.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

/// Acts once, at its first frame, when the renderer level is 3: renderer k's slot 0 = lowMats[k].
class ItemQualityHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> meshes;
    /// Not read.
    std::vector<std::shared_ptr<engine::Material>> normalMats;
    /// One per renderer.
    std::vector<std::shared_ptr<engine::Material>> lowMats;

    void onFirstFrame() override;

    static void describe(engine::TypeInfo<ItemQualityHandler>& t);
};
