/*
 * Checks that the setters in pose, which skip a write that would change no bit, leave a transform
 * exactly as the engine's plain setters do. Each case builds two equal rigs, writes to A with the
 * plain setter and to B with the skipping one, then compares local and world poses bit by bit. The
 * returned flag and the change stamp must both agree with whether a bit of B's local pose changed.
 * A last test covers a transform without a parent.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/testing/test_world.hpp"
#include "game/framework/pose_writes.hpp"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

/// A leaf under a turned, moved and unevenly scaled parent, built twice: one copy takes the plain
/// setter, the other the skipping one.
struct Rig {
    Transform& parent;
    Transform& leaf;
};

// The turn and uneven scale of the parent make world writes go through real arithmetic, where
// rounding can show. The leaf's local pose is set after parenting, so these numbers are relative
// to the parent. The name prefix tells the two copies apart.
Rig build(engine::testing::TestWorld& tw, const std::string& name, bool unturnedLeaf) {
    Transform& parent = tw.create(name + "Parent").transform();
    parent.setLocalPosition({1.25f, -2.0f, 3.5f});
    parent.setLocalRotation(Quaternion::euler(10.0f, 37.0f, -5.0f));
    parent.setLocalScale({1.0f, 2.0f, 0.5f});
    Transform& leaf = tw.create(name + "Leaf").transform();
    leaf.setParent(&parent, false);
    leaf.setLocalPosition({0.3f, 0.9f, 0.0f});
    leaf.setLocalRotation(unturnedLeaf ? Quaternion::identity() : Quaternion::euler(-20.0f, 5.0f, 12.0f));
    return {parent, leaf};
}

enum class Write { LocalPosition, LocalRotation, Position, Rotation };

// The value to write is a function of the transform, so each copy works it out from its own leaf
// just before the write. Only the function that matches the kind of write is set; calling the
// other, empty one would throw.
struct Case {
    std::string name;
    Write write;
    std::function<Vector3(const Transform&)> position;     // for the position writes
    std::function<Quaternion(const Transform&)> rotation;  // for the rotation writes
    /// The setter would store the bits the leaf holds already; unset where rounding decides.
    std::optional<bool> held;
    bool unturnedLeaf = false;  // the leaf's rotation is the identity, which normalising keeps exactly
};

void plain(Transform& t, const Case& c) {
    switch (c.write) {
        case Write::LocalPosition: t.setLocalPosition(c.position(t)); break;
        case Write::LocalRotation: t.setLocalRotation(c.rotation(t)); break;
        case Write::Position: t.setPosition(c.position(t)); break;
        case Write::Rotation: t.setRotation(c.rotation(t)); break;
    }
}

// Must mirror plain() case by case, because the test compares the results of the two. It also
// passes on the setter's report of whether it wrote.
bool skipping(Transform& t, const Case& c) {
    switch (c.write) {
        case Write::LocalPosition: return pose::setLocalPosition(t, c.position(t));
        case Write::LocalRotation: return pose::setLocalRotation(t, c.rotation(t));
        case Write::Position: return pose::setPosition(t, c.position(t));
        case Write::Rotation: return pose::setRotation(t, c.rotation(t));
    }
    // Reached only for a value outside the enumerators; it gives every path a return value.
    return false;
}

struct PoseWritesTest : ::testing::TestWithParam<Case> {
    engine::testing::TestWorld tw{0.02f};
};

TEST_P(PoseWritesTest, StoresWhatThePlainSetterStoresAndMarksAMoveOnlyWhenItChangesABit) {
    const Case& c = GetParam();
    Rig a = build(tw, "A", c.unturnedLeaf);
    Rig b = build(tw, "B", c.unturnedLeaf);
    // If the rigs differed before the writes, the comparisons afterwards would prove nothing about
    // the setters, so the test stops here.
    ASSERT_TRUE(pose::identical(a.leaf.localPosition(), b.leaf.localPosition()));
    ASSERT_TRUE(pose::identical(a.leaf.localRotation(), b.leaf.localRotation()));
    // Taken as copies before the write, since the leaf's own values may be changed by it.
    const Vector3 heldPosition = b.leaf.localPosition();
    const Quaternion heldRotation = b.leaf.localRotation();
    const unsigned long long stamp = b.leaf.changeStamp();

    plain(a.leaf, c);
    const bool wrote = skipping(b.leaf, c);

    EXPECT_TRUE(pose::identical(a.leaf.localPosition(), b.leaf.localPosition()));
    EXPECT_TRUE(pose::identical(a.leaf.localRotation(), b.leaf.localRotation()));
    EXPECT_TRUE(pose::identical(a.leaf.position(), b.leaf.position()));
    EXPECT_TRUE(pose::identical(a.leaf.rotation(), b.leaf.rotation()));
    // Judged from the local pose even for world writes, since a world write to the leaf ends up as
    // new local values.
    const bool changed = !pose::identical(heldPosition, b.leaf.localPosition()) ||
                         !pose::identical(heldRotation, b.leaf.localRotation());
    EXPECT_EQ(wrote, changed) << "it reports a write exactly when a bit changed";
    EXPECT_EQ(b.leaf.changeStamp() != stamp, wrote) << "only a write marks the transform moved";
    // When held is unset the outcome depends on rounding, so only the agreement between flag,
    // stamp and bits is checked.
    if (c.held) {
        EXPECT_EQ(wrote, !*c.held);
    }
}

// Hand back the leaf's own values, for the cases that write what is already there.
Vector3 localPosition(const Transform& t) { return t.localPosition(); }
Quaternion localRotation(const Transform& t) { return t.localRotation(); }

// The near misses carry the weight. Adding 1e-6 to a y of 0.9 is tiny but well above float spacing
// there, so it must be written. The leaf's z is +0, and -0 compares equal to it with a different
// sign bit, so that too is a write. A held rotation is left undecided for the turned leaf, as
// normalising it again may alter the last bits, but for the identity it must be skipped.
INSTANTIATE_TEST_SUITE_P(
    Writes, PoseWritesTest,
    ::testing::Values(
        Case{"LocalPositionHeld", Write::LocalPosition, localPosition, nullptr, true},
        Case{"LocalPositionMoved", Write::LocalPosition,
             [](const Transform& t) { return t.localPosition() + Vector3(0.0f, 1e-6f, 0.0f); }, nullptr, false},
        Case{"LocalPositionNegativeZero", Write::LocalPosition,
             [](const Transform& t) { return Vector3(t.localPosition().x, t.localPosition().y, -0.0f); }, nullptr, false},
        Case{"LocalRotationHeld", Write::LocalRotation, nullptr, localRotation, std::nullopt},
        Case{"LocalRotationHeldIdentity", Write::LocalRotation, nullptr, localRotation, true, true},
        Case{"LocalRotationTurned", Write::LocalRotation, nullptr,
             [](const Transform& t) { return t.localRotation() * Quaternion::euler(0.0f, 0.0f, 0.01f); }, false},
        Case{"LocalRotationUnnormalisedButTheSame", Write::LocalRotation, nullptr,
             [](const Transform& t) {
                 // Doubling the identity gives (0, 0, 0, 2). Normalising divides by a length of 2
                 // and returns exactly the held bits, so the write must be skipped even though the
                 // input differs.
                 const Quaternion q = t.localRotation();
                 return Quaternion(q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f);
             },
             true, true},
        Case{"PositionWorkedOutThroughTheParentAsHeld", Write::Position,
             // the round trip through the turned, scaled parent need not give the held bits back
             [](const Transform& t) { return t.parent()->transformPoint(t.localPosition()); }, nullptr, std::nullopt},
        Case{"PositionMoved", Write::Position, [](const Transform& t) { return t.position() + Vector3(0.5f, 0.0f, 0.0f); },
             nullptr, false},
        Case{"RotationTurned", Write::Rotation, nullptr,
             [](const Transform& t) { return Quaternion::euler(0.0f, 90.0f, 0.0f) * t.rotation(); }, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Without a parent there is no conversion to round, so writing back its own world pose must be
// skipped and the stamp stay put. Moving z from -1 to -1.5 must then be written and change the
// stamp.
TEST(PoseWritesRootTest, WorldWritesOfARootCompareItsOwnValues) {
    engine::testing::TestWorld tw{0.02f};
    Transform& root = tw.create("Root").transform();
    root.setPosition({2.0f, 0.5f, -1.0f});
    root.setRotation(Quaternion::euler(0.0f, 45.0f, 0.0f));
    const unsigned long long stamp = root.changeStamp();
    EXPECT_FALSE(pose::setPosition(root, root.position()));
    EXPECT_FALSE(pose::setRotation(root, root.rotation()));
    EXPECT_EQ(root.changeStamp(), stamp);
    EXPECT_TRUE(pose::setPosition(root, {2.0f, 0.5f, -1.5f}));
    EXPECT_NE(root.changeStamp(), stamp);
}

}  // namespace
