// What a player uses by the interaction ray: each usable thing stops the ray on its layer, and each object
// the ray stops at can take "UseObject" in the form its name gets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/type_info.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/side_cabinet.hpp"
#include "tests/game/content/level_content.hpp"

namespace {

using content_rules::LevelTest;
using content_rules::noFaults;
using content_rules::pathOf;

/// The components a player works by the ray: fittings, switches, buttons, pickups.
const std::vector<std::string> kUsable = {"DynamicObject", "LightSwitch",   "ElectricPuzzleSwitch", "KeypadButton",
                                          "ElevatorBtn",   "DoorBell",      "LookThroughDoorHole",  "Lamp",
                                          "CTVMonitor",    "DynamicObjectPlank", "InventoryItem",   "HealthPack",
                                          "PickableItem"};

/// A fitting that the ray reaches through another object which passes the use on: a handle, a cabinet.
bool reachedThroughAnother(const content_rules::LoadedLevel& level, const DynamicObject& fitting) {
    return std::any_of(level.objects.begin(), level.objects.end(), [&](engine::GameObject* o) {
        if (!level.rayTarget(*o)) return false;
        const DynamicNode* handle = o->getComponent<DynamicNode>();
        const SideCabinet* cabinet = o->getComponent<SideCabinet>();
        return (handle != nullptr && handle->door.get() == &fitting) || (cabinet != nullptr && cabinet->cabinet.get() == &fitting);
    });
}

using InteractionRulesTest = LevelTest;

TEST_P(InteractionRulesTest, EveryUsableThingStopsTheRayOnItsLayer) {
    std::vector<std::string> faults;
    for (engine::Component* c : level.componentsNamed(kUsable)) {
        const engine::GameObject& object = c->gameObject();
        if (level.rayTarget(object)) continue;
        if (const auto* fitting = dynamic_cast<const DynamicObject*>(c); fitting != nullptr && reachedThroughAnother(level, *fitting))
            continue;
        faults.push_back(pathOf(object) + " (" + c->type().name() + "): no solid collider on the layer \"" +
                         level.ray->InteractLayer + "\"");
    }
    EXPECT_TRUE(noFaults(faults));
}

TEST_P(InteractionRulesTest, EveryRayTargetTakesUseObjectInTheFormItsNameGetsIt) {
    std::vector<std::string> faults;
    int targets = 0;
    for (engine::GameObject* o : level.objects) {
        if (!level.rayTarget(*o)) continue;
        ++targets;
        if (InteractManager::SendsUseWithValue(o->name())) continue;
        for (const auto& c : o->components()) {
            const engine::MethodInfo* use = c->type().method("UseObject");
            if (use != nullptr && use->arity > 0)
                faults.push_back(pathOf(*o) + " (" + c->type().name() +
                                 "): takes \"UseObject\" with a value, and the ray sends this name none");
        }
    }
    EXPECT_GT(targets, 0);
    EXPECT_TRUE(noFaults(faults));
}

TEST_P(InteractionRulesTest, EveryKeyOffersTheRayAPalmSizedTarget) {
    // A key lying flat on a floor is aimed at from eye height: a collider of its own few centimetres
    // asks for an aim no player has. Its broadest face must be about a palm across both ways.
    constexpr float kMinFace = 0.18f;
    std::vector<std::string> faults;
    int keys = 0;
    for (engine::Component* c : level.componentsNamed({"KeyNameTag"})) {
        const engine::GameObject& key = c->gameObject();
        ++keys;
        float face = 0.0f;
        for (engine::Collider* collider : key.getComponents<engine::Collider>()) {
            if (collider->isTrigger()) continue;
            const engine::Vector3 size = collider->bounds().size();
            std::array<float, 3> edges = {size.x, size.y, size.z};
            std::sort(edges.begin(), edges.end());
            face = std::max(face, edges[1]);
        }
        if (face < kMinFace)
            faults.push_back(pathOf(key) + ": its broadest collider face is " + std::to_string(face) + " m across");
    }
    if (GetParam().scene == "School") {
        EXPECT_GT(keys, 0);
    }
    EXPECT_TRUE(noFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Levels, InteractionRulesTest, ::testing::ValuesIn(content_rules::levels()), content_rules::levelName);

}  // namespace
