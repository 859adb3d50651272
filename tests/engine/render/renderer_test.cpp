/*
 * Checks when a renderer counts as visible, how its bounds follow the transform, and when
 * materials are copied. CameraScene supplies the world, the camera and the boxes to both the plain
 * and the parameterised fixture. Visibility is asked of the renderer directly, with no frame
 * stepped in between, so each change to the camera or the renderer must show in the next query.
 */
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/geometry_utility.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct VisibilityCase {
    const char* name;
    Vector3 position;
    bool visible;
};

/// A main camera at the origin looking along +z, 100 units deep.
struct CameraScene {
    CameraScene() {
        registerRenderTypes();
        GameObject& c = tw.create("cam");
        c.setTag("MainCamera");
        camera = &c.addComponent<Camera>();
        camera->farClipPlane = 100.0f;
    }

    // Builds a unit box centred on the position, so it reaches 0.5 to either side. The world owns
    // the object; the caller gets a reference to its renderer.
    MeshRenderer& makeBox(const Vector3& position) {
        GameObject& g = tw.create("box");
        g.transform().setPosition(position);
        g.addComponent<MeshFilter>().sharedMesh = Mesh::makeBox(Vector3::one());
        return g.addComponent<MeshRenderer>();
    }

    engine::testing::TestWorld tw;
    Camera* camera = nullptr;
};

// CameraScene is a second base rather than a fixture of its own because the two tests need
// different gtest bases. Its constructor has built the scene before a test body runs.
struct RendererTest : ::testing::Test, CameraScene {};
struct RendererVisibilityTest : ::testing::TestWithParam<VisibilityCase>, CameraScene {};

}  // namespace

TEST_P(RendererVisibilityTest, BoxIsVisibleOnlyInsideTheFrustum) {
    const VisibilityCase& c = GetParam();
    MeshRenderer& r = makeBox(c.position);
    EXPECT_EQ(r.isVisible(), c.visible);
    // The renderer's own answer must agree with a plane test on its bounds, so the two routes
    // cannot drift apart.
    EXPECT_EQ(GeometryUtility::testPlanesAABB(GeometryUtility::calculateFrustumPlanes(*camera), r.bounds()), c.visible);
}

// Partly inside counts as visible. With a far plane at 100, a box at 101 starts at 100.5 and is
// out, while one at 100.3 starts at 99.8 and is in. At x = -5.3 the right face is at -4.8, which
// is enough to cross the left edge.
INSTANTIATE_TEST_SUITE_P(
    Positions, RendererVisibilityTest,
    ::testing::Values(VisibilityCase{"InFront", Vector3(0, 0, 5), true},
                      VisibilityCase{"Behind", Vector3(0, 0, -5), false},
                      VisibilityCase{"BeyondTheFarPlane", Vector3(0, 0, 101), false},
                      VisibilityCase{"CrossingTheFarPlane", Vector3(0, 0, 100.3f), true},
                      VisibilityCase{"FarToTheSide", Vector3(50, 0, 5), false},
                      VisibilityCase{"CrossingTheLeftEdge", Vector3(-5.3f, 0, 5), true},
                      VisibilityCase{"InsideTheNearPlane", Vector3(0, 0, 0.1f), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, HiddenWhenDisabledCulledOrNoCameraSeesIt) {
    MeshRenderer& r = makeBox(Vector3(0, 0, 5));
    ASSERT_TRUE(r.isVisible());
    r.setEnabled(false);
    EXPECT_FALSE(r.isVisible());
    r.setEnabled(true);
    r.gameObject().setLayer(3);
    // Clears bit 3 alone, so the camera sees every layer except the one the box was just put on.
    camera->cullingMask = ~(1 << 3);
    EXPECT_FALSE(r.isVisible());
    // -1 has every bit set. This takes the mask out of play, so the disabled camera is the one
    // reason left for the box to be hidden.
    camera->cullingMask = -1;
    camera->setEnabled(false);
    EXPECT_FALSE(r.isVisible());
}

TEST_F(RendererTest, BoundsFollowTheTransformAndTheMesh) {
    MeshRenderer& r = makeBox(Vector3(1, 2, 3));
    r.transform().setLocalScale(Vector3(2, 4, 6));
    EXPECT_EQ(r.bounds(), Bounds(Vector3(1, 2, 3), Vector3(2, 4, 6)));
    // A quarter turn about y swaps the x and z extents: (2, 4, 6) becomes (6, 4, 2). The check
    // allows a small error because the rotation is computed in floats.
    r.transform().setEulerAngles(Vector3(0, 90, 0));
    const Bounds turned = r.bounds();
    EXPECT_NEAR(turned.size().x, 6.0f, 1e-4f);
    EXPECT_NEAR(turned.size().z, 2.0f, 1e-4f);
}

TEST_F(RendererTest, MaterialGivesAnInstanceAndLeavesTheSharedOneUntouched) {
    auto shared = std::make_shared<Material>("Wall");
    shared->setColor(Color::red());
    MeshRenderer& a = makeBox(Vector3::zero());
    MeshRenderer& b = makeBox(Vector3::zero());
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);

    // Reading material() copies the shared material and puts the copy in this renderer's slot. The
    // colour change therefore reaches neither the shared material nor b.
    auto instance = a.material();
    ASSERT_NE(instance, shared);
    EXPECT_EQ(instance->name(), "Wall (Instance)");
    instance->setColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b.sharedMaterial(), shared);
    // the instance is now the renderer's material, made once
    EXPECT_EQ(a.material(), instance);
    EXPECT_EQ(a.sharedMaterial(), instance);
}

TEST_F(RendererTest, MaterialListInstancesEverySlotAndWritesBackAsGiven) {
    auto m0 = std::make_shared<Material>("Body");
    auto m1 = std::make_shared<Material>("Cloth");
    auto cheap = std::make_shared<Material>("Cheap");
    MeshRenderer& r = makeBox(Vector3::zero());
    r.setMaterials({m0, m1});
    auto list = r.materials();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0], m0);
    EXPECT_NE(list[1], m1);
    // The list is a copy of the slots, so the change takes effect when it is written back.
    list[1] = cheap;
    r.setMaterials(list);
    EXPECT_EQ(r.sharedMaterials[1], cheap);
    // a material assigned as given is still shared: reading the list copies it
    EXPECT_NE(r.materials()[1], cheap);
    // Slot 0 already holds this renderer's own instance, so reading the list again does not copy
    // it a second time.
    EXPECT_EQ(r.materials()[0], list[0]);
}
