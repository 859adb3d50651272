// The number sign beside an apartment-door portal: a floor digit and a door digit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

class ApartmentNumber : public engine::Behaviour {
public:
    /// [0] the floor digit, [1] the door digit.
    std::vector<engine::Ref<engine::MeshRenderer>> numbers;
    /// Digit d uses entry d - 1.
    std::vector<std::shared_ptr<engine::Material>> materials;

    /// Shows a two-digit number; a number with a digit that has no material is logged and left as it is.
    void SetupApartmentNumber(const std::string& num);

    static void describe(engine::TypeInfo<ApartmentNumber>& t);
};
