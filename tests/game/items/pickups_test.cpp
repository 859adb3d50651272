/*
 * Checks what pickups do to the player when used (weapons, health packs and bottles, mask, brick,
 * tea, shoes), along with a loose item's timers, the door ray and a one-shot animation. Each test
 * builds its own PickupWorld, sets up the object, often sends it "UseObject", and then reads the
 * outcome from the player controller, the health, the hint line or the sound records. Cases that
 * differ only in their values are rows of a table run through one parameterised body. Where a
 * component acts on its fields at creation, live() keeps the object inactive until they are set.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/items/health_pack.hpp"
#include "game/items/interact_animation.hpp"
#include "game/items/melee_weapon.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/player_open_door.hpp"
#include "game/items/revolvor_gun.hpp"
#include "game/items/shoes.hpp"
#include "game/items/supporter_item.hpp"
#include "game/world/door.hpp"
#include "tests/game/items/pickups_fixture.hpp"

using engine::Vector3;
using pickups_test::PickupWorld;

namespace {

// -- weapons --

struct WeaponCase {
    // Also becomes the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* label;
    MeleeWeaponType type;
    // A member pointer lets one test body check a different flag of the controller for each row.
    bool PlayerController::*inHand;
};

// GoogleTest finds this by argument type and prints the label when a case fails, instead of the
// raw bytes of the struct.
void PrintTo(const WeaponCase& c, std::ostream* os) { *os << c.label; }

class MeleeWeaponTest : public ::testing::TestWithParam<WeaponCase> {};

TEST_P(MeleeWeaponTest, HandsItsWeaponOverAndStaysAsTheHeldPickup) {
    const WeaponCase& c = GetParam();
    PickupWorld p;
    engine::GameObject& pickup = p.object("Weapon");
    pickup.addComponent<MeleeWeapon>().meleeType = c.type;
    pickup.sendMessage("UseObject");
    EXPECT_TRUE(p.pc.*c.inHand);
    // The player refers to the pickup object itself, so using it must hide it and not destroy it;
    // a destroyed pickup would leave nothing to hold.
    EXPECT_EQ(p.pc.currentHoldingWeapon.get(), &pickup);
    EXPECT_FALSE(pickup.activeSelf());
    EXPECT_FALSE(pickup.isDestroyPending());
}

INSTANTIATE_TEST_SUITE_P(Weapons, MeleeWeaponTest,
                         ::testing::Values(WeaponCase{"Knife", MeleeWeaponType::Knife, &PlayerController::hasKnifeInHand},
                                           WeaponCase{"Bat", MeleeWeaponType::Bat, &PlayerController::hasBatInHand},
                                           WeaponCase{"Scissor", MeleeWeaponType::Scissor, &PlayerController::hasScissorInHand},
                                           WeaponCase{"AxeGivesTheScissors", MeleeWeaponType::Axe,
                                                      &PlayerController::hasScissorInHand}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(RevolvorGunTest, HandsTheGunWithItsRoundsAndHidesItself) {
    PickupWorld p;
    engine::GameObject& model = p.object("GunInHand");
    // Hidden first, so that finding it active afterwards proves the pickup switched it on.
    model.setActive(false);
    p.pc.gunObj = &model;
    engine::GameObject& pickup = p.object("Revolver");
    pickup.addComponent<RevolvorGun>().bullets = 4;
    pickup.sendMessage("UseObject");
    EXPECT_TRUE(model.activeSelf());
    EXPECT_EQ(p.pc.currentHoldingWeapon.get(), &pickup);
    EXPECT_FALSE(pickup.activeSelf());
    // bullets - 1 in the gun, and without a HUD to count it, the one the hub would add
    EXPECT_EQ(p.pc.currentBullets, 4);
}

// -- health packs and bottles --

struct PackCase {
    const char* label;
    float health;
    BottleEffect effect;
    bool bottle;
    bool purePoison;
    bool superPack;
    bool poisonedBefore;
    // after the use
    bool used;
    float healthAfter;
    int hint;  // message index, -1 for none
    // Bottles count even when they are refused, while plain packs leave the count at 0.
    int bottlesCounted;
    bool poisonStarted;
    float sleepIn;  // seconds before a drug's sleep, 0 when undrugged
};

void PrintTo(const PackCase& c, std::ostream* os) { *os << c.label; }

class HealthPackTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(HealthPackTest, RefusesOrAppliesByHealthAndEffect) {
    const PackCase& c = GetParam();
    PickupWorld p;
    p.hm.Health = c.health;
    p.pc.isPoisoned = c.poisonedBefore;
    engine::GameObject& object = p.object("Pack");
    HealthPack& pack = object.addComponent<HealthPack>();
    pack.bottleEffect = c.effect;
    pack.isHealthBottle = c.bottle;
    pack.isPurePoison = c.purePoison;
    pack.superHealthPack = c.superPack;
    // Gives the pack a frame of its own before the use. No bottle has been used in this world, and
    // at that count the draw leaves a plain bottle plain, so the refused-bottle row cannot turn
    // into a drug by chance.
    p.w.tw.step(1);

    object.sendMessage("UseObject");

    // Destruction is only marked during the use, so the object can still be asked about it here.
    EXPECT_EQ(object.isDestroyPending(), c.used);
    EXPECT_FLOAT_EQ(p.hm.Health, c.healthAfter);
    EXPECT_EQ(p.hint(), c.hint < 0 ? std::string() : p.message(c.hint));
    EXPECT_EQ(p.pc.numberOfTimesUsedBottles, c.bottlesCounted);
    EXPECT_EQ(p.pc.startedPoisonTicked, c.poisonStarted);
    EXPECT_NEAR(p.pc.timeBeforeSleep, c.sleepIn, 0.05f);  // the dose counts from its start
    EXPECT_EQ(p.played("healthPack"), c.used ? 1 : 0);
}

// A pack that heals adds 25: 50 becomes 75, and 99.9 stops at the cap of 100, while the super pack
// goes on to 125. At exactly 100 a plain pack or bottle is refused, but a drugged bottle is still
// drunk. An antidote needs a poisoned player and leaves the health at 60.
INSTANTIATE_TEST_SUITE_P(
    Packs, HealthPackTest,
    ::testing::Values(
        //        label                       health effect                bottle pure   super  poisoned used   after  hint n  poison sleep
        PackCase{"PlainPackAtExactly100IsKept", 100.0f, BottleEffect::None, false, false, false, false, false, 100.0f, 16, 0, false, 0.0f},
        PackCase{"PlainPackAt99_9IsUsed", 99.9f, BottleEffect::None, false, false, false, false, true, 100.0f, 5, 0, false, 0.0f},
        PackCase{"SuperPackAt100IsUsedPastTheCap", 100.0f, BottleEffect::None, false, false, true, false, true, 125.0f, 5, 0, false, 0.0f},
        PackCase{"RefusedBottleIsCounted", 100.0f, BottleEffect::None, true, false, false, false, false, 100.0f, 16, 1, false, 0.0f},
        PackCase{"AntidoteWhileWellIsRefusedAndCounted", 60.0f, BottleEffect::Antidote, true, false, false, false, false, 60.0f, 8, 1, false, 0.0f},
        PackCase{"AntidoteCuresWithoutHealing", 60.0f, BottleEffect::Antidote, true, false, false, true, true, 60.0f, 9, 1, false, 0.0f},
        PackCase{"DrugAtFullHealthIsDrunk", 100.0f, BottleEffect::Drugged, true, false, false, false, true, 100.0f, 5, 1, false, 60.0f},
        PackCase{"PoisonHealsThenPoisons", 50.0f, BottleEffect::Poison, true, false, false, false, true, 75.0f, 5, 1, true, 0.0f},
        PackCase{"PurePoisonHealsNothingAndSaysNothing", 50.0f, BottleEffect::Poison, true, true, false, false, true, 50.0f, -1, 1, true, 0.0f}),
    [](const auto& info) { return std::string(info.param.label); });

// Plain tests may share the name of the parameterised suite, because the table's cases are
// registered under the prefix "Packs/".
TEST(HealthPackTest, SuperBottleIsAStrongDrugThatClearsThePoison) {
    PickupWorld p;
    p.hm.Health = 50.0f;
    p.pc.isPoisoned = true;
    engine::GameObject& object = p.object("Bottle");
    // The flag has to be set before creation, since that is when the bottle turns itself into a
    // drug: the effect is checked below before any frame has run.
    const HealthPack& pack = p.live<HealthPack>(object, [](HealthPack& made) { made.superHealthBottle = true; });
    EXPECT_EQ(pack.bottleEffect, BottleEffect::Drugged);
    object.sendMessage("UseObject");
    EXPECT_FLOAT_EQ(p.hm.Health, 75.0f);
    EXPECT_FALSE(p.pc.isPoisoned);
    // Half the 60 s an ordinary drugged bottle gives before sleep.
    EXPECT_NEAR(p.pc.timeBeforeSleep, 30.0f, 0.05f);
}

// -- the bottle draw --

struct Shares {
    float none = 0.0f, drugged = 0.0f, poison = 0.0f;
};

/// The effects of `bottles` bottles made after `used` bottles, seed 7.
Shares drawBottles(PickupWorld& p, int used, int bottles, bool superBottle = false,
                   BottleEffect preset = BottleEffect::None) {
    // Set before any bottle is made, because the draw at creation depends on this count.
    p.pc.numberOfTimesUsedBottles = used;
    // A fixed seed makes each run draw the same sequence, so a share near the edge of its
    // tolerance cannot pass once and fail the next time.
    engine::Random::initState(7);
    std::array<int, 4> counts{};
    for (int i = 0; i < bottles; ++i) {
        engine::GameObject& g = p.w.tw.create("Bottle");
        const HealthPack& pack = p.live<HealthPack>(g, [&](HealthPack& made) {
            made.isHealthBottle = true;
            made.superHealthBottle = superBottle;
            made.bottleEffect = preset;
        });
        // The effect's numeric value is the index, so the enum may hold values from 0 to 3 only; a
        // larger one would write past the array.
        ++counts[static_cast<std::size_t>(pack.bottleEffect)];
        engine::destroy(g);
    }
    // Needs at least one bottle: with none, the shares would be 0/0, which is not a number.
    const float n = static_cast<float>(bottles);
    // Reads 0 as none, 1 as drugged and 3 as poison, so reordering the enum would mix up the
    // shares. A bottle with effect 2 is left out, and the three shares would then add up to less
    // than 1.
    return {counts[0] / n, counts[1] / n, counts[3] / n};
}

struct DrawCase {
    const char* label;
    int used;
    bool easy;
    Shares expected;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.label; }

class BottleDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(BottleDrawTest, SharesFollowTheBottlesUsedBefore) {
    const DrawCase& c = GetParam();
    // The difficulty counts only when the first argument is true. Rows that are not easy therefore
    // run without any GameData object, not with a Normal one.
    PickupWorld p(c.easy, DifficultyChosen::Easy);
    const Shares s = drawBottles(p, c.used, 800);
    // For a share of one half, 800 draws have a standard deviation of about 0.018, so 0.05 leaves
    // nearly three of them. With far fewer bottles the tolerance would have to grow.
    constexpr float kTolerance = 0.05f;
    EXPECT_NEAR(s.none, c.expected.none, kTolerance);
    EXPECT_NEAR(s.drugged, c.expected.drugged, kTolerance);
    EXPECT_NEAR(s.poison, c.expected.poison, kTolerance);
}

// Easy turns the poison share into drugged and leaves the plain share alone: after two bottles
// 0.375 + 0.25 = 0.625, after three 0.5 + 0.5 = 1.
INSTANTIATE_TEST_SUITE_P(Draws, BottleDrawTest,
                         ::testing::Values(DrawCase{"NoneUsedStaysPlain", 0, false, {1.0f, 0.0f, 0.0f}},
                                           DrawCase{"OneUsedQuarterDrugged", 1, false, {0.75f, 0.25f, 0.0f}},
                                           DrawCase{"TwoUsedQuarterPoison", 2, false, {0.375f, 0.375f, 0.25f}},
                                           DrawCase{"ThreeUsedHalfPoison", 3, false, {0.0f, 0.5f, 0.5f}},
                                           DrawCase{"ThreeUsedOnEasyAllDrugged", 3, true, {0.0f, 1.0f, 0.0f}},
                                           DrawCase{"TwoUsedOnEasyPoisonBecomesDrug", 2, true, {0.375f, 0.625f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(BottleDrawTest, ASceneSetPoisonStaysPoisonOnEasy) {
    PickupWorld p(true, DifficultyChosen::Easy);
    // Three used bottles on Easy would make every drawn bottle drugged, so a poison share of 1
    // shows that a preset effect skips both the draw and the easing.
    EXPECT_FLOAT_EQ(drawBottles(p, 3, 20, false, BottleEffect::Poison).poison, 1.0f);
}

TEST(BottleDrawTest, ASuperBottleIsAlwaysDrugged) {
    PickupWorld p;
    // The same count without the super flag gives about half poison, so this share cannot come
    // from the ordinary draw.
    EXPECT_FLOAT_EQ(drawBottles(p, 3, 20, true).drugged, 1.0f);
}

TEST(BottleDrawTest, ABottleMadeBeforeTheHubKnowsThePlayerDrawsInItsFirstFrame) {
    PickupWorld p;
    p.pc.numberOfTimesUsedBottles = 3;
    // Without the controller the bottle cannot learn how many were used when it is created, so its
    // effect is still None after live(). The draw has to wait for the first frame, by which time
    // the hub is wired again.
    p.hub.playerController = nullptr;
    const HealthPack& pack = p.live<HealthPack>(p.object("EarlyBottle"), [](HealthPack& made) { made.isHealthBottle = true; });
    EXPECT_EQ(pack.bottleEffect, BottleEffect::None);
    p.hub.playerController = &p.pc;
    p.w.tw.step(1);
    EXPECT_NE(pack.bottleEffect, BottleEffect::None);  // three bottles used: poison or drug, never plain
}

// -- mask, brick and lemon tea --

TEST(SupporterItemTest, LemonTeaHealsTenOnceThenOnlyShowsItsMessage) {
    PickupWorld p;
    p.hm.Health = 50.0f;
    engine::GameObject& cup = p.object("TeaCup");
    engine::GameObject& tea = p.object("LemonTea");
    SupporterItem& item = tea.addComponent<SupporterItem>();
    item.healthItem = true;
    item.itemChange = &cup;
    item.messageToShow = "An empty bottle.";

    // The first use heals 50 to 60 and hides the cup, but the item itself stays active so that it
    // can be used again.
    tea.sendMessage("UseObject");
    EXPECT_FLOAT_EQ(p.hm.Health, 60.0f);
    EXPECT_EQ(p.hint(), "Lemon tea is fantastic.");
    EXPECT_FALSE(cup.activeSelf());

    // A second heal would show as 70. The hint now comes from the item's own messageToShow.
    tea.sendMessage("UseObject");
    EXPECT_FLOAT_EQ(p.hm.Health, 60.0f);
    EXPECT_EQ(p.hint(), "An empty bottle.");
    EXPECT_TRUE(tea.activeSelf());
    EXPECT_FALSE(tea.isDestroyPending());
}

struct SupportCase {
    const char* label;
    bool hard;
    bool mask;
    // after the use
    const char* hint;
    bool stays;  // active and not destroyed
    bool maskOn;
    bool brickInHand;
};

void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.label; }

class MaskAndBrickTest : public ::testing::TestWithParam<SupportCase> {};

TEST_P(MaskAndBrickTest, WorkOnHardOnlyAndElseShowTheirMessage) {
    const SupportCase& c = GetParam();
    // The rows that are not hard run on Normal with a GameData object present; the case without
    // one has its own test below.
    PickupWorld p(true, c.hard ? DifficultyChosen::Hard : DifficultyChosen::Normal);
    engine::GameObject& held = p.object("BrickInHand");
    held.setActive(false);
    p.pc.holdedBrick = &held;
    engine::GameObject& glow = p.object("MaskGlow");
    glow.setActive(false);
    engine::GameObject& object = p.object(c.mask ? "Mask" : "Brick");
    // Made through live() because the glow is decided at creation, from the mask flag and the
    // difficulty. It is checked before the object is used.
    p.live<SupporterItem>(object, [&](SupporterItem& made) {
        made.ismirtmask = c.mask;
        made.isBrick = !c.mask;
        made.lightAndSound = &glow;
        made.messageToShow = "Not now.";
    });
    EXPECT_EQ(glow.activeSelf(), c.mask && c.hard);

    object.sendMessage("UseObject");
    EXPECT_EQ(p.hint(), c.hint);
    EXPECT_EQ(object.activeSelf() && !object.isDestroyPending(), c.stays);
    EXPECT_EQ(p.pc.hasMirtMask, c.maskOn);
    EXPECT_EQ(p.pc.hasBrickInHand, c.brickInHand);
}

// On Hard the mask's hint is entry 34 of the message table with 15 put in for {0}. The brick on
// Hard says nothing, so its expected hint is the empty text of a hidden line. Off Hard, both stay
// in place and show messageToShow.
INSTANTIATE_TEST_SUITE_P(
    Support, MaskAndBrickTest,
    ::testing::Values(SupportCase{"MaskOnHard", true, true, "protected for 15 seconds", false, true, false},
                      SupportCase{"MaskOffHard", false, true, "Not now.", true, false, false},
                      SupportCase{"BrickOnHard", true, false, "", false, false, true},
                      SupportCase{"BrickOffHard", false, false, "Not now.", true, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SupporterItemTest, WithoutGameDataThereIsNoHardDifficulty) {
    // The default world creates no GameData, so this covers a missing difficulty, which must act
    // like one that is not Hard: no glow, no mask, only the message.
    PickupWorld p;
    engine::GameObject& glow = p.object("MaskGlow");
    glow.setActive(false);
    engine::GameObject& mask = p.object("Mask");
    p.live<SupporterItem>(mask, [&](SupporterItem& made) {
        made.ismirtmask = true;
        made.lightAndSound = &glow;
        made.messageToShow = "Not now.";
    });
    mask.sendMessage("UseObject");
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_EQ(p.hint(), "Not now.");
    EXPECT_FALSE(p.pc.hasMirtMask);
}

// -- shoes --

TEST(ShoesTest, PutOnWithTheirHintSoundAndBodyModel) {
    PickupWorld p;
    engine::GameObject& shoeModel = p.object("ShoesModel");
    shoeModel.setActive(false);
    // The body model belongs to the player rig, not to the pickup, so it becomes visible while the
    // pickup hides itself.
    p.w.rig.shoes = {&shoeModel};
    engine::GameObject& shoes = p.object("Shoes");
    shoes.addComponent<Shoes>();
    shoes.sendMessage("UseObject");
    EXPECT_TRUE(p.pc.hasShoes);
    EXPECT_EQ(p.hint(), p.message(3));
    EXPECT_EQ(p.played("shoesOn"), 1);
    EXPECT_TRUE(shoeModel.activeSelf());
    EXPECT_FALSE(shoes.activeSelf());
}

// -- the loose-item handle --

/// An item moved or left still for a number of physics steps (0.02 s each).
struct LooseItem {
    // Must stay the first member: object and item are created from it, and members are initialised
    // in the order they are declared.
    PickupWorld p;
    engine::GameObject& object = p.object("Meat", {1.0f, 0.1f, 1.0f});
    PickableItem& item = object.addComponent<PickableItem>();

    void move(float seconds) {
        for (int i = 0; i < steps(seconds); ++i) {
            // Moves 0.01 along x before each step, so the item has a new position every time its
            // motion is judged.
            object.transform().setPosition(object.transform().position() + Vector3(0.01f, 0.0f, 0.0f));
            p.w.tw.step(1);
        }
    }
    void rest(float seconds) { p.w.tw.step(steps(seconds)); }
    // Adding 0.5 rounds to the nearest step. A quotient such as 0.3 / 0.02 may land just under 15
    // in float, and plain truncation would then lose a step.
    static int steps(float seconds) { return static_cast<int>(seconds / 0.02f + 0.5f); }
};

TEST(PickableItemTest, MovingForMoreThanFiveSecondsInAllDestroysIt) {
    LooseItem l;
    // 3 s and 2 s of motion make exactly 5 s, which is not yet more than the limit; the last 0.1 s
    // crosses it. The 0.3 s pause stays under the half second of rest that would validate the item
    // and end the count.
    l.move(3.0f);
    l.rest(0.3f);  // a pause does not reset the motion time
    l.move(2.0f);
    EXPECT_FALSE(l.object.isDestroyPending());
    l.move(0.1f);
    EXPECT_TRUE(l.object.isDestroyPending() || l.p.count("Meat") == 0);
    EXPECT_FALSE(l.item.validForPickup);
}

TEST(PickableItemTest, RestingForMoreThanHalfASecondInAllValidatesItDespiteMotionBetween) {
    LooseItem l;
    l.move(0.1f);
    // Neither rest of 0.3 s is enough alone, but together they make 0.6 s, over the half second
    // needed. The second between them must not clear the first.
    l.rest(0.3f);
    l.move(1.0f);
    EXPECT_FALSE(l.item.validForPickup);
    l.rest(0.3f);
    EXPECT_TRUE(l.item.validForPickup);
    EXPECT_FLOAT_EQ(l.item.timeBeforeItemGetsDestroyedIfFallingThroughMesh, 0.0f);
    EXPECT_EQ(l.item.positionToPickUp, l.object.transform().position());
    // valid for good: motion after it no longer counts
    l.move(6.0f);
    // Six seconds of motion would have destroyed an item that was not yet valid.
    EXPECT_TRUE(l.item.validForPickup);
    EXPECT_FALSE(l.object.isDestroyPending());
}

TEST(PickableItemTest, DisablingResetsBothTimersButNotValidity) {
    LooseItem l;
    l.move(0.2f);
    l.rest(0.3f);
    // Drops the 0.3 s already rested. The next 0.3 s would otherwise bring the total to 0.6 s and
    // validate the item; after the reset it takes the rest that follows as well.
    l.item.setEnabled(false);
    EXPECT_FLOAT_EQ(l.item.timeBeforeItemBecomesValidToPickup, 0.0f);
    EXPECT_FLOAT_EQ(l.item.timeBeforeItemGetsDestroyedIfFallingThroughMesh, 0.0f);
    l.item.setEnabled(true);
    l.rest(0.3f);
    EXPECT_FALSE(l.item.validForPickup);
    l.rest(0.3f);
    EXPECT_TRUE(l.item.validForPickup);
    l.item.setEnabled(false);
    EXPECT_TRUE(l.item.validForPickup);
}

TEST(PickableItemTest, TheCoolDownCountsToExactlyZeroOnceValid) {
    LooseItem l;
    l.item.timeBeforeCanBePickedUpAgain = 1.0f;
    l.rest(0.6f);
    ASSERT_TRUE(l.item.validForPickup);
    // Read instead of assumed, since the cool-down starts only at the step that makes the item
    // valid, and part of the 0.6 s has already been taken off it.
    const float left = l.item.timeBeforeCanBePickedUpAgain;
    EXPECT_LT(left, 1.0f);
    l.rest(0.5f);
    EXPECT_NEAR(l.item.timeBeforeCanBePickedUpAgain, left - 0.5f, 1e-4f);
    l.rest(1.0f);
    // Compared exactly, because the remainder is smaller than the second that passes and must stop
    // at 0, not go below it.
    EXPECT_EQ(l.item.timeBeforeCanBePickedUpAgain, 0.0f);
}

// -- the door ray --

struct DoorCase {
    const char* label;
    bool key;
    const char* tag;
    float distance;
};

void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.label; }

class PlayerOpenDoorTest : public ::testing::TestWithParam<DoorCase> {};

TEST_P(PlayerOpenDoorTest, LeavesTheDoorAlone) {
    const DoorCase& c = GetParam();
    PickupWorld p;
    engine::GameObject& eye = p.object("Eye", {10.0f, 1.0f, 10.0f});
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    eye.addComponent<PlayerOpenDoor>();
    // The middle of the screen aims the ray straight along the camera's view, towards the door
    // placed c.distance ahead on z.
    engine::InputFeed::setMousePosition({static_cast<float>(engine::Screen::width()) / 2.0f,
                                         static_cast<float>(engine::Screen::height()) / 2.0f});
    engine::GameObject& door = p.object("SimpleDoor", {10.0f, 1.0f, 10.0f + c.distance});
    door.setTag(c.tag);
    door.addComponent<engine::BoxCollider>().setSize({2.0f, 2.0f, 0.2f});
    Door& fitting = door.addComponent<Door>();
    if (c.key) engine::InputFeed::tapKey(engine::KeyCode::E);
    p.w.tw.step(2);
    EXPECT_FALSE(fitting.IsOpenOnStart);
}

// Each row breaks one condition, the key, the tag or the distance, and keeps the other two, so a
// failure points to the check that let the door open.
INSTANTIATE_TEST_SUITE_P(Doors, PlayerOpenDoorTest,
                         ::testing::Values(DoorCase{"WithoutTheKey", false, "Door", 2.0f},
                                           DoorCase{"WithoutTheTag", true, "Untagged", 2.0f},
                                           DoorCase{"OutOfRange", true, "Door", 6.0f}),
                         [](const auto& info) { return std::string(info.param.label); });

// -- the one-shot clip --

TEST(InteractAnimationTest, PlaysItsClipAndSoundOnlyOnce) {
    PickupWorld p;
    engine::GameObject& holder = p.object("Drawer");
    engine::Animation& clips = holder.addComponent<engine::Animation>();
    // Turned off so that the clip can only be playing because Interact() started it.
    clips.playAutomatically = false;
    clips.addClip(std::make_shared<engine::AnimationClip>("Open", 1.0f), "Open");
    engine::GameObject& trigger = p.object("Handle", {1.0f, 1.0f, 1.0f});
    InteractAnimation& once = trigger.addComponent<InteractAnimation>();
    once.AnimationObject = &holder;
    once.Animation = "Open";
    once.animationSpeed = 2.0f;
    once.AnimationAudio = std::make_shared<engine::AudioClip>("creak", 1.0f);

    once.Interact();
    EXPECT_TRUE(clips.isPlaying("Open"));
    EXPECT_FLOAT_EQ(clips.state("Open")->speed, 2.0f);
    ASSERT_NE(p.lastPlayed("creak"), nullptr);
    // The test sets no volume, so 0.75 is the component's own. The position below is that of the
    // handle, not of the drawer that moves.
    EXPECT_FLOAT_EQ(p.lastPlayed("creak")->volume, 0.75f);
    EXPECT_EQ(p.lastPlayed("creak")->position, Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(once.isInteracted);

    // Stopped by hand, so that a second start would show. isInteracted is already set, and the
    // next call must neither play the clip nor add another sound.
    clips.stop();
    once.Interact();
    EXPECT_FALSE(clips.isPlaying("Open"));
    EXPECT_EQ(p.played("creak"), 1);
}

}  // namespace
