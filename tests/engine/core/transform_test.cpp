/*
 * Checks that the world values a Transform keeps are still right after it or an ancestor changes.
 * Each case builds the same small hierarchy, reads every world value so that there is something
 * kept, applies one or two changes, and compares the result with a clone whose values have never
 * been read. The comparison is bit for bit, so a kept value must equal what a fresh calculation
 * gives, with no tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// Three levels under a turned, moved and unevenly scaled root, and a second root to re-parent into.
struct Rig {
    // These are references to transforms owned by the test's world, so a Rig must not outlive it.
    Transform& root;
    Transform& middle;
    Transform& leaf;
    Transform& other;
};

struct Change {
    // Also becomes part of the test's name, which googletest limits to letters, digits and
    // underscores and which must be unique in the suite.
    std::string name;
    std::function<void(Rig&)> first;
    std::function<void(Rig&)> second;  // run after every world value was read again, when set
};

/// The world values a reader sees, as the bits of each float.
using Pose = std::array<std::uint32_t, 13>;

// Comparing bits is stricter than comparing floats: 0.0 and -0.0 differ, while a NaN equals
// another with the same bits.
Pose readPose(const Transform& t) {
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    const Vector3 e = t.eulerAngles();
    const Vector3 f = t.forward();
    // The order gives meaning to the index in a failure message: 0 to 2 position, 3 to 6 rotation,
    // 7 to 9 angles, 10 to 12 forward.
    const std::array<float, 13> values{p.x, p.y, p.z, q.x, q.y, q.z, q.w, e.x, e.y, e.z, f.x, f.y, f.z};
    Pose bits{};
    for (std::size_t i = 0; i < values.size(); ++i) bits[i] = std::bit_cast<std::uint32_t>(values[i]);
    return bits;
}

// The results are dropped on purpose. The reading itself matters, since a value that was never
// read cannot be stale.
void readAll(Rig& rig) {
    for (Transform* t : {&rig.root, &rig.middle, &rig.leaf, &rig.other}) readPose(*t);
}

struct TransformTest : ::testing::TestWithParam<Change> {
    engine::testing::TestWorld tw{0.02f};

    Rig build() {
        Transform& root = tw.create("root").transform();
        Transform& middle = tw.create("middle").transform();
        Transform& leaf = tw.create("leaf").transform();
        Transform& other = tw.create("other").transform();
        root.setPosition(Vector3(1.3f, -0.7f, 4.1f));
        root.setRotation(Quaternion::euler(12.5f, 37.0f, -8.25f));
        root.setLocalScale(Vector3(1.5f, 0.8f, 2.2f));
        // With false the local values stay as they are, and the calls that follow set them
        // directly. Uneven scales above turned children make the order of the calculation matter.
        middle.setParent(&root, false);
        middle.setLocalPosition(Vector3(0.4f, 1.1f, -2.3f));
        middle.setLocalRotation(Quaternion::euler(-33.0f, 71.5f, 5.0f));
        leaf.setParent(&middle, false);
        leaf.setLocalPosition(Vector3(-0.9f, 0.25f, 0.6f));
        leaf.setLocalRotation(Quaternion::euler(3.0f, -121.0f, 44.0f));
        leaf.setLocalScale(Vector3(0.5f, 0.5f, 1.25f));
        other.setPosition(Vector3(-6.0f, 2.0f, 0.5f));
        other.setRotation(Quaternion::euler(0.0f, -64.0f, 17.0f));
        other.setLocalScale(Vector3(0.75f, 1.0f, 3.0f));
        return Rig{root, middle, leaf, other};
    }

    /// Each transform's world values against those of a clone of its tree, whose values were never
    /// read before: the clone copies the local values as they stand.
    ::testing::AssertionResult matchesFreshClone(Transform& t) {
        // The whole tree is cloned, because a world value depends on every ancestor.
        Transform& top = t.root();
        GameObject& clone = tw.world().instantiate(top.gameObject());
        std::string path = t.path();
        // Cutting off the root's name leaves the way down from it: "root/middle/leaf" becomes
        // "/middle/leaf", and find() gets "middle/leaf". For the root itself nothing is left, and
        // the clone is the match.
        path = path.substr(top.gameObject().name().size());
        Transform* fresh = path.empty() ? &clone.transform() : clone.transform().find(path.substr(1));
        if (!fresh) return ::testing::AssertionFailure() << "no clone of " << t.path();
        const Pose kept = readPose(t);
        const Pose worked = readPose(*fresh);
        if (kept == worked) return ::testing::AssertionSuccess();
        std::ostringstream out;
        out << t.path() << " reads other bits than a fresh clone (position, rotation, angles, forward):";
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (kept[i] != worked[i]) out << " [" << i << "] " << std::bit_cast<float>(kept[i]) << " vs " << std::bit_cast<float>(worked[i]);
        }
        return ::testing::AssertionFailure() << out.str();
    }
};

TEST_P(TransformTest, KeptWorldValuesMatchFreshOnesAfterAChange) {
    Rig rig = build();
    // Without this read the values would first be worked out after the change, and a missing
    // update would go unnoticed.
    readAll(rig);
    GetParam().first(rig);
    if (GetParam().second) {
        readAll(rig);
        GetParam().second(rig);
    }
    // All four are checked, including those the change should not touch. A change to the root must
    // reach the leaf two levels below.
    for (Transform* t : {&rig.root, &rig.middle, &rig.leaf, &rig.other}) EXPECT_TRUE(matchesFreshClone(*t));
}

// The cases change each level of the tree and its parent links. The last two read everything
// between two changes, so the second one meets values kept after the first.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformTest,
    ::testing::Values(
        Change{"RootMoved", [](Rig& r) { r.root.setPosition(Vector3(-2.0f, 0.5f, 9.0f)); }, {}},
        Change{"RootTurned", [](Rig& r) { r.root.rotate(Vector3(0.0f, 45.0f, 10.0f)); }, {}},
        Change{"RootScaled", [](Rig& r) { r.root.setLocalScale(Vector3(0.3f, 2.0f, 1.0f)); }, {}},
        Change{"MiddleTurned", [](Rig& r) { r.middle.setLocalEulerAngles(Vector3(90.0f, 10.0f, -30.0f)); }, {}},
        Change{"LeafMoved", [](Rig& r) { r.leaf.translate(Vector3(0.0f, 0.0f, 1.5f)); }, {}},
        Change{"ReparentedKeepingWorldPose", [](Rig& r) { r.middle.setParent(&r.other, true); }, {}},
        Change{"ReparentedKeepingLocalValues", [](Rig& r) { r.middle.setParent(&r.other, false); }, {}},
        Change{"Unparented", [](Rig& r) { r.middle.setParent(nullptr); }, {}},
        Change{"TwoChangesWithReadsBetween", [](Rig& r) { r.root.setRotation(Quaternion::euler(-5.0f, 150.0f, 0.0f)); },
               [](Rig& r) { r.middle.setPosition(Vector3(3.0f, 3.0f, -1.0f)); }},
        Change{"ReparentedThenParentTurned", [](Rig& r) { r.leaf.setParent(&r.other, true); },
               [](Rig& r) { r.other.setLocalRotation(Quaternion::euler(20.0f, 0.0f, 0.0f)); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
