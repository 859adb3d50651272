/*
 * Checks the geometry that colliders report and how it follows their settings: world-space
 * triangles, bounds, closest points, the navigation filter and fields written by name. Each test
 * fills a fresh PhysicsWorld and reads the answers straight back. No test steps the simulation, so
 * the values must follow from transforms and setters at the moment they are asked for.
 */
#include "engine/physics/collider.hpp"

#include <gtest/gtest.h>

#include "engine/core/field_codecs.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::PhysicsWorld;

namespace {

struct ColliderTest : ::testing::Test {
    PhysicsWorld w;
};

TEST_F(ColliderTest, BoxTrianglesAreTwelveOutwardFacesInWorldSpace) {
    GameObject& g = w.box("Box", Vector3(10, 0, 0), Vector3(2, 2, 2));
    g.transform().setLocalScale(Vector3(2, 1, 1));
    std::vector<Vector3> vertices{Vector3::zero()};  // indices count from what is already there
    std::vector<int> indices;
    g.getComponent<BoxCollider>()->appendWorldTriangles(vertices, indices);
    ASSERT_EQ(indices.size(), 36u);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        // The box is convex and its centre lies inside, so centroid minus centre points out
        // through the face. A positive dot product with the normal from the winding then proves
        // that the triangle faces outwards.
        const Vector3 outward = (a + b + c) / 3.0f - Vector3(10, 0, 0);
        EXPECT_GT(Vector3::dot(Vector3::cross(b - a, c - a), outward), 0.0f) << "triangle " << i / 3;
        EXPECT_GE(indices[i], 1);
    }
    // Size 2 times scale 2 is 4 m along x, so the corners lie at 10 - 2 = 8 and 10 + 2 = 12. Index
    // 0 is the vertex put in beforehand.
    EXPECT_NEAR(vertices[1].x, 8.0f, 1e-5f);
    EXPECT_NEAR(vertices[8].x, 12.0f, 1e-5f);
}

TEST_F(ColliderTest, CapsuleTrianglesFaceOutwards) {
    GameObject& g = w.tw.create("Capsule");
    auto& c = g.addComponent<CapsuleCollider>();
    c.setDirection(2);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    c.appendWorldTriangles(vertices, indices);
    ASSERT_FALSE(indices.empty());
    float reach = 0.0f;
    for (const Vector3& v : vertices) reach = std::max(reach, std::fabs(v.z));
    // Direction 2 lays the long axis along z, so the half height of 1 m shows up in z.
    EXPECT_NEAR(reach, 1.0f, 1e-4f);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]], b = vertices[indices[i + 1]], cc = vertices[indices[i + 2]];
        // The capsule sits at the origin, so the centroid itself points outwards. Zero is allowed,
        // since a triangle without area has a zero cross product.
        EXPECT_GE(Vector3::dot(Vector3::cross(b - a, cc - a), (a + b + cc) / 3.0f), 0.0f);
    }
}

TEST_F(ColliderTest, NavigationStaticExcludesTriggersBodiesObstaclesAndControllers) {
    Collider& wall = *w.box("Wall", Vector3::zero(), Vector3::one()).getComponent<BoxCollider>();
    Collider& trigger = *w.box("Zone", Vector3::zero(), Vector3::one(), 0, true).getComponent<BoxCollider>();
    GameObject& crate = w.box("Crate", Vector3::zero(), Vector3::one());
    Rigidbody& body = crate.addComponent<Rigidbody>();
    EXPECT_TRUE(wall.isNavigationStatic());
    EXPECT_FALSE(trigger.isNavigationStatic());
    EXPECT_FALSE(crate.getComponent<BoxCollider>()->isNavigationStatic());
    // A body moved by the simulation takes its colliders out of the static set; turning it
    // kinematic puts them back at once.
    body.setIsKinematic(true);
    EXPECT_TRUE(crate.getComponent<BoxCollider>()->isNavigationStatic());
    EXPECT_FALSE(w.controller(Vector3::zero()).isNavigationStatic());
    wall.setEnabled(false);
    EXPECT_FALSE(wall.isNavigationStatic());
}

TEST_F(ColliderTest, BoundsAndClosestPointFollowTheTransform) {
    GameObject& g = w.box("Box", Vector3(0, 2, 0), Vector3(1, 2, 1));
    g.transform().setLocalScale(Vector3(2, 1, 1));
    const Bounds b = g.getComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 1e-3f);
    EXPECT_NEAR(b.center.y, 2.0f, 1e-3f);
    // Width 1 scaled by 2 reaches from x = -1 to 1, so x = 5 is clamped to 1, while a point inside
    // comes back unchanged.
    EXPECT_EQ(g.getComponent<BoxCollider>()->closestPoint(Vector3(5, 2, 0)), Vector3(1, 2, 0));
    EXPECT_EQ(g.getComponent<BoxCollider>()->closestPoint(Vector3(0.5f, 2, 0)), Vector3(0.5f, 2, 0));
}

TEST_F(ColliderTest, TypesAreRegisteredByName) {
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody",
                             "CharacterController", "HingeJoint"}) {
        const TypeDescriptor* d = TypeRegistry::find(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_NE(d->create(), nullptr) << name;
    }
    const TypeDescriptor* box = TypeRegistry::find("BoxCollider");
    EXPECT_NE(box->field("isTrigger"), nullptr);
    EXPECT_NE(box->field("size"), nullptr);
}

TEST_F(ColliderTest, FieldsWrittenByNameRebuildTheShape) {
    GameObject& g = w.box("Box", Vector3(0, 0, 5), Vector3::one());
    auto* box = g.getComponent<BoxCollider>();
    // The unit box reaches from x = -0.5 to 0.5 and the ray runs at x = 3. With a width of 8 it
    // reaches to x = 4 and is hit.
    EXPECT_FALSE(Physics::raycast(Vector3(3, 0, 0), Vector3::forward(), 10.0f));
    const TypeDescriptor& d = box->type();
    std::string error;
    NullReferenceReader reader;
    ASSERT_TRUE(d.field("size")->set(d.self(box), Json::array({8, 1, 1}), reader, error)) << error;
    // Must follow the write, so that the shape is rebuilt from the new size.
    box->onFieldsChanged();
    EXPECT_TRUE(Physics::raycast(Vector3(3, 0, 0), Vector3::forward(), 10.0f));
}

}  // namespace
