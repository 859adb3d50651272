/*
 * Exercises the player's weapons through the controller: bat and knife swings, shoves, pickups and
 * disarms, the revolver, bullet spread and marks, and kicks at a held door. WeaponWorld brings a
 * player into a controllable state and places tagged characters around him, whose receivers count
 * the messages that hits send them. ShotWorld adds a camera facing a wall for the shooting tests.
 * Actions run as timed sequences, so most tests start one, step the world past its end and only
 * then look at the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input_feed.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_object.hpp"
#include "player_fixture.hpp"

using engine::Vector3;
using player_test::PlayerWorld;

namespace {

/// Stands in for a character's controller: counts the hit messages that reach it.
struct HitReceiver : engine::Behaviour {
    int scratches = 0;
    int shoves = 0;
    int bulletHits = 0;
    void ScratchMe() { ++scratches; }
    void GetsShoved() { ++shoves; }
    void GetHit() { ++bulletHits; }
    // Messages are sent by name, so a method has to be listed here under the exact name the weapon
    // code sends, or the hit will not reach it.
    static void describe(engine::TypeInfo<HitReceiver>& t) {
        t.method("ScratchMe", &HitReceiver::ScratchMe);
        t.method("GetsShoved", &HitReceiver::GetsShoved);
        t.method("GetHit", &HitReceiver::GetHit);
    }
};

/// A receiver that reads the strength a bat hit carries.
struct BatHitReceiver : engine::Behaviour {
    std::vector<float> hits;
    // Takes the value as an argument, unlike HitReceiver::ScratchMe, so the test can see which
    // strength was passed along.
    void ScratchMe(float value) { hits.push_back(value); }
    static void describe(engine::TypeInfo<BatHitReceiver>& t) { t.method("ScratchMe", &BatHitReceiver::ScratchMe); }
};

struct WeaponWorld {
    PlayerWorld w;
    WeaponWorld() {
        // A static local is initialised once per process, so the types are registered a single
        // time however many tests build a WeaponWorld.
        static const bool registered = [] {
            engine::TypeRegistry::add<HitReceiver>("HitReceiver");
            engine::TypeRegistry::add<BatHitReceiver>("BatHitReceiver");
            return true;
        }();
        (void)registered;
        w.wire();
        w.settle();
        // Out of the start chair, whose hold takes control away every frame until it lets go.
        w.pc.boundedInChair = false;
        w.tw.stepSeconds(0.6f);
        // Set by hand so that each test starts from the same state, free to act, whatever the
        // start-up sequence left behind.
        w.pc.controllable = true;
        w.pc.inAction = false;
        w.pc.fellDown = false;
    }
    // Several tests end with a key still held; releasing everything here keeps it out of the next
    // test.
    ~WeaponWorld() { engine::InputFeed::releaseAll(); }

    /// A character standing at `offset` from the player (player space: z ahead, x right).
    engine::GameObject& character(const std::string& name, const Vector3& offset) {
        engine::GameObject& g = w.box(name, w.player.transform().position() + offset, {0.6f, 1.8f, 0.6f});
        // The tag marks the box as a character. Its message receiver is added separately, which
        // allows a character without one.
        g.addComponent<NPCDetectionTag>().type = NPCType::NPC;
        return g;
    }
    HitReceiver& target(const std::string& name, const Vector3& offset) {
        return character(name, offset).addComponent<HitReceiver>();
    }

    void fire() { engine::InputFeed::tapButton("Fire1"); }

    /// What a weapon pickup does: name itself, hand the weapon over, then go.
    void pickUp(engine::GameObject& pickup, const std::function<void(PlayerController&)>& take) {
        // The new pickup is named before take() runs. When a weapon is already held, the
        // controller therefore still has to put back the earlier pickup, not the one named here.
        w.pc.currentHoldingWeapon = &pickup;
        take(w.pc);
        pickup.setActive(false);
    }
};

TEST(WeaponTest, FirePressWithTheBatRaisedDoesNothing) {
    WeaponWorld h;
    h.w.pc.hasBatInHand = true;
    engine::InputFeed::keyDown(engine::KeyCode::Mouse1);
    h.w.tw.step(2);
    ASSERT_TRUE(h.w.pc.isBlocking);
    h.fire();
    h.w.tw.step(1);
    EXPECT_FALSE(h.w.pc.isAttackingKnife);
    EXPECT_FALSE(h.w.pc.isSequenceRunning("attackingKnife"));
    EXPECT_TRUE(h.w.pc.isBlocking) << "a refused press leaves the block as it was";
    // The block timer is still at its full 0.2 s, as it does not run down while the block is held.
    EXPECT_FLOAT_EQ(h.w.pc.isBlockTimer, 0.2f);
}

TEST(WeaponTest, RefusedPressesDoNotCountTheBlockTimerDown) {
    WeaponWorld h;
    h.w.pc.hasBatInHand = true;
    engine::InputFeed::keyDown(engine::KeyCode::Mouse1);
    h.w.tw.step(2);
    engine::InputFeed::keyUp(engine::KeyCode::Mouse1);
    h.w.tw.step(1);
    const float afterRelease = h.w.pc.isBlockTimer;
    // One step of 0.02 s after the release: 0.2 - 0.02 = 0.18.
    EXPECT_NEAR(afterRelease, 0.18f, 1e-5f) << "one physics step per rendered frame";
    // Each refused press costs a frame in which the timer stands still, so after four of them it
    // still reads 0.18.
    for (int i = 0; i < 4; ++i) {
        h.fire();
        h.w.tw.step(1);
    }
    EXPECT_FLOAT_EQ(h.w.pc.isBlockTimer, afterRelease);
    EXPECT_FALSE(h.w.pc.isAttackingKnife);
    h.w.tw.step(9);  // ten steps after the block in all: 0.2 s
    // Nine steps take off the remaining 0.18 s. The exact comparison also requires the timer to
    // stop at zero and not run below it.
    EXPECT_EQ(h.w.pc.isBlockTimer, 0.0f);
    h.fire();
    h.w.tw.step(1);
    EXPECT_TRUE(h.w.pc.isAttackingKnife);
}

struct SwingCase {
    std::string name;
    bool bat;
    // The length of the whole swing; the test checks 0.05 s before and after it, so at 1.00 and
    // 1.10 s for the knife and 1.20 and 1.30 s for the bat.
    float seconds;
    friend void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }
};

struct SwingTimingTest : ::testing::TestWithParam<SwingCase> {};

TEST_P(SwingTimingTest, SwingLastsItsWeaponsTime) {
    const SwingCase& c = GetParam();
    WeaponWorld h;
    (c.bat ? h.w.pc.hasBatInHand : h.w.pc.hasKnifeInHand) = true;
    // One method serves both weapons; the flag set above decides which duration applies.
    h.w.pc.AttackWithKnife();
    ASSERT_TRUE(h.w.pc.isAttackingKnife);
    h.w.tw.stepSeconds(c.seconds - 0.05f);
    EXPECT_TRUE(h.w.pc.isAttackingKnife);
    h.w.tw.stepSeconds(0.1f);
    EXPECT_FALSE(h.w.pc.isAttackingKnife);
}

INSTANTIATE_TEST_SUITE_P(Weapons, SwingTimingTest,
                         ::testing::Values(SwingCase{"Knife", false, 1.05f}, SwingCase{"Bat", true, 1.25f}),
                         [](const auto& info) { return info.param.name; });

TEST(WeaponTest, SwingStrikesTheCharacterInFrontNearestToThePlayerOnly) {
    WeaponWorld h;
    h.w.pc.hasKnifeInHand = true;
    // The sweep starts well ahead of the player, nearer to the farther character than to the near one.
    engine::GameObject& attackPoint = h.w.tw.create("AttackPoint");
    attackPoint.transform().setParent(&h.w.player.transform(), false);
    // From 1.6 the farther character at 1.9 is only 0.3 away and the near one at 1.0 is 0.6 away.
    // Choosing by distance from the sweep's start would hit the wrong one; by distance from the
    // player it is 1.0 against 1.9.
    attackPoint.transform().setLocalPosition({0.0f, 0.0f, 1.6f});
    h.w.pc.attackPoint = &attackPoint.transform();
    HitReceiver& near = h.target("Near", {0.0f, 0.0f, 1.0f});
    HitReceiver& farther = h.target("Farther", {0.0f, 0.0f, 1.9f});
    HitReceiver& behind = h.target("Behind", {0.0f, 0.0f, -1.2f});
    // About 10.4 away (6 times the square root of 3), well outside a weapon's reach.
    HitReceiver& diagonal = h.target("Diagonal", {6.0f, 6.0f, 6.0f});
    // One step lets the physics world take in the new colliders before the swing looks for them.
    h.w.tw.step(1);
    h.w.pc.AttackWithKnife();
    h.w.tw.stepSeconds(1.1f);
    EXPECT_EQ(near.scratches, 1);
    EXPECT_EQ(farther.scratches, 0);
    EXPECT_EQ(behind.scratches, 0) << "the sweep runs along the player's facing";
    EXPECT_EQ(diagonal.scratches, 0) << "the sweep is limited to the weapon's reach";
}

TEST(WeaponTest, SwingFindsTheHandleOfACharacterWhoseColliderIsOnAChild) {
    WeaponWorld h;
    // As her prefab has it: the handle on the character's root, the capsule on its body below.
    engine::GameObject& character = h.w.tw.create("Character");
    character.transform().setPosition(h.w.player.transform().position() + Vector3{0.0f, 0.0f, 1.0f});
    character.addComponent<NPCDetectionTag>().type = NPCType::NPC;
    HitReceiver& receiver = character.addComponent<HitReceiver>();
    // The sweep meets this child's collider, while the tag and the receiver sit on the parent, so
    // the hit has to be resolved upwards through the hierarchy.
    engine::GameObject& body = h.w.box("CharacterBody", character.transform().position(), {0.6f, 1.8f, 0.6f});
    body.transform().setParent(&character.transform());
    h.w.tw.step(1);
    h.w.pc.AttackWithKnife();
    h.w.tw.stepSeconds(1.1f);
    EXPECT_EQ(receiver.scratches, 1);
}

TEST(WeaponTest, BatSwingCarriesOneAndRequiresAReceiver) {
    WeaponWorld h;
    h.w.pc.hasBatInHand = true;
    BatHitReceiver& target = h.character("Target", {0.0f, 0.0f, 1.0f}).addComponent<BatHitReceiver>();
    h.w.tw.step(1);
    h.w.pc.AttackWithKnife();
    // Past the bat's 1.25 s, so the swing is over and a second hit would show up as an extra entry
    // in the list.
    h.w.tw.stepSeconds(1.3f);
    EXPECT_EQ(target.hits, std::vector<float>{1.0f});
}

TEST(WeaponTest, BatSwingOnACharacterWithoutReceiverIsReported) {
    WeaponWorld h;
    h.w.pc.hasBatInHand = true;
    h.character("NoReceiver", {0.0f, 0.0f, 1.0f});
    h.w.tw.step(1);
    h.w.pc.AttackWithKnife();
    h.w.tw.stepSeconds(1.3f);
    // The object named in the message is the character that was struck, and the text has to match
    // in full. The error count below rules out any further error.
    EXPECT_EQ(h.w.count("SendMessageUpwards ScratchMe has no receiver! (object 'NoReceiver')"), 1) << h.w.tw.logText();
    EXPECT_EQ(h.w.tw.logCount(engine::LogLevel::Error), 1) << h.w.tw.logText();
}

TEST(WeaponTest, ShoveSendsGetsShovedAndLastsOneSecond) {
    WeaponWorld h;
    HitReceiver& target = h.target("Target", {0.0f, 0.0f, 1.0f});
    h.w.tw.step(1);
    h.w.pc.ShovingTheTarget();
    EXPECT_TRUE(h.w.rig.isFollowingPlayerHead);
    // A shove shares the isAttackingKnife flag with the swings, so it blocks them while it lasts.
    // The checks at 0.95 s and 1.05 s bracket its one second.
    h.w.tw.stepSeconds(0.95f);
    EXPECT_TRUE(h.w.pc.isAttackingKnife);
    h.w.tw.stepSeconds(0.1f);
    EXPECT_FALSE(h.w.pc.isAttackingKnife);
    EXPECT_FALSE(h.w.rig.isFollowingPlayerHead);
    EXPECT_EQ(target.shoves, 1);
    EXPECT_EQ(target.scratches, 0);
}

TEST(WeaponTest, TakingAWeaponPutsTheOneHeldBackIntoTheWorld) {
    WeaponWorld h;
    engine::GameObject& knifeHand = h.w.tw.create("KnifeHand");
    // A distinctive position: the dropped knife has to turn up exactly here, which shows that it
    // is taken from the hand object and not from the pickup's old place.
    knifeHand.transform().setPosition({1.0f, 1.5f, 2.0f});
    engine::GameObject& batHand = h.w.tw.create("BatHand");
    h.w.pc.knifeObj = &knifeHand;
    h.w.pc.batObj = &batHand;
    engine::GameObject& knifePickup = h.w.tw.create("KnifePickup");
    engine::GameObject& batPickup = h.w.tw.create("BatPickup");
    // pickUp leaves the pickup inactive, so finding it active later proves that the controller
    // brought it back.
    h.pickUp(knifePickup, &PlayerController::TakeKnife);
    EXPECT_TRUE(h.w.pc.hasKnifeInHand);
    h.pickUp(batPickup, &PlayerController::TakeBat);
    EXPECT_TRUE(h.w.pc.hasBatInHand);
    EXPECT_FALSE(h.w.pc.hasKnifeInHand);
    EXPECT_FALSE(knifeHand.activeSelf());
    EXPECT_TRUE(knifePickup.activeSelf()) << "the knife lies where the hand held it";
    EXPECT_EQ(knifePickup.transform().position(), Vector3(1.0f, 1.5f, 2.0f));
    EXPECT_FALSE(batPickup.activeSelf());

    h.w.pc.DropCurrentHoldingWeapon();  // a disarm
    EXPECT_FALSE(h.w.pc.hasBatInHand);
    EXPECT_TRUE(batPickup.activeSelf());
}

TEST(WeaponTest, ADisarmBeforeTheRevolverIsArmedPutsItBackAndItIsNeverLost) {
    WeaponWorld h;
    engine::GameObject& gunHand = h.w.tw.create("GunHand");
    gunHand.transform().setPosition({0.5f, 1.2f, 0.5f});
    engine::GameObject& knifeHand = h.w.tw.create("KnifeHand");
    h.w.pc.gunObj = &gunHand;
    h.w.pc.knifeObj = &knifeHand;
    engine::GameObject& gunPickup = h.w.tw.create("GunPickup");
    engine::GameObject& knifePickup = h.w.tw.create("KnifePickup");
    // TakeGun needs a bullet count, so it is wrapped to fit the one-argument signature pickUp
    // expects.
    auto takeRevolver = [](PlayerController& pc) { pc.TakeGun(6); };
    h.pickUp(gunPickup, takeRevolver);
    ASSERT_FALSE(h.w.pc.hasGunInHand) << "armed only once the check action ends";

    // At this point the gun is shown in the hand but hasGunInHand is still false, so a drop that
    // looked only at that flag would miss it.
    h.w.pc.DropCurrentHoldingWeapon();  // an attacker disarms the player at once
    EXPECT_FALSE(gunHand.activeSelf());
    EXPECT_TRUE(gunPickup.activeSelf());
    EXPECT_EQ(gunPickup.transform().position(), Vector3(0.5f, 1.2f, 0.5f));
    // Well past the check action, which the next test finds finished within 0.2 s. A sequence that
    // survived the drop would have armed the gun by now.
    h.w.tw.stepSeconds(0.5f);
    EXPECT_FALSE(h.w.pc.hasGunInHand) << "the check action does not arm a dropped revolver";
    EXPECT_FALSE(gunHand.activeSelf());

    h.pickUp(gunPickup, takeRevolver);  // picked up again...
    h.pickUp(knifePickup, &PlayerController::TakeKnife);  // ...and swapped for the knife before it is armed
    EXPECT_TRUE(gunPickup.activeSelf());
    EXPECT_FALSE(gunHand.activeSelf());
    h.w.tw.stepSeconds(0.5f);
    EXPECT_FALSE(h.w.pc.hasGunInHand);
    EXPECT_TRUE(h.w.pc.hasKnifeInHand);
    h.w.pc.DropCurrentHoldingWeapon();
    EXPECT_TRUE(knifePickup.activeSelf());
    // The revolver was put back at the swap, and dropping the knife must not hide it again, so
    // both pickups lie in the world at the end.
    EXPECT_TRUE(gunPickup.activeSelf());
}

TEST(WeaponTest, SecondRevolverAddsItsBullets) {
    WeaponWorld h;
    engine::GameObject& gunHand = h.w.tw.create("GunHand");
    h.w.pc.gunObj = &gunHand;
    h.w.pc.TakeGun(6);
    // The bullets count at once, while the gun is armed only when the check action ends.
    EXPECT_EQ(h.w.pc.currentBullets, 6);
    EXPECT_TRUE(gunHand.activeSelf());
    h.w.tw.stepSeconds(0.2f);
    ASSERT_TRUE(h.w.pc.hasGunInHand) << "armed once the check action is over";
    h.w.pc.TakeGun(4);
    // 6 + 4 = 10: a second revolver adds to the count and leaves the armed state alone, with no
    // new wait.
    EXPECT_EQ(h.w.pc.currentBullets, 10);
    EXPECT_TRUE(h.w.pc.hasGunInHand);
}

TEST(WeaponTest, EmptyRevolverClicksAndBlocksTheNextPullForOneSecond) {
    WeaponWorld h;
    // With no bullets left the pull only clicks, yet it still sets isShootingGun, and that flag
    // holds off the next pull until it clears.
    h.w.pc.currentBullets = 0;
    h.w.pc.ShootGun();
    EXPECT_TRUE(h.w.pc.gunEmptyClicked);
    EXPECT_TRUE(h.w.pc.isShootingGun);
    h.w.tw.stepSeconds(0.95f);
    EXPECT_TRUE(h.w.pc.isShootingGun);
    h.w.tw.stepSeconds(0.1f);
    EXPECT_FALSE(h.w.pc.isShootingGun);
}

/// A camera at the origin looking along +z at a wall 10 m away.
struct ShotWorld : WeaponWorld {
    engine::GameObject& cameraObject = w.tw.create("MainCamera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    // The wall is 1 thick and centred at 10.5, so its near face lies at z = 10. The constructor
    // raises it to the camera's height.
    engine::GameObject& wall = w.box("Wall", {0.0f, 0.0f, 10.5f}, {40.0f, 40.0f, 1.0f});
    engine::GameObject& woodHole = w.tw.create("WoodHole");
    engine::GameObject& fleshHole = w.tw.create("FleshHole");
    engine::GameObject& defaultHole = w.tw.create("DefaultHole");
    ShotWorld() {
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0.0f, 5.0f, 0.0f});
        wall.transform().setPosition({0.0f, 5.0f, 10.5f});
        // The first field is matched against the surface tag, with Default as the fallback. The
        // last one is true only for Flesh, the case that expects an unparented mark and a GetHit
        // message.
        w.pc.Bulletmarks = {{"Default", &defaultHole, false}, {"Wood", &woodHole, false}, {"Flesh", &fleshHole, true}};
        // Behind the camera, so the player's own body is not in the line of fire.
        w.player.transform().setPosition({0.0f, 1.08f, -5.0f});
        w.tw.step(1);
    }
    /// Copies of a mark template in the scene.
    int copies(const std::string& hole) {
        int n = 0;
        for (engine::Transform* t : engine::GameObject::findObjectsOfType<engine::Transform>(true))
            n += t->gameObject().name() == hole + "(Clone)" ? 1 : 0;
        return n;
    }
};

TEST(BulletSpreadTest, AimNarrowsTheSpreadToATenthOfAPercent) {
    ShotWorld s;
    // Half the height the camera sees at the wall, with the angle turned into radians. A 60 degree
    // view would give 10 * tan(30°), about 5.77.
    const float halfHeight = 10.0f * std::tan(s.camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    float widest = 0.0f;
    s.w.pc.aimingZoom = 0.99f;
    for (int i = 0; i < 40; ++i) {
        s.w.pc.FireOnePellet();
        // The camera stands at height 5 and looks straight ahead, so the distance from 5 is the
        // vertical deviation. FireOnePellet leaves its impact in hit.
        widest = std::max(widest, std::abs(s.w.pc.hit.point.y - 5.0f));
    }
    // The limit is a share of the full view height: 0.001 at a zoom of 0.99 and 0.1 at zero, which
    // fits 0.1 * (1 - aimingZoom). With a half height of 5.77 that is about 0.012 and 1.15.
    EXPECT_LE(widest, 2.0f * 0.001f * halfHeight + 1e-3f);
    widest = 0.0f;
    s.w.pc.aimingZoom = 0.0f;
    for (int i = 0; i < 40; ++i) {
        s.w.pc.FireOnePellet();
        widest = std::max(widest, std::abs(s.w.pc.hit.point.y - 5.0f));
    }
    // The lower bound shows that the spread really opens up. If draws are even over the full
    // range, all 40 staying within a fifth of it is next to impossible.
    EXPECT_GT(widest, 2.0f * 0.02f * halfHeight);
    EXPECT_LE(widest, 2.0f * 0.1f * halfHeight + 1e-3f);
}

struct MarkCase {
    std::string name;
    std::string surfaceTag;
    std::string hole;
    bool parented;
    int bulletHits;
    friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
};

struct BulletMarkTest : ::testing::TestWithParam<MarkCase> {};

TEST_P(BulletMarkTest, LeavesTheSurfacesMark) {
    const MarkCase& c = GetParam();
    ShotWorld s;
    s.wall.setTag(c.surfaceTag);
    // Added for every surface, so a count of 0 means that no GetHit was sent, not that nobody was
    // there to receive it.
    HitReceiver& receiver = s.wall.addComponent<HitReceiver>();
    s.w.pc.aimingZoom = 0.99f;
    s.w.pc.FireOnePellet();
    int total = 0;
    for (const char* hole : {"WoodHole", "FleshHole", "DefaultHole"}) total += s.copies(hole);
    // One mark in total and one of the expected kind together rule out a second mark from another
    // template.
    EXPECT_EQ(total, 1);
    EXPECT_EQ(s.copies(c.hole), 1);
    engine::GameObject* mark = engine::GameObject::find(c.hole + "(Clone)");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->transform().parent() == &s.wall.transform(), c.parented);
    if (!c.parented) {
        EXPECT_EQ(mark->transform().position(), s.w.pc.hit.point) << "no offset on flesh";
    } else {
        // The wall's near face looks towards -z, so a mark lifted by 0.02 sits at about 9.98 for a
        // hit at z = 10.
        EXPECT_NEAR(mark->transform().position().z, s.w.pc.hit.point.z - 0.02f, 1e-4f) << "lifted off the wall";
    }
    EXPECT_EQ(receiver.bulletHits, c.bulletHits);
}

INSTANTIATE_TEST_SUITE_P(Weapons, BulletMarkTest,
                         ::testing::Values(MarkCase{"Wood", "Wood", "WoodHole", true, 0},
                                           MarkCase{"UnknownTagGetsTheDefault", "Metal", "DefaultHole", true, 0},
                                           MarkCase{"Flesh", "Flesh", "FleshHole", false, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(HeldDoorKickTest, FirstTwoKicksFeedHerTimerAndTheThirdOpensTheDoor) {
    WeaponWorld h;
    engine::GameObject& her = h.w.tw.create("Darozur");
    DarozurMoodController& mood = her.addComponent<DarozurMoodController>();
    DarozurController& darozur = her.addComponent<DarozurController>();
    darozur.mood = &mood;
    h.w.pc.darozurController = &darozur;
    engine::GameObject& door = h.w.tw.create("door");
    // The kicked object carries both components, one for her side of the door and one for its
    // movement.
    door.addComponent<AIInteractibleObject>();
    door.addComponent<DynamicObject>();
    auto kick = [&] {
        h.w.pc.KickDoor(&door);
        // Lets one kick run its course before the next, so that each call counts as a separate
        // kick.
        h.w.tw.stepSeconds(0.3f);
    };
    kick();
    EXPECT_EQ(darozur.numberOfTimeHoldedDoorKicked, 1);
    EXPECT_FLOAT_EQ(mood.waitingExpireTimer, 20.0f);
    kick();
    EXPECT_FLOAT_EQ(mood.waitingExpireTimer, 40.0f);
    // The count still rises to 3, but the timer stays at 40 instead of going to 60, as it would if
    // this kick added its 20 as the first two did.
    kick();
    EXPECT_EQ(darozur.numberOfTimeHoldedDoorKicked, 3);
    EXPECT_FLOAT_EQ(mood.waitingExpireTimer, 40.0f) << "the third kick opens the door instead";
}

}  // namespace
