/*
 * Thrown props are checked for what a contact makes of them: a brick, a gas bottle and a knife.
 * The brick's rules are tested twice, first as a table fed to BrickProjectile::Decide and then on
 * a live object. Each prop has a world struct that wires an inactive effect template into the
 * projectile, and the tests count copies of that template to learn whether the effect was spawned.
 * Contacts are handed straight to the handlers, except in the falling bottle test, where physics
 * produces them. Without a step in between, a removed object or component is still there and only
 * reports a pending destroy.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/items/brick_projectile.hpp"
#include "game/items/gas_bottle_projectile.hpp"
#include "game/items/knife_projectile.hpp"
#include "game/items/supporter_item.hpp"
#include "tests/game/items/pickups_fixture.hpp"

using engine::Vector3;
using pickups_test::contactWith;
using pickups_test::PickupWorld;
using Contact = BrickProjectile::Contact;

namespace {

// Used twice in BottleWorld, as the player's layer and as the bit 1 << 11 = 2048 in the bottle's
// mask, so the two cannot drift apart.
constexpr int kPlayerLayer = 11;

// -- brick: what a contact leads to --

struct BrickCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    Contact contact;
    bool hitHer, stun, alert, convert;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrickCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrickCase& c, std::ostream* os) { *os << c.label; }

class BrickDecisionTest : public ::testing::TestWithParam<BrickCase> {};

TEST_P(BrickDecisionTest, StunsAlertsAndConverts) {
    const BrickCase& c = GetParam();
    const BrickProjectile::Outcome o = BrickProjectile::Decide(c.contact);
    EXPECT_EQ(o.hitHer, c.hitHer);
    EXPECT_EQ(o.stun, c.stun);
    EXPECT_EQ(o.alert, c.alert);
    EXPECT_EQ(o.convert, c.convert);
}

const Vector3 kOnMesh(1.0f, 0.0f, 2.0f);
// Infinity marks a landing point for which no navigation mesh point was found; the table expects
// no alert for it even on the floor.
const Vector3 kNoMesh = Vector3::positiveInfinity();

// Three things convert the brick: her body, the floor, or a third contact of any kind. A first
// wall gives contact 1 with none of these, so all four results are false, while contact 3 on a
// wall gives convert alone. She is hit in each state listed but stunned only in Searching and
// Idle, not in Kill or BunnyHop.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BrickDecisionTest,
    ::testing::Values(
        //                             contact herBody herState             floor  sampled   hitHer stun  alert  convert
        BrickCase{"HerSearchingIsStunned", {1, true, AIState::Searching, false, kNoMesh}, true, true, false, true},
        BrickCase{"HerKillingIsNotStunned", {1, true, AIState::Kill, false, kNoMesh}, true, false, false, true},
        BrickCase{"HerBunnyHopIsNotStunned", {1, true, AIState::BunnyHop, false, kNoMesh}, true, false, false, true},
        BrickCase{"FirstWallFliesOn", {1, false, AIState::Idle, false, kNoMesh}, false, false, false, false},
        BrickCase{"SecondWallFliesOn", {2, false, AIState::Idle, false, kNoMesh}, false, false, false, false},
        BrickCase{"ThirdWallConvertsWithoutAlert", {3, false, AIState::Idle, false, kNoMesh}, false, false, false, true},
        BrickCase{"FloorAlertsToTheSampledPoint", {1, false, AIState::Idle, true, kOnMesh}, false, false, true, true},
        BrickCase{"FloorFarFromTheMeshDoesNotAlert", {2, false, AIState::Idle, true, kNoMesh}, false, false, false, true},
        BrickCase{"HerAsTheThirdContact", {3, true, AIState::Idle, false, kNoMesh}, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

// -- brick: contacts on the thrown object --

struct BrickWorld {
    // Must stay the first member: the references below are initialised from it, in order of
    // declaration.
    PickupWorld p;
    // Placed away from the brick at z = 3, so a blood copy that took the brick's position would be
    // told apart from one that keeps the template's.
    engine::GameObject& blood = p.object("BrickBlood", {0.5f, 1.0f, 0.5f});
    engine::GameObject& brick = p.object("ThrownBrick", {0.0f, 1.0f, 3.0f});
    BrickProjectile& projectile = brick.addComponent<BrickProjectile>();
    engine::GameObject& wall = p.object("Wall", {0.0f, 1.0f, 5.0f});

    BrickWorld() {
        blood.setActive(false);
        projectile.bloodFx = &blood;
        brick.addComponent<engine::BoxCollider>();
    }
    int supportItems() const { return static_cast<int>(brick.getComponents<SupporterItem>().size()); }
    // Asks for exactly one SupporterItem, so a brick converted twice fails here just as an
    // unconverted one does.
    bool converted() const { return supportItems() == 1 && brick.layer() == 10 && brick.compareTag("Untagged"); }
};

TEST(BrickProjectileTest, TwoWallsFlyOnAndTheThirdLeavesABrickPickup) {
    BrickWorld b;
    // Gives the brick a tag that conversion has to clear; otherwise the change to "Untagged" could
    // not be seen.
    b.brick.setTag("Brick");
    b.projectile.onCollisionEnter(contactWith(b.wall));
    b.projectile.onCollisionEnter(contactWith(b.wall));
    EXPECT_EQ(b.supportItems(), 0);
    EXPECT_TRUE(b.brick.compareTag("Brick"));
    b.projectile.onCollisionEnter(contactWith(b.wall));
    // An assertion rather than an expectation, because the next line dereferences the item that
    // conversion adds.
    ASSERT_TRUE(b.converted());
    const SupporterItem& item = *b.brick.getComponent<SupporterItem>();
    EXPECT_TRUE(item.isBrick);
    EXPECT_TRUE(item.messageToShow.empty());
    EXPECT_TRUE(b.projectile.isDestroyPending());
    // The sound belongs to the contact, not to the conversion: the two walls it flew on from count
    // as well.
    EXPECT_EQ(b.p.played("brickHitConcrete"), 3);
    EXPECT_EQ(b.p.copiesOf(b.blood), 0);  // no blood on walls

    // later contacts of the same frame, before the removal takes effect, change nothing
    b.projectile.onCollisionEnter(contactWith(b.wall));
    // The counter stays at 3 after a fourth call, so a converted brick drops the contact before
    // counting it.
    EXPECT_EQ(b.projectile.numberOfTimeHit, 3);
    EXPECT_EQ(b.supportItems(), 1);
    // One step carries out the pending removal. Only the projectile component goes; the object
    // lives on as the pickup.
    b.p.w.tw.step(1);
    EXPECT_EQ(b.brick.getComponent<BrickProjectile>(), nullptr);
    EXPECT_EQ(b.supportItems(), 1);
}

TEST(BrickProjectileTest, StrikingHerAsTheThirdContactConvertsItOnceWithBlood) {
    BrickWorld b;
    DarozurController& her = b.p.antagonist();
    b.projectile.onCollisionEnter(contactWith(b.wall));
    b.projectile.onCollisionEnter(contactWith(b.wall));
    // Two reasons to convert meet in this call, her body and the third contact, and they must
    // still add a single item.
    b.projectile.onCollisionEnter(contactWith(her.gameObject()));
    EXPECT_EQ(b.supportItems(), 1);
    EXPECT_TRUE(b.converted());
    EXPECT_EQ(b.p.played("brickHitNarei"), 1);
    ASSERT_EQ(b.p.copiesOf(b.blood), 1);
    // Copies are recognised by a name that contains the template's. The count asserted above keeps
    // the loop from passing merely because it found nothing.
    for (const auto& g : b.p.w.tw.world().objects()) {
        if (g.get() == &b.blood || g->name().find("BrickBlood") == std::string::npos) continue;
        EXPECT_TRUE(g->activeSelf());
        EXPECT_EQ(g->transform().position(), b.blood.transform().position());
    }
}

TEST(BrickProjectileTest, TheFloorConvertsItWhetherOrNotAMeshPointLiesNear) {
    BrickWorld b;
    b.p.antagonist();
    // The tag lets this first contact count as the floor. A plain wall would let the brick fly on
    // at contact 1.
    b.p.w.floor.setTag("Floor");
    // the landing point off any navigation mesh: no alert is sent, and the brick still lands
    b.projectile.onCollisionEnter(contactWith(b.p.w.floor, {50.0f, 0.0f, 50.0f}));
    EXPECT_TRUE(b.converted());
}

// -- gas bottle --

struct BottleWorld {
    PickupWorld p;
    engine::GameObject& cloud = p.object("GasCloud");
    engine::GameObject& wall = p.object("Shelf", {0.0f, 1.0f, 3.0f});
    engine::GameObject& bottle = p.object("GasBottle", {0.0f, 1.0f, 2.0f});
    GasBottleProjectile& gas = bottle.addComponent<GasBottleProjectile>();

    BottleWorld() {
        p.w.player.setLayer(kPlayerLayer);
        p.w.floor.setTag("Floor");
        cloud.setActive(false);
        gas.gasCloud = &cloud;
        gas.layerMask = 1 << kPlayerLayer;
        // The bottle has neither collider nor body yet, so it is still at its starting place when
        // a test begins.
        p.w.tw.step(1);
    }
    int clouds() { return p.copiesOf(cloud); }
};

TEST(GasBottleProjectileTest, AWallDoesNotBreakIt) {
    BottleWorld b;
    b.gas.onCollisionEnter(contactWith(b.wall));
    EXPECT_FALSE(b.bottle.isDestroyPending());
    EXPECT_EQ(b.clouds(), 0);
    EXPECT_FALSE(b.p.pc.isPoisoned);
}

TEST(GasBottleProjectileTest, FallingOnTheFloorNearThePlayerBurstsAndPoisons) {
    BottleWorld b;
    // The bottle gets a shape and a body only here, so that it really falls from y = 1. The 60
    // steps must cover the fall, the contact and the removal, as the object is then expected to be
    // gone and not just pending.
    b.bottle.addComponent<engine::SphereCollider>().setRadius(0.1f);
    b.bottle.addComponent<engine::Rigidbody>();
    b.p.w.tw.step(60);
    EXPECT_EQ(b.p.count("GasBottle"), 0);
    EXPECT_EQ(b.clouds(), 1);
    EXPECT_EQ(b.p.played("glassBottleBreak"), 1);
    EXPECT_EQ(b.p.played("gasHissSound"), 1);
    EXPECT_TRUE(b.p.pc.isPoisoned);
}

TEST(GasBottleProjectileTest, OnTheFloorFiveOrMoreAwayItBurstsHarmlessly) {
    BottleWorld b;
    // Moved from z = 2 to z = 6, out of the gas's reach. The burst itself does not depend on
    // distance, so one cloud still appears.
    b.bottle.transform().setPosition({0.0f, 0.2f, 6.0f});
    b.gas.onCollisionEnter(contactWith(b.p.w.floor));
    EXPECT_TRUE(b.bottle.isDestroyPending());
    EXPECT_EQ(b.clouds(), 1);
    EXPECT_FALSE(b.p.pc.isPoisoned);
}

TEST(GasBottleProjectileTest, ASleepingGasBottleDrugsAndBurstsOnlyOnce) {
    BottleWorld b;
    b.gas.ExplodeSleep();
    // The floor contact follows in the same frame, while the bottle still exists. It must add no
    // second cloud or hiss, nor poison a player who was drugged.
    b.gas.onCollisionEnter(contactWith(b.p.w.floor));
    EXPECT_TRUE(b.p.pc.isDrugged);
    EXPECT_FALSE(b.p.pc.isPoisoned);
    EXPECT_EQ(b.clouds(), 1);
    EXPECT_EQ(b.p.played("gasHissSound"), 1);
}

// -- knife --

struct KnifeWorld {
    PickupWorld p;
    DarozurController& her = p.antagonist();
    engine::GameObject& blood = p.object("KnifeBlood");
    engine::GameObject& knife = p.object("ThrownKnife", {0.0f, 1.0f, 2.0f});
    KnifeProjectile& projectile = knife.addComponent<KnifeProjectile>();
    engine::GameObject& volume = p.object("AutosaveZone", {0.0f, 1.0f, 3.0f});
    engine::BoxCollider& volumeBox = volume.addComponent<engine::BoxCollider>();
    // Dereferenced at once, so the player object has to carry a collider before this struct is
    // built.
    engine::Collider& playerCollider = *p.w.player.getComponent<engine::Collider>();

    KnifeWorld() {
        p.w.player.setTag("Player");
        blood.setActive(false);
        projectile.bloodFx = &blood;
        volumeBox.setIsTrigger(true);
    }
    int bloodCopies() { return p.copiesOf(blood); }
};

TEST(KnifeProjectileTest, ATriggerKnifeEndsInAVolumeThatIsNotThePlayer) {
    KnifeWorld k;
    // Selects the variant that acts on trigger events. The solid tests leave the flag alone, and
    // there the same volume is passed through.
    k.projectile.triggerCollider = true;
    k.projectile.onTriggerEnter(k.volumeBox);
    EXPECT_TRUE(k.knife.isDestroyPending());
    EXPECT_FALSE(k.her.playerKnows);
    EXPECT_EQ(k.bloodCopies(), 0);
}

TEST(KnifeProjectileTest, ATriggerKnifeInThePlayerMakesBothAware) {
    KnifeWorld k;
    k.projectile.triggerCollider = true;
    k.projectile.onTriggerEnter(k.playerCollider);
    // A repeated event before the removal takes effect must not spawn a second blood copy.
    k.projectile.onTriggerEnter(k.playerCollider);
    EXPECT_TRUE(k.knife.isDestroyPending());
    EXPECT_TRUE(k.her.playerKnows);
    EXPECT_TRUE(k.her.enemyKnows);
    EXPECT_EQ(k.bloodCopies(), 1);
    // The trigger variant alerts but does not slow; the solid one does the reverse, setting 12 and
    // leaving playerKnows false.
    EXPECT_FLOAT_EQ(k.p.pc.timeUntilSlowDown, 0.0f);
}

TEST(KnifeProjectileTest, ASolidKnifePassesVolumesAndSlowsThePlayerItHits) {
    KnifeWorld k;
    k.projectile.onTriggerEnter(k.volumeBox);
    EXPECT_FALSE(k.knife.isDestroyPending());
    k.projectile.onCollisionEnter(contactWith(k.p.w.player));
    EXPECT_TRUE(k.knife.isDestroyPending());
    EXPECT_FLOAT_EQ(k.p.pc.timeUntilSlowDown, 12.0f);
    EXPECT_EQ(k.p.hint(), k.p.message(7));
    EXPECT_EQ(k.bloodCopies(), 1);
    EXPECT_FALSE(k.her.playerKnows);
}

TEST(KnifeProjectileTest, ASolidKnifeOnAWallIsGoneWithoutHarm) {
    KnifeWorld k;
    // The handler is called directly, so it does not matter that this object's box is a trigger;
    // it simply stands for something that is not the player.
    k.projectile.onCollisionEnter(contactWith(k.volume));
    EXPECT_TRUE(k.knife.isDestroyPending());
    EXPECT_FLOAT_EQ(k.p.pc.timeUntilSlowDown, 0.0f);
    EXPECT_EQ(k.bloodCopies(), 0);
}

}  // namespace
