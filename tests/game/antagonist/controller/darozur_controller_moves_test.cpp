// Her dodges, throws, the hits of her thrown knife, the shove alarms and the quick switches to her hostile self.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "darozur_controller_fixture.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/framework/game_data.hpp"

namespace {

using controller_test::ControllerWorld;

/// Her dodge ways: `dodgeRayCast` 1..4 and `dodgePoints` 0..3 (back, left, right, front), 2 m out.
/// A way whose ray end is left out counts as blocked.
struct DodgeWorld : ControllerWorld {
    DodgeWorld() {
        narei.mind.controller = &narei.controller;
        // Slot 0 is the common start of the rays and slots 1 to 4 are their ends. Start and ends
        // all sit 1 m up, which keeps the rays level.
        narei.mind.dodgeRayCast[0] = &point("DodgeRayOrigin", narei.root, {0.0f, 1.0f, 0.0f});
        // These offsets are local to her, so they turn with her: after a half turn her back way
        // points at world +z.
        const engine::Vector3 ways[4] = {{0, 0, -2}, {-2, 0, 0}, {2, 0, 0}, {0, 0, 2}};
        for (std::size_t i = 0; i < 4; ++i)
            narei.mind.dodgePoints[i] = &point("DodgePoint" + std::to_string(i), narei.root, ways[i]);
        tw.step(1);  // her first frame sets her stamina and her mind's state
    }

    /// Opens the way: 0 back, 1 left, 2 right, 3 front (the order of `dodgePoints`).
    void open(std::size_t way) {
        const engine::Vector3 ends[4] = {{0, 1, -1}, {-1, 1, 0}, {1, 1, 0}, {0, 1, 1}};
        // The ray slots are shifted by one because slot 0 holds the origin: opening way 1 (left)
        // fills slot 2. All four dodge points exist from the start, so this ray end is what makes
        // a way usable.
        narei.mind.dodgeRayCast[way + 1] = &point("DodgeRay" + std::to_string(way), narei.root, ends[way]);
    }

