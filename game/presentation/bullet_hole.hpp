// A bullet hole that takes one of its looks at random.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"

class BulletHole : public engine::Behaviour {
public:
    /// The looks to choose from; at least one.
    std::vector<std::shared_ptr<engine::Material>> BulletHoles;

    void onFirstFrame() override;

    static void describe(engine::TypeInfo<BulletHole>& t);
};
