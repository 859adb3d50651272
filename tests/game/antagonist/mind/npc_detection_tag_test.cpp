/*
 * Checks NPCDetectionTag, the handle through which other code questions any character without
 * knowing its kind. A handle is a Player, a Rovedov or an NPC, and passes each query or setter on
 * to the controller of that kind or answers with a fixed value. The tables build a fresh Cast for
 * each row, arrange a controller field, ask through the handle and compare; the setter rows go the
 * other way. Further tests cover rooms, friends, a handle without a controller, the body's field
 * of view and the reaction to noises.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/ai_room.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Vector3;
using mind_test::CharacterWorld;

namespace {

/// One of each kind, side by side, none of them touched yet.
struct Cast {
    // The bodies below are made from this world, so it must be declared before them.
    CharacterWorld w;
    mind_test::PlayerBody player = w.player();
    mind_test::HerBody her = w.her({5.0f, 0.0f, 0.0f});
    mind_test::NPCBody npc = w.npc("Zazive", NPCCharacter::Zazive, {-5.0f, 0.0f, 0.0f});

    // Lets a row name a kind instead of a member, so that one test body serves all three
    // characters.
    NPCDetectionTag& tag(NPCType kind) {
        switch (kind) {
        case NPCType::Player: return player.tag;
        case NPCType::Rovedov: return her.tag;
        case NPCType::NPC: return npc.tag;
        }
        // Reached only by a value outside the three kinds; without it such a value would run off
        // the end of the function.
        return player.tag;
    }
};

// -- every row of the per-kind tables, read from the controller of the handle's kind --

struct KindCase {
    // Becomes part of the GoogleTest name through the generator below, so it must be unique and
    // made of letters and digits.
    std::string name;
    NPCType kind;
    // Runs on a new Cast before the question, so no row depends on another.
    std::function<void(Cast&)> arrange;
    std::function<float(NPCDetectionTag&)> ask;  // a bool answers 0 or 1
    // True is 1 and false is 0. The melee row packs two answers into one number, 2 for a gun plus
    // 1 for a melee weapon, so its expected 1 means melee and no gun.
    float expected;
};

// GoogleTest finds this by the argument's type and prints the name; otherwise a failure would dump
// the bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

struct HandleKindTest : ::testing::TestWithParam<KindCase> {};

TEST_P(HandleKindTest, AnswersFromTheControllerOfItsKind) {
    const KindCase& c = GetParam();
    Cast cast;
    // Calling an empty std::function throws, so a row may leave arrange empty.
    if (c.arrange) c.arrange(cast);
    EXPECT_FLOAT_EQ(c.ask(cast.tag(c.kind)), c.expected);
}

void nothing(Cast&) {}
// Her state is kept by her mind and an NPC's by its brain, not by their controllers, hence a
// helper for each.
void herState(Cast& c, AIState s) { c.her.mind.currentState = s; }
void npcState(Cast& c, NPCAIState s) { c.npc.brain.currentState = s; }

// Rows with nothing to arrange pin down fixed answers, such as her health of 100. The others
// change just what the answer depends on. Where there is a limit, a pair of rows stands on both
// sides of it: 2.0 s makes the player cornered and 1.99 s does not.
const KindCase kKindCases[] = {
    // the player
    {"PlayerIsAlwaysDodging", NPCType::Player, nothing, [](NPCDetectionTag& t) -> float { return t.IsDodging(); }, 1},
    {"PlayerIsAlwaysRelaxed", NPCType::Player, nothing, [](NPCDetectionTag& t) -> float { return t.IsRelaxed(); }, 1},
    {"PlayerNeverDodgesAnAttack", NPCType::Player, nothing,
     [](NPCDetectionTag& t) -> float { return t.CanDodgeAttack(); }, 0},
    {"PlayerStateIsHisStance", NPCType::Player, [](Cast& c) { c.player.controller.state = 2; },
     [](NPCDetectionTag& t) -> float { return t.State(); }, 2},
    {"PlayerWearsShoesOnlyWhenHeDoes", NPCType::Player, [](Cast& c) { c.player.controller.hasShoes = true; },
     [](NPCDetectionTag& t) -> float { return t.HasShoes(); }, 1},
    {"PlayerRunsWithHisRunFlag", NPCType::Player, [](Cast& c) { c.player.controller.run = true; },
     [](NPCDetectionTag& t) -> float { return t.Run(); }, 1},
    {"PlayerSlowDownIsHisTimer", NPCType::Player, [](Cast& c) { c.player.controller.timeUntilSlowDown = 3.0f; },
     [](NPCDetectionTag& t) { return t.TimeUntilSlowed(); }, 3},
    {"PlayerIsTiredWhileSlowed", NPCType::Player, [](Cast& c) { c.player.controller.timeUntilSlowDown = 0.5f; },
     [](NPCDetectionTag& t) -> float { return t.IsTiredWithCombatFatigue(); }, 1},
    {"PlayerIsCorneredFromTwoSeconds", NPCType::Player, [](Cast& c) { c.player.controller.timeFoundCornered = 2.0f; },
     [](NPCDetectionTag& t) -> float { return t.IsCornered(); }, 1},
    {"PlayerIsNotCorneredJustBeforeTwoSeconds", NPCType::Player,
     [](Cast& c) { c.player.controller.timeFoundCornered = 1.99f; },
     [](NPCDetectionTag& t) -> float { return t.IsCornered(); }, 0},
    {"PlayerAimsWhileZoomed", NPCType::Player, [](Cast& c) { c.player.controller.aimingZoom = 0.5f; },
     [](NPCDetectionTag& t) -> float { return t.IsAimingGun(); }, 1},
    {"PlayerEmptyGunIsNoGun", NPCType::Player,
     [](Cast& c) {
         // The gun is in his hand but has clicked empty, so it no longer counts as a gun. The next
         // row asks the same arrangement for a weapon and gets yes.
         c.player.controller.hasGunInHand = true;
         c.player.controller.gunEmptyClicked = true;
     },
     [](NPCDetectionTag& t) -> float { return t.HasGunWeapon(); }, 0},
    {"PlayerEmptyGunIsStillAWeapon", NPCType::Player,
     [](Cast& c) {
         c.player.controller.hasGunInHand = true;
         c.player.controller.gunEmptyClicked = true;
     },
     [](NPCDetectionTag& t) -> float { return t.HasWeapon(); }, 1},
    {"PlayerBatIsNoMeleeWeapon", NPCType::Player, [](Cast& c) { c.player.controller.hasBatInHand = true; },
     [](NPCDetectionTag& t) -> float { return t.HasMeleeWeapon(); }, 0},
    {"PlayerHealthIsHisHealthManagers", NPCType::Player, [](Cast& c) { c.player.health.Health = 42.0f; },
     [](NPCDetectionTag& t) { return t.CheckHealth(); }, 42},
    {"PlayerHasNoTarget", NPCType::Player, nothing,
     [](NPCDetectionTag& t) -> float { return t.GetCurrentTarget().get() == nullptr; }, 1},
    {"PlayerIsNeverKilling", NPCType::Player, nothing, [](NPCDetectionTag& t) -> float { return t.IsKilling(); }, 0},
    // her
    {"HerGunIsAlwaysAimed", NPCType::Rovedov, nothing, [](NPCDetectionTag& t) -> float { return t.IsAimingGun(); }, 1},
    {"HerHealthIsAHundred", NPCType::Rovedov, nothing, [](NPCDetectionTag& t) { return t.CheckHealth(); }, 100},
    {"HerSlowDownIsAHundred", NPCType::Rovedov, nothing, [](NPCDetectionTag& t) { return t.TimeUntilSlowed(); }, 100},
    {"SheWearsNoShoes", NPCType::Rovedov, nothing, [](NPCDetectionTag& t) -> float { return t.HasShoes(); }, 0},
    {"HerVelocityIsZeroWhileSheMoves", NPCType::Rovedov, [](Cast& c) { c.her.controller.speed = 5.0f; },
     [](NPCDetectionTag& t) { return t.VelocityMagnitude(); }, 0},
    {"HerSpeedIsHerControllers", NPCType::Rovedov, [](Cast& c) { c.her.controller.speed = 0.8f; },
     [](NPCDetectionTag& t) { return t.Speed(); }, 0.8f},
    {"HerStateIsOne", NPCType::Rovedov, nothing, [](NPCDetectionTag& t) -> float { return t.State(); }, 1},
    {"SheHoldsNoKeyWhateverSheCarries", NPCType::Rovedov,
     [](Cast& c) { c.her.controller.stolenKey = &c.w.tw.create("pocketkey"); },
     [](NPCDetectionTag& t) -> float { return t.HasKeyInHand(); }, 0},
    {"SheIsArmedInHerBunnyForm", NPCType::Rovedov,
     [](Cast& c) {
         // Taking the knife away leaves her unarmed, as the next row shows, so the yes here can
         // come only from yangirebunny.
         c.her.controller.hasKnife = false;
         c.her.controller.yangirebunny = true;
     },
     [](NPCDetectionTag& t) -> float { return t.HasWeapon(); }, 1},
    {"SheIsUnarmedWithoutKnifeOrScissors", NPCType::Rovedov, [](Cast& c) { c.her.controller.hasKnife = false; },
     [](NPCDetectionTag& t) -> float { return t.HasWeapon(); }, 0},
    {"SheIsTiredWhenWornOutAndResting", NPCType::Rovedov,
     [](Cast& c) {
         // Tiredness needs both low stamina and the resting state. The next row keeps the state
         // and raises stamina from 0.5 to 1.0, which is enough to turn the answer to no.
         c.her.controller.nareiStamina = 0.5f;
         herState(c, AIState::TiredNarei);
     },
     [](NPCDetectionTag& t) -> float { return t.IsTiredWithCombatFatigue(); }, 1},
    {"SheIsNotTiredWithStaminaLeft", NPCType::Rovedov,
     [](Cast& c) {
         c.her.controller.nareiStamina = 1.0f;
         herState(c, AIState::TiredNarei);
     },
     [](NPCDetectionTag& t) -> float { return t.IsTiredWithCombatFatigue(); }, 0},
    {"SheIsKillingFromTheFront", NPCType::Rovedov, [](Cast& c) { herState(c, AIState::KillFromFront); },
     [](NPCDetectionTag& t) -> float { return t.IsKilling(); }, 1},
    {"SheIsGettingKilled", NPCType::Rovedov, [](Cast& c) { herState(c, AIState::GetsKilled); },
     [](NPCDetectionTag& t) -> float { return t.IsGettingKilled(); }, 1},
    {"SheMayBeKilledWhenInjured", NPCType::Rovedov,
     [](Cast& c) { c.her.controller.healthState = HealthState::Injured; },
     [](NPCDetectionTag& t) -> float { return t.CanKillTarget(); }, 1},
    {"HerRoomWithoutAFloorTagIsNone", NPCType::Rovedov, nothing,
     [](NPCDetectionTag& t) -> float { return t.GetCurrentRoom().get() == nullptr; }, 1},
    {"HerBackSpotDetectorIsNone", NPCType::Rovedov,
     [](Cast& c) { c.her.controller.backSpot = &c.w.tw.create("BehindHer").transform(); },
     [](NPCDetectionTag& t) -> float { return t.BackSpotDetector().get() == nullptr && t.BackSpot().get() != nullptr; },
     1},
    // an NPC
    {"NPCWearsShoes", NPCType::NPC, nothing, [](NPCDetectionTag& t) -> float { return t.HasShoes(); }, 1},
    {"NPCStateIsOne", NPCType::NPC, nothing, [](NPCDetectionTag& t) -> float { return t.State(); }, 1},
    {"NPCStunnedWhileItsTimerRuns", NPCType::NPC, [](Cast& c) { c.npc.controller.stunTimer = 0.1f; },
     [](NPCDetectionTag& t) -> float { return t.ISSTUNNED(); }, 1},
    {"NPCRelaxedOnceItsWaitIsOver", NPCType::NPC, [](Cast& c) { c.npc.controller.timeBeforeNPCRelaxes = 0.0f; },
     [](NPCDetectionTag& t) -> float { return t.IsRelaxed(); }, 1},
    {"NPCNotRelaxedWhileItWaits", NPCType::NPC, [](Cast& c) { c.npc.controller.timeBeforeNPCRelaxes = 0.5f; },
     [](NPCDetectionTag& t) -> float { return t.IsRelaxed(); }, 0},
    {"NPCAimsInGunAiming", NPCType::NPC, [](Cast& c) { npcState(c, NPCAIState::GunAiming); },
     [](NPCDetectionTag& t) -> float { return t.IsAimingGun(); }, 1},
    {"NPCIsKillingWhileExecuting", NPCType::NPC, [](Cast& c) { npcState(c, NPCAIState::ExecutePlayer); },
     [](NPCDetectionTag& t) -> float { return t.IsKilling(); }, 1},
    {"NPCIsTiredInGetsTired", NPCType::NPC, [](Cast& c) { npcState(c, NPCAIState::GetsTired); },
     [](NPCDetectionTag& t) -> float { return t.IsTiredWithCombatFatigue(); }, 1},
    {"NPCIsTiredWhileItsFatigueRecharges", NPCType::NPC,
     [](Cast& c) {
         // A low value alone does not make it tired; the recharge must be running too. The row
         // after this one leaves the flag off and expects 0.
         c.npc.controller.combatMovementFatigue = 1.5f;
         c.npc.controller.combatFatigueCharging = true;
     },
     [](NPCDetectionTag& t) -> float { return t.IsTiredWithCombatFatigue(); }, 1},
    {"NPCLowOnFatigueButNotRechargingIsNotTired", NPCType::NPC,
     [](Cast& c) { c.npc.controller.combatMovementFatigue = 1.5f; },
     [](NPCDetectionTag& t) -> float { return t.IsTiredWithCombatFatigue(); }, 0},
    {"NPCUndeadOnlyAtExtremeHunger", NPCType::NPC,
     [](Cast& c) {
         // The undead flag is not enough on its own: at SevereHunger the answer is still no, and
         // only the next row's ExtremeHunger turns it to yes.
         c.npc.controller.undead = true;
         c.npc.controller.currentHungerLevel = NPCController::HungerLevel::SevereHunger;
     },
     [](NPCDetectionTag& t) -> float { return t.IsUndead(); }, 0},
    {"NPCUndeadAtExtremeHunger", NPCType::NPC,
     [](Cast& c) {
         c.npc.controller.undead = true;
         c.npc.controller.currentHungerLevel = NPCController::HungerLevel::ExtremeHunger;
     },
     [](NPCDetectionTag& t) -> float { return t.IsUndead(); }, 1},
    {"NPCGoodGunnerStaysOutOfCombat", NPCType::NPC,
     [](Cast& c) {
         // Same gun as in the next row, so the character type alone decides between staying out
         // and fighting.
         c.npc.controller.charType = NPCController::CharacterType::Good;
         c.npc.controller.weaponType = NPCController::WeaponType::Gun;
     },
     [](NPCDetectionTag& t) -> float { return t.CanGoIntoCombatPhase(); }, 0},
    {"NPCEvilGunnerFights", NPCType::NPC,
     [](Cast& c) {
         c.npc.controller.charType = NPCController::CharacterType::Evil;
         c.npc.controller.weaponType = NPCController::WeaponType::Gun;
     },
     [](NPCDetectionTag& t) -> float { return t.CanGoIntoCombatPhase(); }, 1},
    {"NPCMeleeWeaponIsNoGun", NPCType::NPC,
     [](Cast& c) { c.npc.controller.weaponType = NPCController::WeaponType::Melee; },
     [](NPCDetectionTag& t) -> float { return 2 * t.HasGunWeapon() + t.HasMeleeWeapon(); }, 1},
    {"NPCWithoutEyesHasNoEyes", NPCType::NPC, [](Cast& c) { c.npc.controller.hasNoEyes = true; },
     [](NPCDetectionTag& t) -> float { return t.HasEyes(); }, 0},
    {"NPCInjuredMayBeKilled", NPCType::NPC, [](Cast& c) { c.npc.controller.healthState = HealthState::Injured; },
     [](NPCDetectionTag& t) -> float { return t.CanKillTarget(); }, 1},
    {"NPCHealthIsItsOwn", NPCType::NPC, [](Cast& c) { c.npc.controller.health = 35.0f; },
     [](NPCDetectionTag& t) { return t.CheckHealth(); }, 35},
    {"NPCHasNoSidePoints", NPCType::NPC, nothing,
     [](NPCDetectionTag& t) -> float { return t.sideAttackLeft() == Vector3::zero(); }, 1},
    // Zuzid finishes a worn-down player
    {"EvilZuzidKillsAPlayerAtTwenty", NPCType::NPC,
     [](Cast& c) {
         // For EvilZuzid the question is about the player's health, and 20 is still low enough.
         c.npc.tag.npcCharacter = NPCCharacter::EvilZuzid;
         c.player.health.Health = 20.0f;
     },
     [](NPCDetectionTag& t) -> float { return t.CanKillTarget(); }, 1},
    {"EvilZuzidSparesAPlayerAtTwentyOneWhateverHerOwnState", NPCType::NPC,
     [](Cast& c) {
         c.npc.tag.npcCharacter = NPCCharacter::EvilZuzid;
         // An injured NPC would normally answer yes, as an earlier row shows. For EvilZuzid that
         // rule gives way to the player's health, and 21 is one too many.
         c.npc.controller.healthState = HealthState::Injured;
         c.player.health.Health = 21.0f;
     },
     [](NPCDetectionTag& t) -> float { return t.CanKillTarget(); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, HandleKindTest, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return info.param.name; });

// -- setters --

struct SetterCase {
    std::string name;
    NPCType kind;
    std::function<void(NPCDetectionTag&)> set;
    // Looks at the controller field where the kind has one. Where it has none, it asks the handle
    // again and expects the old answer.
    std::function<bool(Cast&)> holds;
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

struct HandleSetterTest : ::testing::TestWithParam<SetterCase> {};

TEST_P(HandleSetterTest, WritesOnlyTheFieldsItsKindHas) {
    const SetterCase& c = GetParam();
    Cast cast;
    c.set(cast.tag(c.kind));
    EXPECT_TRUE(c.holds(cast));
    // A setter that does not apply to the kind must pass in silence. This text would show that the
    // handle had complained in the log.
    EXPECT_FALSE(cast.w.tw.logContains("NPCDetectionTag on")) << cast.w.tw.logText();
}

// Rows come in two sorts: the value arrives in the controller, or the call changes nothing.
// Slowing her with 4 leaves her at the fixed 100, and stunning an NPC through its handle leaves
// stunTimer at 0, although a running stunTimer is what makes the NPC count as stunned.
const SetterCase kSetterCases[] = {
    {"InActionBusiesThePlayer", NPCType::Player, [](NPCDetectionTag& t) { t.InAction(true); },
     [](Cast& c) { return c.player.controller.inAction; }},
    {"InActionBusiesHer", NPCType::Rovedov, [](NPCDetectionTag& t) { t.InAction(true); },
     [](Cast& c) { return c.her.controller.inAction; }},
    {"InActionBusiesAnNPC", NPCType::NPC, [](NPCDetectionTag& t) { t.InAction(true); },
     [](Cast& c) { return c.npc.controller.inAction; }},
    {"FellDownDropsThePlayer", NPCType::Player, [](NPCDetectionTag& t) { t.FellDown(true); },
     [](Cast& c) { return c.player.controller.fellDown; }},
    {"FellDownLeavesAnNPCStanding", NPCType::NPC, [](NPCDetectionTag& t) { t.FellDown(true); },
     [](Cast& c) { return !c.npc.tag.FellDown(); }},
    {"BeingRideLeavesHerAlone", NPCType::Rovedov, [](NPCDetectionTag& t) { t.BeingRide(true); },
     [](Cast& c) { return !c.her.tag.BeingRide(); }},
    {"StunningAnNPCThroughItsHandleDoesNothing", NPCType::NPC, [](NPCDetectionTag& t) { t.ISSTUNNED(true); },
     [](Cast& c) { return !c.npc.tag.ISSTUNNED() && c.npc.controller.stunTimer == 0.0f; }},
    {"StunningThePlayerSetsHisFlag", NPCType::Player, [](NPCDetectionTag& t) { t.ISSTUNNED(true); },
     [](Cast& c) { return c.player.controller.isStunned; }},
    {"SlowingThePlayerSetsHisTimer", NPCType::Player, [](NPCDetectionTag& t) { t.TimeUntilSlowed(4.0f); },
     [](Cast& c) { return c.player.controller.timeUntilSlowDown == 4.0f; }},
    {"SlowingAnNPCSetsItsTimer", NPCType::NPC, [](NPCDetectionTag& t) { t.TimeUntilSlowed(4.0f); },
     [](Cast& c) { return c.npc.controller.timeUntilSlowed == 4.0f; }},
    {"SlowingHerDoesNothing", NPCType::Rovedov, [](NPCDetectionTag& t) { t.TimeUntilSlowed(4.0f); },
     [](Cast& c) { return c.her.tag.TimeUntilSlowed() == 100.0f; }},
    {"AttackingHerMarksNothing", NPCType::Rovedov, [](NPCDetectionTag& t) { t.IsAttacked(true); },
     [](Cast& c) { return !c.her.tag.IsAttacked(); }},
    {"AttackingAnNPCMarksIt", NPCType::NPC, [](NPCDetectionTag& t) { t.IsAttacked(true); },
     [](Cast& c) { return c.npc.controller.attacked && c.npc.tag.IsAttacked(); }},
    {"HandingHerAKeyMarksNothing", NPCType::Rovedov, [](NPCDetectionTag& t) { t.HasKeyInHand(true); },
     [](Cast& c) { return !c.her.tag.HasKeyInHand(); }},
    {"ThePlayerTakesTheBook", NPCType::Player, [](NPCDetectionTag& t) { t.HasBookInHand(true); },
     [](Cast& c) { return c.player.controller.hasBookInHand; }},
};

INSTANTIATE_TEST_SUITE_P(Setters, HandleSetterTest, ::testing::ValuesIn(kSetterCases),
                         [](const auto& info) { return info.param.name; });

// -- position, identity and the controller behind the handle --

TEST(HandleTest, AnswersAreReadFromTheControllerAtEachCall) {
    Cast cast;
    EXPECT_FALSE(cast.npc.tag.Run());
    // Written behind the handle's back. A handle that kept a copy from the first call would still
    // answer false.
    cast.npc.controller.isRunning = true;
    EXPECT_TRUE(cast.npc.tag.Run());
    cast.npc.controller.velMagnitude = 4.5f;
    EXPECT_FLOAT_EQ(cast.npc.tag.VelocityMagnitude(), 4.5f);
}

TEST(HandleTest, AnInactiveHandleHasNoTransformButKeepsItsHead) {
    Cast cast;
    // Establishes that the transform was there, so that the null below is the work of isActive.
    ASSERT_EQ(cast.npc.tag.GetTransform().get(), &cast.npc.controller.transform());
    cast.npc.tag.isActive = false;
    EXPECT_EQ(cast.npc.tag.GetTransform().get(), nullptr);
    EXPECT_EQ(cast.npc.tag.GetHeadTransform().get(), &cast.npc.head);
    EXPECT_TRUE(cast.npc.tag.HasShoes()) << "every other query ignores the flag";
}

TEST(HandleTest, RoomsComeFromThePlayersRoomAndTheOthersLastFloorTag) {
    Cast cast;
    AIRoom& a1 = cast.w.tw.create("A1").addComponent<AIRoom>();
    AIRoom& hall = cast.w.tw.create("Hall").addComponent<AIRoom>();
    EXPECT_EQ(cast.npc.tag.GetCurrentRoom().get(), nullptr) << "never stepped on a tagged floor";
    CustomTag& floor = cast.w.tw.create("HallTile").addComponent<CustomTag>();
    floor.room = &hall;
    // The same tile serves both her and the NPC, while the player gets a different room. Reading
    // the wrong source for a kind would therefore return the wrong room.
    cast.npc.controller.lastFloorTag = &floor;
    cast.her.controller.lastFloorTag = &floor;
    cast.player.controller.currentRoom = &a1;
    EXPECT_EQ(cast.npc.tag.GetCurrentRoom().get(), &hall);
    EXPECT_EQ(cast.her.tag.GetCurrentRoom().get(), &hall);
    EXPECT_EQ(cast.player.tag.GetCurrentRoom().get(), &a1);
    EXPECT_EQ(cast.her.tag.GetFloorTag().get(), &floor);
}

TEST(HandleTest, ThePlayersSideAndBackPointsAreHisObjects) {
    Cast cast;
    engine::GameObject& left = cast.w.tw.create("LeftSidePoint");
    left.transform().setPosition({-1.0f, 1.0f, 0.0f});
    engine::GameObject& detector = cast.w.tw.create("BackSpotDetector");
    cast.player.controller.leftSidePoint = &left;
    // Only the left point and the detector are set. The two that are left out show the answers for
    // unset objects: a zero vector for a position and null for a transform.
    cast.player.controller.backSpotDetector = &detector;
    EXPECT_EQ(cast.player.tag.sideAttackLeft(), Vector3(-1.0f, 1.0f, 0.0f));
    EXPECT_EQ(cast.player.tag.sideAttackRight(), Vector3::zero()) << "no right point set";
    EXPECT_EQ(cast.player.tag.BackSpotDetector().get(), &detector.transform());
    EXPECT_EQ(cast.player.tag.BackSpot().get(), nullptr);
}

TEST(HandleTest, FriendsAndEnemiesAreTheHandlesOwnLists) {
    Cast cast;
    // Lists belong to the handle that is asked and hold character kinds, not individual bodies, so
    // any body of that kind matches.
    cast.npc.tag.allies = {NPCCharacter::Duz};
    cast.npc.tag.hostile = {NPCCharacter::Narei};
    mind_test::NPCBody duz = cast.w.npc("Duz", NPCCharacter::Duz);
    EXPECT_TRUE(cast.npc.tag.IsAlly(&duz.tag));
    EXPECT_FALSE(cast.npc.tag.IsHostile(&duz.tag));
    EXPECT_TRUE(cast.npc.tag.IsHostile(&cast.her.tag));
    EXPECT_FALSE(cast.npc.tag.IsAlly(nullptr));
    // Zazive goes after Duz, whom Duz's friend counts as an ally.
    cast.npc.controller.currentTarget = &duz.tag;
    mind_test::NPCBody friendOfDuz = cast.w.npc("Zuzid", NPCCharacter::EvilZuzid);
    // The question is whether the asked handle's current target is on the other's list of allies.
    // The friend itself is not being attacked; Duz is.
    friendOfDuz.tag.allies = {NPCCharacter::Duz};
    EXPECT_TRUE(cast.npc.tag.IsAttackingFriend(&friendOfDuz.tag));
    // With no target there is nobody to attack, so the answer must be false even though the
    // friend's list has not changed.
    cast.npc.controller.currentTarget = nullptr;
    EXPECT_FALSE(cast.npc.tag.IsAttackingFriend(&friendOfDuz.tag));
}

TEST(HandleTest, AHandleWithoutItsControllerAnswersNothingAndSaysSoOnce) {
    CharacterWorld w;
    NPCDetectionTag& orphan = w.tw.create("Orphan").addComponent<NPCDetectionTag>();
    // An NPC by type, but with no NPCController on the object, so each row that reads the
    // controller has to fall back to an empty answer.
    orphan.type = NPCType::NPC;
    EXPECT_FALSE(orphan.HasWeapon());
    EXPECT_FLOAT_EQ(orphan.CheckHealth(), 0.0f);
    EXPECT_EQ(orphan.GetTransform().get(), nullptr);
    EXPECT_TRUE(orphan.HasShoes()) << "a row that reads no controller keeps its answer";
    orphan.InAction(true);
    orphan.Alert({1.0f, 0.0f, 0.0f}, true);
    // Several queries and two commands have run by now, and the warning may appear only once among
    // them.
    int warnings = 0;
    for (const auto& r : w.tw.log()) warnings += r.text.find("'Orphan' has no NPCController") != std::string::npos;
    EXPECT_EQ(warnings, 1) << w.tw.logText();
}

// -- body field of view --

struct ConeCase {
    std::string name;
    float degreesOff;  // of the other's position from this one's facing
    float distance;
    float cone;        // < 0: the half-space test
    bool inside;
};

void PrintTo(const ConeCase& c, std::ostream* os) { *os << c.name; }

struct BodyViewTest : ::testing::TestWithParam<ConeCase> {};

// A row's angle is relative to the looker's facing, and cone selects which of the two queries is
// asked.
TEST_P(BodyViewTest, MapsTheAngleOntoTheCosine) {
    const ConeCase& c = GetParam();
    CharacterWorld w;
    // Turned by 30 degrees so that a check against the world's axes instead of its own facing
    // would fail.
    mind_test::NPCBody looker = w.npc("Looker", NPCCharacter::Zazive, {0.0f, 0.0f, 0.0f}, 30.0f);
    // 45 degrees off becomes a yaw of 75, which at distance 3 puts the other at about (2.90, 0,
    // 0.78).
    const float yaw = (30.0f + c.degreesOff) * engine::mathf::kDeg2Rad;
    const Vector3 at(std::sin(yaw) * c.distance, 0.0f, std::cos(yaw) * c.distance);
    mind_test::NPCBody other = w.npc("Other", NPCCharacter::Duz, at);
    if (c.cone < 0.0f) {
        EXPECT_EQ(looker.tag.isInNpcBodyFOV(&other.tag), c.inside);
    } else {
        EXPECT_EQ(looker.tag.isInNpcBodyFOVOnObject(&other.root, c.cone), c.inside);
    }
}

// The half-space rows sit on both sides of a cosine of 0: 89.9 degrees gives about 0.002 and is
// inside, 91 gives about -0.017 and is not. At distance 0 there is no direction at all, and that
// counts as inside. A cone of 720 must not open up to take what stands straight behind.
const ConeCase kConeCases[] = {
    {"HalfSpaceTakesStraightAhead", 0.0f, 3.0f, -1.0f, true},
    {"HalfSpaceTakesTheSide", 89.9f, 3.0f, -1.0f, true},
    {"HalfSpaceRefusesJustBehindTheSide", 91.0f, 3.0f, -1.0f, false},
    {"HalfSpaceTakesTheSamePlace", 0.0f, 0.0f, -1.0f, true},
    {"ConeOfNinetyTakesFortyFiveDegreesOff", 45.0f, 3.0f, 90.0f, true},
    {"ConeOfNinetyRefusesTheSide", 90.0f, 3.0f, 90.0f, false},
    {"ConeAboveAFullTurnStillRefusesStraightBehind", 180.0f, 3.0f, 720.0f, false},
};

INSTANTIATE_TEST_SUITE_P(Angles, BodyViewTest, ::testing::ValuesIn(kConeCases),
                         [](const auto& info) { return info.param.name; });

// -- a noise near a character --

TEST(AlertTest, TheFirstMildNoiseOnlyStartlesAFearfulNPCAndLaterOnesDoNotCount) {
    // The NPC is fearful because isFearLess is left unset, and false as the second argument of
    // Alert() marks a mild noise.
    Cast cast;
    cast.npc.tag.Alert({3.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(cast.npc.controller.numberOfTimeSpooked, 1);
    cast.npc.tag.Alert({3.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(cast.npc.controller.numberOfTimeSpooked, 1) << "the second noise turns it instead of counting";
    EXPECT_EQ(cast.npc.controller.lastPositionToLook, Vector3::zero()) << "a fearful NPC does not investigate";
}

TEST(AlertTest, AScreamIsNeverCountedAsAMildNoise) {
    Cast cast;
    // The same place as the mild noise above, so only the scream flag can keep the counter at 0.
    cast.npc.tag.Alert({3.0f, 0.0f, 0.0f}, true);
    EXPECT_EQ(cast.npc.controller.numberOfTimeSpooked, 0);
}

TEST(AlertTest, AFearlessNPCInvestigatesWhereTheNoiseCameFrom) {
    Cast cast;
    // Fearless and fearful NPCs leave different traces: one stores the position of the noise, the
    // other counts a fright. Both fields are checked to show that just one path ran.
    cast.npc.controller.isFearLess = true;
    cast.npc.tag.Alert({3.0f, 0.0f, 2.0f}, false);
    EXPECT_EQ(cast.npc.controller.lastPositionToLook, Vector3(3.0f, 0.0f, 2.0f));
    EXPECT_EQ(cast.npc.controller.numberOfTimeSpooked, 0);
}

struct DeafCase {
    std::string name;
    // The Cast comes along for the row that guards someone, which needs the player's tag as its
    // target.
    std::function<void(mind_test::NPCBody&, Cast&)> arrange;
};

void PrintTo(const DeafCase& c, std::ostream* os) { *os << c.name; }

struct AlertIgnoredTest : ::testing::TestWithParam<DeafCase> {};

TEST_P(AlertIgnoredTest, LeavesTheNPCAsItWas) {
    Cast cast;
    // The arranged condition is tried on both paths. A fearless NPC would store the position and a
    // fearful one would count a fright, so after both calls neither trace may be there. The noise
    // lies away from the origin so that a stored position could not pass for zero.
    cast.npc.controller.isFearLess = true;
    GetParam().arrange(cast.npc, cast);
    cast.npc.tag.Alert({3.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(cast.npc.controller.lastPositionToLook, Vector3::zero());
    cast.npc.controller.isFearLess = false;
    cast.npc.tag.Alert({3.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(cast.npc.controller.numberOfTimeSpooked, 0);
}

// Builds a row for a brain state. The state is captured by value because the function in the row
// is called long after this one has returned.
DeafCase inState(const char* name, NPCAIState s) {
    return {name, [s](mind_test::NPCBody& n, Cast&) { n.brain.currentState = s; }};
}

// Each row gives a single reason to ignore a noise and leaves everything else as the Cast made it,
// so each has to be enough by itself. The first three work through controller fields, the rest
// through the state of the brain.
const DeafCase kDeafCases[] = {
    {"BusyInAnAction", [](mind_test::NPCBody& n, Cast&) { n.controller.inAction = true; }},
    {"Stunned", [](mind_test::NPCBody& n, Cast&) { n.controller.stunTimer = 1.0f; }},
    {"GuardingSomeone", [](mind_test::NPCBody& n, Cast& c) { n.controller.guardingTarget = &c.player.tag; }},
    inState("ExecutingThePlayer", NPCAIState::ExecutePlayer),
    inState("GettingKilled", NPCAIState::GetsKilled),
    inState("RunningAway", NPCAIState::RunAway),
    inState("LookingToEscape", NPCAIState::LookingToEscape),
    inState("AlreadyScaredByAVoice", NPCAIState::ScaredByVoice),
    inState("InAMortalAttack", NPCAIState::MortalAttack),
    inState("MortallyWounded", NPCAIState::GetsMortalWounded),
};

INSTANTIATE_TEST_SUITE_P(Reasons, AlertIgnoredTest, ::testing::ValuesIn(kDeafCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