    /// Turns her so that the player (at z = 10) stands in front of her or behind her.
    void attackerInFront(bool inFront) { place(narei.root, {}, inFront ? 0.0f : 180.0f); }
};

// These number the ways, not the values of `dodgeType`, and the two orders differ: way 0 (back) is
// type 2, way 1 (left) is type 0, way 2 (right) is type 1, and only front is 3 in both.
constexpr std::size_t kBack = 0, kLeft = 1, kRight = 2, kFront = 3;

struct DodgeCase {
    std::string name;
    // Holds way numbers, while `types` below holds dodge types; the two lists must not be compared
    // directly.
    std::vector<std::size_t> open;
    bool attackerInFront;
    bool dodges;
    /// The dodge types she may choose (0 left, 1 right, 2 back, 3 front).
    std::vector<int> types;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its reports
// instead of a dump of the struct's bytes.
void PrintTo(const DodgeCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerDodgeChoiceTest : public ::testing::TestWithParam<DodgeCase> {};

TEST_P(DarozurControllerDodgeChoiceTest, SheDodgesOnlyWhereAWayIsFree) {
    const DodgeCase& c = GetParam();
    DodgeWorld w;
    for (std::size_t way : c.open) w.open(way);
    w.attackerInFront(c.attackerInFront);
    // The seed makes a failing run repeatable. The check itself accepts any listed type, so it
    // does not depend on which one this seed yields.
    engine::Random::initState(3);
    DarozurController& her = w.narei.controller;
    // No dodge type has this value, so finding it unchanged afterwards proves that a refusal wrote
    // nothing.
    her.dodgeType = -1;
    ASSERT_EQ(her.CanDodgeAttack(), c.dodges);
    if (c.dodges) {
        EXPECT_NE(std::find(c.types.begin(), c.types.end(), her.dodgeType), c.types.end()) << "chose " << her.dodgeType;
    } else {
        EXPECT_EQ(her.dodgeType, -1) << "no dodge leaves the direction alone";
    }
}

// A way that leads towards the attacker does not count. With the player at z = 10 and her turned
// by 180 degrees, her back way runs straight at him, so a free back way alone gives no dodge,
// while the front way takes her away from him. Facing him, the front way is the one refused.
INSTANTIATE_TEST_SUITE_P(
    Ways, DarozurControllerDodgeChoiceTest,
    ::testing::Values(DodgeCase{"OnlyFrontFreeAttackerBehindStepsForward", {kFront}, false, true, {3}},
                      DodgeCase{"OnlyFrontFreeAttackerInFrontCannotDodge", {kFront}, true, false, {}},
                      DodgeCase{"OnlyBackFreeAttackerBehindCannotDodge", {kBack}, false, false, {}},
                      DodgeCase{"NothingFreeCannotDodge", {}, true, false, {}},
                      DodgeCase{"SeveralFreeAttackerInFrontTakesOneOfThem", {kBack, kLeft, kRight}, true, true, {0, 1, 2}}),
    [](const ::testing::TestParamInfo<DodgeCase>& info) { return info.param.name; });

TEST(DarozurControllerDodgeTest, SeveralFreeWaysAreChosenAlikeUnderOneSeed) {
    // Builds a new world for each call, so both sequences start from the same state and differ
    // only if the seed does.
    auto choose = [](unsigned seed) {
        DodgeWorld w;
        w.open(kBack);
        w.open(kLeft);
        w.open(kRight);
        // Seeded after the world is built and the ways are opened, so random numbers drawn during
        // setup cannot shift the picks.
        engine::Random::initState(seed);
        std::vector<int> picks;
        for (int i = 0; i < 12; ++i) {
            // The query both answers and stores the chosen direction. It starts no dodge, so it
            // can be asked twelve times in a row without `isDodging` getting in the way.
            EXPECT_TRUE(w.narei.controller.CanDodgeAttack());
            picks.push_back(w.narei.controller.dodgeType);
        }
        return picks;
    };
    const std::vector<int> first = choose(5);
    EXPECT_EQ(first, choose(5));
    // Equal sequences alone would also come from a constant choice; this makes sure that each of
    // the three free ways turns up within the twelve picks.
    for (int type : {0, 1, 2}) EXPECT_NE(std::find(first.begin(), first.end(), type), first.end()) << "type " << type;
}

TEST(DarozurControllerDodgeTest, NoDodgeWhileDodgingOrTired) {
    DodgeWorld w;
    // One way is open and the player is in front, so any refusal below must come from her state
    // and not from a lack of room.
    w.open(kBack);
    DarozurController& her = w.narei.controller;
    her.isDodging = true;
    EXPECT_FALSE(her.CanDodgeAttack());
    EXPECT_TRUE(w.tw.logContains("because dodgeing"));
    // Cleared first, so that the second refusal can only be due to the tired state.
    her.isDodging = false;
    w.narei.mind.currentState = AIState::TiredNarei;
    EXPECT_FALSE(her.CanDodgeAttack());
    EXPECT_TRUE(w.tw.logContains("because combat fatigue"));
}

/// Dodges once and lets the dodge sequence run to its end.
void dodgeOnce(DodgeWorld& w) {
    // The query has to come before `DodgeAttack`, since it picks the direction. A failed assertion
    // here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(w.narei.controller.CanDodgeAttack());
    w.narei.controller.DodgeAttack();
    EXPECT_TRUE(w.narei.controller.isDodging);
    w.tw.stepSeconds(2.0f);
    EXPECT_FALSE(w.narei.controller.isDodging);
}

TEST(DarozurControllerDodgeTest, ASecondDodgeAgainstThePlayerMakesHimHerEnemy) {
    DodgeWorld w;
    w.open(kBack);
    DarozurController& her = w.narei.controller;
    w.mood.nareiState = NareiState::Rovedov;
    // Read after the world's first frame, which sets the stamina, so the cost of 2 is measured
    // from the real starting value.
    const float stamina = her.nareiStamina;

    dodgeOnce(w);
    EXPECT_EQ(her.scratchAmount, 1);
    EXPECT_FLOAT_EQ(her.nareiStamina, stamina - 2.0f);
    EXPECT_FLOAT_EQ(her.agressionTimer, 10.0f);
    // Her back point is 2 m behind her start, and the 1 m margin allows for a dodge that does not
    // end exactly on it.
    EXPECT_LT(engine::Vector3::distance(her.transform().position(), {0.0f, 0.0f, -2.0f}), 1.0f) << "she stepped back";
    EXPECT_EQ(w.mood.nareiState, NareiState::Rovedov) << "one dodge is forgiven";
    EXPECT_TRUE(w.narei.tag.hostile.empty());

    // Puts her back at the start, so the second dodge has the same room and the same distance to
    // the player as the first.
    her.transform().setPosition({});
    // The second dodge is counted with this timer at zero; afterwards the count is 2 and the timer
    // stands at 10.
    her.notYetAttacked = 0.0f;
    dodgeOnce(w);
    EXPECT_EQ(her.numOfTimesGotAttackedByPlayer, 2);
    EXPECT_EQ(her.scratchAmount, 2);
    ASSERT_EQ(w.narei.tag.hostile.size(), 1u);
    EXPECT_EQ(w.narei.tag.hostile[0], NPCCharacter::Player);
    EXPECT_EQ(w.mood.nareiState, NareiState::Yangire) << "switched at once, without a transition";
    EXPECT_EQ(w.narei.mind.currentState, AIState::CombatMode);
    EXPECT_FLOAT_EQ(her.notYetAttacked, 10.0f);
}

TEST(DarozurControllerDodgeTest, OneDodgeAgainstAnNpcMakesItAnEnemy) {
    DodgeWorld w;
    w.open(kBack);
    // He stands at z = 6 and faces her, closer than the player at z = 10.
    mind_test::NPCBody zazive = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 6.0f}, 180.0f);
    DarozurController& her = w.narei.controller;
    // The current target decides who is blamed for the attack: here the NPC becomes hostile and
    // the player's count stays at 0.
    her.currentTarget = &zazive.tag;
    dodgeOnce(w);
    // A single dodge takes the amount to 3 here, whereas two dodges against the player brought it
    // to 2.
    EXPECT_EQ(her.scratchAmount, 3);
    EXPECT_EQ(her.numOfTimesGotAttackedByPlayer, 0);
    ASSERT_EQ(w.narei.tag.hostile.size(), 1u);
    EXPECT_EQ(w.narei.tag.hostile[0], NPCCharacter::Zazive);
    EXPECT_EQ(w.narei.mind.currentState, AIState::CombatMode);
}

// -- throws --

struct ThrowWorld : ControllerWorld {
    // The members are references set up in the order of declaration, so `knife` must stay above
    // `knifeBody`, which is built from it.
    GameData& data = tw.create("GameData").addComponent<GameData>();
    engine::GameObject& knife = tw.create("KnifeTemplate");
    engine::Rigidbody& knifeBody = knife.addComponent<engine::Rigidbody>();

