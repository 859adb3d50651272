/*
 * Checks which material slots DarozurGraphicQualityManager replaces on a model and its knife, for
 * several characters and quality levels. start() builds a model whose materials have names that
 * tell their renderer and slot, then lets the manager run. slots() writes all the names into one
 * string, so a single comparison covers both the slots that must change and those that must not.
 * Cheap materials go on at start-up, while blood materials go on when PutBloodMaterials is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

// Numbers the names from zero: named("L", 3) gives L0, L1 and L2, so a name seen in a slot tells
// which list entry was put there.
Materials named(const std::string& prefix, int count) {
    Materials out;
    for (int i = 0; i < count; ++i) out.push_back(std::make_shared<Material>(prefix + std::to_string(i)));
    return out;
}

/// A model with four skinned renderers of four slots each ("m<r>s<slot>") and a two-part knife.
struct DarozurGraphicQualityManagerTest : ::testing::Test {
    engine::testing::TestWorld tw;
    DarozurGraphicQualityManager* manager = nullptr;
    DarozurController* controller = nullptr;
    std::vector<SkinnedMeshRenderer*> meshes;
    std::vector<MeshRenderer*> knife;

    void SetUp() override { registerPresentationTypes(); }

    // The quality level is set first and the lifecycle held until the lists, character and flag
    // are filled in, because the manager acts on them when it starts. Passing fewer than four
    // renderers makes an incomplete model.
    void start(int level, NPCCharacter character, bool cheap = true, int renderers = 4) {
        QualitySettings::setQualityLevel(level);
        tw.world().holdLifecycle();
        GameObject& model = tw.create("Model");
        controller = &model.addComponent<DarozurController>();
        manager = &model.addComponent<DarozurGraphicQualityManager>();
        for (int r = 0; r < renderers; ++r) {
            SkinnedMeshRenderer& m = tw.create("Mesh" + std::to_string(r)).addComponent<SkinnedMeshRenderer>();
            m.setMaterials(named("m" + std::to_string(r) + "s", 4));
            meshes.push_back(&m);
            manager->meshToChangeMat.emplace_back(&m);
        }
        for (int k = 0; k < 2; ++k) {
            MeshRenderer& m = tw.create("Knife" + std::to_string(k)).addComponent<MeshRenderer>();
            m.setMaterials(named("k" + std::to_string(k) + "s", 1));
            knife.push_back(&m);
            manager->knifeMesh.emplace_back(&m);
        }
        // Six entries cover the highest index the expected layouts use, L5; the blood layout goes
        // up to B2.
        manager->lowerMaterials = named("L", 6);
        manager->bloodMaterials = named("B", 3);
        manager->nPCCharacter = character;
        manager->hasLowerQualityMAts = cheap;
        tw.world().releaseLifecycle();
        tw.step();
    }

    /// Every slot's material name, renderer by renderer: "m0s0 L0 m0s2 m0s3 | ...".
    std::string slots() {
        std::string out;
        // Renderers are parted by " | " and the knife follows " || ". Both knife parts are read
        // without a check, so start() must have run.
        for (std::size_t r = 0; r < meshes.size(); ++r) {
            if (r > 0) out += " | ";
            for (std::size_t s = 0; s < meshes[r]->sharedMaterials.size(); ++s) {
                out += (s > 0 ? " " : "") + meshes[r]->sharedMaterials[s]->name();
            }
        }
        out += " || " + knife[0]->sharedMaterials[0]->name() + " " + knife[1]->sharedMaterials[0]->name();
        return out;
    }
};

// One row of the table: the label used in the test's name, the character to set up, and the
// slots() text expected for it.
struct SetupCase {
    const char* name;
    NPCCharacter character;
    const char* slots;
};

// Joins the shared fixture with the parameter interface, so start() and slots() work unchanged in
// the parameterised test.
struct DarozurGraphicQualityManagerSetupTest : DarozurGraphicQualityManagerTest,
                                               ::testing::WithParamInterface<SetupCase> {};

TEST_P(DarozurGraphicQualityManagerSetupTest, MobileLevelPutsTheCharactersCheapMaterials) {
    start(3, GetParam().character);
    EXPECT_EQ(slots(), GetParam().slots);
}

// To read a row, compare each slot with its original name. For Narei, "m0s0 L0 m0s2 m0s3" means
// that only slot 1 of the first renderer changed, to cheap material 0, and "L3 L3" that both knife
// parts took material 3. The Player, ZombieNarei and Skeleton rows end in "k0s0 k1s0" because
// their knife stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Characters, DarozurGraphicQualityManagerSetupTest,
    ::testing::Values(
        SetupCase{"Antagonist", NPCCharacter::Narei,
                  "m0s0 L0 m0s2 m0s3 | L1 L0 m1s2 m1s3 | L2 m2s1 m2s2 m2s3 | m3s0 m3s1 m3s2 m3s3 || L3 L3"},
        SetupCase{"Duz", NPCCharacter::Duz,
                  "L0 m0s1 L2 L0 | L1 m1s1 m1s2 m1s3 | L2 m2s1 m2s2 m2s3 | m3s0 m3s1 m3s2 m3s3 || L3 L3"},
        SetupCase{"Player", NPCCharacter::Player,
                  "L0 L4 m0s2 m0s3 | L2 m1s1 m1s2 m1s3 | L1 m2s1 m2s2 m2s3 | L5 m3s1 m3s2 m3s3 || k0s0 k1s0"},
        SetupCase{"ZombieNarei", NPCCharacter::ZombieNarei,
                  "L4 m0s1 m0s2 m0s3 | L5 m1s1 m1s2 m1s3 | L5 m2s1 m2s2 m2s3 | L5 m3s1 m3s2 m3s3 || k0s0 k1s0"},
        SetupCase{"Skeleton", NPCCharacter::Skeleton,
                  "L0 m0s1 m0s2 m0s3 | L0 m1s1 m1s2 m1s3 | L0 m2s1 m2s2 m2s3 | L0 m3s1 m3s2 m3s3 || k0s0 k1s0"}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

TEST_F(DarozurGraphicQualityManagerTest, AntagonistSetUpHandsHerTheCheapBodyAndCloth) {
    start(3, NPCCharacter::Narei);
    // These are the same material objects that the Narei row shows in the slots as L0 and L1; the
    // comparison is by pointer, not by name.
    EXPECT_EQ(controller->bodyMat, manager->lowerMaterials[0]);
    EXPECT_EQ(controller->clothMat, manager->lowerMaterials[1]);
}

TEST_F(DarozurGraphicQualityManagerTest, OnlyTheMobileLevelWithCheapMaterialsChangesAnything) {
    // The slots() text of a model that nothing has touched.
    const std::string untouched = "m0s0 m0s1 m0s2 m0s3 | m1s0 m1s1 m1s2 m1s3 | m2s0 m2s1 m2s2 m2s3 | "
                                  "m3s0 m3s1 m3s2 m3s3 || k0s0 k1s0";
    start(3, NPCCharacter::Narei, false);
    EXPECT_EQ(slots(), untouched) << "level 3 without cheap materials";
    EXPECT_EQ(controller->bodyMat, nullptr);
}

TEST_F(DarozurGraphicQualityManagerTest, BloodMaterialsGoOnAtEveryLevel) {
    // Level 0 leaves the original materials on, so every B in the result comes from
    // PutBloodMaterials. The slots match those of Narei's cheap body materials, but the knife is
    // left alone.
    start(0, NPCCharacter::Narei);
    manager->PutBloodMaterials();
    EXPECT_EQ(slots(), "m0s0 B0 m0s2 m0s3 | B1 B0 m1s2 m1s3 | B2 m2s1 m2s2 m2s3 | m3s0 m3s1 m3s2 m3s3 || k0s0 k1s0");
}

TEST_F(DarozurGraphicQualityManagerTest, AModelWithFewerRenderersSkipsTheMissingOnes) {
    // The Player layout changes four renderers and this model has two. Those present must still
    // get their materials, and the missing ones give a log message that is not an error.
    start(3, NPCCharacter::Player, true, 2);
    EXPECT_EQ(meshes[0]->sharedMaterials[0]->name(), "L0");
    EXPECT_EQ(meshes[1]->sharedMaterials[0]->name(), "L2");
    EXPECT_TRUE(tw.logContains("the renderer is missing")) << tw.logText();
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

}  // namespace
