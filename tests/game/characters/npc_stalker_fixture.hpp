// The forest stalker's tests: the NPC rig (agent, animator, face) with the stalker's animator parameters,
// a forest generator whose tile manager answers the tree queries, and trees placed by hand.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "game/levels/forest_tile.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/levels/forest_tree.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"
#include "tests/game/characters/npc_rig_fixture.hpp"

namespace npc_test {

inline constexpr const char* kStalkerAnimator = R"({
  "kind": "AnimatorController", "name": "StalkerTest",
  "parameters": [{"name": "Scared", "type": "Bool"}, {"name": "GrabWall", "type": "Bool"},
                 {"name": "TreeStalk", "type": "Bool"}, {"name": "TreeStalkPeak", "type": "Bool"},
                 {"name": "TreeStalkPeakType", "type": "Float"}, {"name": "NormalCharge", "type": "Bool"},
                 {"name": "FloatingPosition", "type": "Float"}, {"name": "JumpEnd", "type": "Trigger"},
                 {"name": "StalkingBack", "type": "Bool"}, {"name": "speed", "type": "Float"},
                 {"name": "turn", "type": "Float"}, {"name": "attacktype", "type": "Float"},
                 {"name": "DontHurt", "type": "Bool"}, {"name": "LookingToEscape", "type": "Bool"},
                 {"name": "TakeOutMobile", "type": "Bool"}, {"name": "GunAttacking", "type": "Bool"}],
  "layers": [{"states": [{"name": "Idle", "length": 1.0, "loop": true}]}]
})";

struct StalkerRig : NpcRig {
    LevelChanger& changer = w.cw.tw.create("LevelChanger").addComponent<LevelChanger>();
    HallwayGenerator& generator = w.cw.tw.create("ForestGenerator").addComponent<HallwayGenerator>();
    ForestTileManager& forest = generator.gameObject().addComponent<ForestTileManager>();

    StalkerRig() {
        LevelChanger::instance = &changer;
        changer.forestLevelGenerator = &generator;
        generator.forestTileManager = &forest;
        std::string error;
        animator->setController(engine::AnimatorController::fromJson(engine::Json::parse(kStalkerAnimator), error));
        EXPECT_TRUE(error.empty()) << error;
        npc().yangire = true;
    }

    /// A tree whose trunk stands at `at`; its stalk point sits `behind` metres behind the trunk, on the
    /// side away from whatever the tree is turned toward.
    ForestTree& tree(const std::string& name, const engine::Vector3& at, float behind = 0.0f) {
        engine::GameObject& g = w.cw.tw.create(name);
        g.transform().setPosition(at);
        ForestTree& t = g.addComponent<ForestTree>();
        engine::Transform& pivot = w.cw.point(name + "Pivot", g, {});
        t.treeRotatePoints = &pivot;
        t.npcPointToStalk = &w.cw.point(name + "Stalk", pivot.gameObject(), {0.0f, 0.0f, -behind});
        return t;
    }

    /// One tile whose chain is `trees`, stored as the chain toward the target.
    void storeChain(const std::vector<ForestTree*>& trees) {
        ForestTile& tile = w.cw.tw.create("ChainTile").addComponent<ForestTile>();
        for (ForestTree* t : trees) tile.forestTreeChosen.push_back(t);
        forest.storedTiles = {&tile};
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.cw.tw.step();
    }
};

}  // namespace npc_test