    ThrowWorld() {
        // The difficulty is reached through this static pointer, so it must be set to this world's
        // object before a throw.
        GameData::instance = &data;
        knife.addComponent<engine::BoxCollider>();
        knifeBody.setMass(0.5f);
        // Without gravity the copy's velocity comes from the throw's impulse alone.
        knifeBody.setUseGravity(false);
        // The template is inactive, so the throw has to activate its copy; the tests check that it
        // did.
        knife.setActive(false);
        DarozurController& her = narei.controller;
        for (int i = 0; i < 3; ++i) her.knifes.push_back(&tw.create("Knife" + std::to_string(i)));
        // Only the third knife is placed on her, 1.4 m up and 0.6 m ahead. The copy is expected to
        // start from this spot.
        her.knifes[2]->transform().setParent(&narei.root.transform(), false);
        her.knifes[2]->transform().setLocalPosition({0.0f, 1.4f, 0.6f});
        her.knifeProjectilePrefab = &knife;
        her.accuracyAdjustment = 0.6f;
    }
};

struct ThrowCase {
    std::string name;
    DifficultyChosen difficulty;
    // Also selects which timer the test expects to be reset: `canThrowKnife` if she keeps a knife,
    // `chasingWithOutKnife` if she does not.
    bool keepsKnife;
};

void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerThrowTest : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(DarozurControllerThrowTest, TheKnifeFliesAtThePlayerWithDistanceScaledImpulse) {
    ThrowWorld w;
    w.data.difficultyChosen = GetParam().difficulty;
    DarozurController& her = w.narei.controller;
    // Both timers start above zero, so the reset to zero in either branch is visible.
    w.mood.canThrowKnife = 7.0f;
    her.chasingWithOutKnife = 4.0f;
    her.ThrowProjectileKnife();
    EXPECT_EQ(her.hasKnife, GetParam().keepsKnife);
    if (GetParam().keepsKnife) {
        EXPECT_FLOAT_EQ(w.mood.canThrowKnife, 0.0f);
    } else {
        EXPECT_FLOAT_EQ(her.chasingWithOutKnife, 0.0f);
    }

    engine::GameObject* copy = engine::GameObject::find("KnifeTemplate(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_LT(engine::Vector3::distance(copy->transform().position(), {0.0f, 1.4f, 0.6f}), 1e-4f) << "from her throwing hand";
    // The player stands still 10 m ahead: impulse 10 x 0.6 along +z on 0.5 kg.
    const engine::Rigidbody* body = copy->getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Impulse 6 on 0.5 kg gives 12 m/s. The distance counts from her body: measured from the hand
    // at z = 0.6 it would be 9.4 m and give only 11.28, well outside the tolerance.
    EXPECT_NEAR(body->velocity().z, 12.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
    EXPECT_GT(body->angularVelocity().magnitude(), 0.0f) << "it spins";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DarozurControllerThrowTest,
                         ::testing::Values(ThrowCase{"NormalLeavesHerUnarmed", DifficultyChosen::Normal, false},
                                           ThrowCase{"HardKeepsAKnife", DifficultyChosen::Hard, true}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return info.param.name; });

TEST(DarozurControllerThrowTest, TheGasBottleIsLetGoToFallAndSpendsHerBottle) {
    ThrowWorld w;
    engine::GameObject& bottle = w.tw.create("BottleTemplate");
    engine::Rigidbody& body = bottle.addComponent<engine::Rigidbody>();
    bottle.addComponent<engine::BoxCollider>();
    body.setMass(0.5f);
    // Unlike the knife, this template is kinematic. An impulse does not move a kinematic body, so
    // the copy must be made dynamic before it is thrown, or the velocity checked below would be
    // zero.
    body.setIsKinematic(true);
    body.setUseGravity(false);
    bottle.setActive(false);
    DarozurController& her = w.narei.controller;
    her.bottleProjectilePrefab = &bottle;
    w.mood.canThrowKnife = 7.0f;
    her.ThrowProjectileGas();
    EXPECT_FALSE(her.hasBomb);
    EXPECT_TRUE(her.hasKnife) << "the bottle leaves her knife alone";
    EXPECT_FLOAT_EQ(w.mood.canThrowKnife, 0.0f);
    engine::GameObject* copy = engine::GameObject::find("BottleTemplate(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    const engine::Rigidbody* flying = copy->getComponent<engine::Rigidbody>();
    EXPECT_FALSE(flying->isKinematic());
    EXPECT_TRUE(flying->useGravity());
    // The same sum as for the knife, 10 x 0.6 / 0.5. It is read before any physics step, so
    // gravity, though now on, has not acted yet.
    EXPECT_NEAR(flying->velocity().z, 12.0f, 1e-3f);
    EXPECT_FLOAT_EQ(flying->angularVelocity().magnitude(), 0.0f) << "no spin";
}

TEST(DarozurControllerThrowTest, AThrowWithoutItsTemplateSpawnsNothing) {
    ThrowWorld w;
    // The template object still exists in the world; only her reference to it is gone. The throw
    // must then end without a copy and without a logged error.
    w.narei.controller.knifeProjectilePrefab = nullptr;
    w.narei.controller.ThrowProjectileKnife();
    EXPECT_EQ(engine::GameObject::find("KnifeTemplate(Clone)"), nullptr);
    EXPECT_EQ(w.tw.logCount(engine::LogLevel::Error), 0) << w.tw.logText();
}

// -- the thrown knife's hit --

struct KnifeHitCase {
    std::string name;
    // The rows use 1 for a calm moment and 5 for a finish.
    float deathTimer;
    /// Height of the player above the walkable floor (m).
    float height;
    // Expected loss from a full health of 100, not an input: 12 is the swing damage set in the
    // test, and 100 means death.
    float damage;
};

void PrintTo(const KnifeHitCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerKnifeHitTest : public ::testing::TestWithParam<KnifeHitCase> {};

TEST_P(DarozurControllerKnifeHitTest, AKnifeHitWoundsAndKillsOnlyFarFromTheFloorInAHostileFinish) {
    const KnifeHitCase& c = GetParam();
    ControllerWorld w;
    w.mood.damagePerSwing = 12.0f;
    w.mood.deathTimer = c.deathTimer;
    w.you.root.transform().setPosition({0.0f, c.height, 10.0f});
    // Calls the hit directly. No knife is spawned or flown, so the result depends only on the mood
    // and on where the player is.
    w.narei.controller.ThrowKnifePlayer();
    EXPECT_FLOAT_EQ(w.you.health.Health, std::max(0.0f, 100.0f - c.damage));
}

// Neither condition kills by itself: height 3 with timer 1 and timer 5 on the floor both cost 12
// and leave 88. Only the two together take the health to 0.
INSTANTIATE_TEST_SUITE_P(Places, DarozurControllerKnifeHitTest,
                         ::testing::Values(KnifeHitCase{"CalmOnTheFloor", 1.0f, 0.0f, 12.0f},
                                           KnifeHitCase{"CalmAboveTheFloor", 1.0f, 3.0f, 12.0f},
                                           KnifeHitCase{"FinishingOnTheFloor", 5.0f, 0.0f, 12.0f},
                                           KnifeHitCase{"FinishingAboveTheFloor", 5.0f, 3.0f, 100.0f}),
                         [](const ::testing::TestParamInfo<KnifeHitCase>& info) { return info.param.name; });

struct SpellCase {
    std::string name;
    // The value of `timeSinceTurnedYangire` before the hit; `after` is what one hit must leave.
    float before;
    bool permanent;
    float after;
};

void PrintTo(const SpellCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerSpellTest : public ::testing::TestWithParam<SpellCase> {};

TEST_P(DarozurControllerSpellTest, AHitShortensHerHostileSpell) {
    const SpellCase& c = GetParam();
    ControllerWorld w;
    w.mood.timeSinceTurnedYangire = c.before;
    w.mood.isPermYangire = c.permanent;
    w.narei.controller.ThrowKnifePlayer();
    EXPECT_FLOAT_EQ(w.mood.timeSinceTurnedYangire, c.after);
    // The first hit has already changed the value, so it is set again. Otherwise the drop kick
    // would start from 20 instead of 30 in the running case.
    w.mood.timeSinceTurnedYangire = c.before;
    w.narei.controller.DropKickedPlayerAttack();
    EXPECT_FLOAT_EQ(w.mood.timeSinceTurnedYangire, c.after) << "the drop kick's landing counts alike";
}

// A hit takes off 10, so 30 becomes 20. A value already below zero ends at 0 and not at -13, and a
// permanent spell keeps its 30.
INSTANTIATE_TEST_SUITE_P(Spells, DarozurControllerSpellTest,
                         ::testing::Values(SpellCase{"RunningLosesTenSeconds", 30.0f, false, 20.0f},
                                           SpellCase{"EndedIsSetToZero", -3.0f, false, 0.0f},
                                           SpellCase{"PermanentIsLeftAlone", 30.0f, true, 30.0f}),
                         [](const ::testing::TestParamInfo<SpellCase>& info) { return info.param.name; });

// Uses the very values that kill in the thrown knife's last row, timer 5 and height 3. The drop
// kick still costs only the 12 of a swing, leaving 88.
TEST(DarozurControllerKnifeHitTest, TheDropKickLandingIgnoresTheFinishingRule) {
    ControllerWorld w;
    w.mood.damagePerSwing = 12.0f;
    w.mood.deathTimer = 5.0f;
    w.you.root.transform().setPosition({0.0f, 3.0f, 10.0f});
    w.narei.controller.DropKickedPlayerAttack();
    EXPECT_FLOAT_EQ(w.you.health.Health, 88.0f);
}

// -- provoked, and the quick switches --

TEST(DarozurControllerAlertTest, AShoveAlarmSendsHerRunningAtTheTarget) {
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    // Set above zero so that the reset by the alarm can be seen.
    w.mood.waitingExpireTimer = 40.0f;
    her.dontLookForced = true;
    her.PushPlayerAlert();
    EXPECT_TRUE(w.tw.logContains("pushed player alert"));
    EXPECT_EQ(w.narei.mind.currentState, AIState::Attacking);
    // One alarm leaves the count at 2, not 1, which matters to whatever compares it with a
    // threshold.
    EXPECT_EQ(her.numberOfTimesPushed, 2);
    EXPECT_FALSE(her.dontLookForced);
    EXPECT_FLOAT_EQ(w.mood.waitingExpireTimer, 0.0f);
    // Follows from the stopping rule for destinations: her goal is exactly the target's position,
    // so the distance becomes 1.
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 1.0f) << "the run to him stops a metre short";
    EXPECT_LT(engine::Vector3::distance(w.agent->destination(), w.you.root.transform().position()), 0.5f);
}

TEST(DarozurControllerAlertTest, AMurderAlarmEnragesHerAndLeavesTheShoveCountAlone) {
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    // Set so that its survival can be checked: the shove alarm clears this flag, but the murder
    // alarm must not touch it.
    her.dontLookForced = true;
    her.MurderPlayerAlert();
    EXPECT_EQ(w.narei.mind.currentState, AIState::Attacking);
    EXPECT_EQ(w.mood.angerLevel, 100);
    // Together with the absent log line below, this shows that the murder alarm does not run
    // through the shove alarm, although both end in the attacking state.
    EXPECT_EQ(her.numberOfTimesPushed, 0);
    EXPECT_TRUE(her.dontLookForced);
    EXPECT_FALSE(w.tw.logContains("pushed player alert"));
}

TEST(DarozurControllerQuickSwitchTest, TheForcedSwitchActsOnlyOnHerSweetSelf) {
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    w.mood.nareiState = NareiState::Rovedov;
    w.mood.timeSinceTurnedYangire = 5.0f;
    her.ForceSwitchToYangire();
    EXPECT_EQ(w.mood.nareiState, NareiState::Yangire);
    // The switch adds 10 to the running value, 5 + 10 = 15, instead of starting from a fixed one.
    EXPECT_FLOAT_EQ(w.mood.timeSinceTurnedYangire, 15.0f);
    EXPECT_TRUE(w.tw.logContains("narei switched to yangire"));
    // A second switch that still acted would raise the value to 25.
    her.ForceSwitchToYangire();
    EXPECT_FLOAT_EQ(w.mood.timeSinceTurnedYangire, 15.0f) << "already hostile: nothing more";
}

TEST(DarozurControllerQuickSwitchTest, TheAllowedSwitchWaitsForHerMood) {
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    w.mood.nareiState = NareiState::Rovedov;
    // The other mood fields are still untouched here, so the refusal is checked first and the
    // conditions for a switch are set up afterwards.
    w.mood.timeBetweenQuickSwitch = 5.0f;  // too soon after the last one
    her.QuickNareiSwitchToYangire();
    EXPECT_EQ(w.mood.nareiState, NareiState::Rovedov);
    w.mood.timeBetweenQuickSwitch = 0.0f;
    w.mood.numberOfKeysUnlocked = 2;
    w.mood.delayBetweenNextGiveGift = 9.0f;
    // Confirms that the setup really permits a switch, so a failure further down points at the
    // controller and not at the mood's conditions.
    ASSERT_TRUE(w.mood.CanQuickNareiSwitch());
    her.QuickNareiSwitchToYangire();
    EXPECT_EQ(w.mood.nareiState, NareiState::Yangire);
    // The switch sets its own waiting time again. As 5 was already too much above, 50 holds back
    // the next quick switch.
    EXPECT_FLOAT_EQ(w.mood.timeBetweenQuickSwitch, 50.0f);
    // The gift delay was set to 9 above, so this zero comes from the switch.
    EXPECT_FLOAT_EQ(w.mood.delayBetweenNextGiveGift, 0.0f);
}

}  // namespace
