// What an NPC does with what it perceives: whom it attends to, what scares it, how near the sighted
// target must be for each reaction, and whom its noise alerts.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/sphere_collider.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcWorld;
using Weapon = NPCController::WeaponType;

/// Gives a character's head point a collider, which its sight-ray name rule recognises.
void headCollider(engine::Transform& head) { head.gameObject().addComponent<engine::SphereCollider>().setRadius(0.2f); }

// -- attention -------------------------------------------------------------------------------------

/// Zazive at the origin looks along +z at two strangers: one 4 m off to the right, one 9 m off to the left.
struct CrowdWorld : NpcWorld {
    // The two stand about 21 degrees to the right and 13 degrees to the left of the line of sight,
    // so neither head blocks the ray to the other. Their distances are about 4.3 m and 9.2 m.
    mind_test::NPCBody nearOne = cw.npc("NPCNear", NPCCharacter::Duz, {1.5f, 0.0f, 4.0f}, 180.0f);
    mind_test::NPCBody farOne = cw.npc("NPCFar", NPCCharacter::EvilZuzid, {-2.0f, 0.0f, 9.0f}, 180.0f);

    CrowdWorld() {
        npc.root.transform().setPosition({0.0f, 0.0f, 0.0f});
        // A zero rotation faces +z, towards both strangers, who are turned by 180 degrees to face
        // back.
        npc.root.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 0.0f));
        controller().headPos = &npc.head;
        headCollider(nearOne.head);
        headCollider(farOne.head);
    }
};

// One pairing of weapons and the stranger it should select. The near one keeps its default weapon
// in every case, so a danger can come from the far one alone.
struct AttentionCase {
    std::string name;
    Weapon ownWeapon;
    Weapon farWeapon;
    bool farIsAlly;
    bool farIsFarthest;  // the expected choice: true for the far one, false for the near one
};

class NPCAttentionTest : public ::testing::TestWithParam<AttentionCase> {};

// A character that can scare the viewer wins over a nearer one that cannot; without such a danger,
// distance decides.
TEST_P(NPCAttentionTest, ADangerIsChosenAtOnceElseTheNearest) {
    const AttentionCase& c = GetParam();
    CrowdWorld w;
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    npc.weaponType = c.ownWeapon;
    w.farOne.controller.weaponType = c.farWeapon;
    // The alliance is written on the viewer's own tag and names a kind of character, so the far
    // one needs no matching entry.
    if (c.farIsAlly) w.npc.tag.allies.push_back(NPCCharacter::EvilZuzid);
    // The near one comes first in the list, so choosing the far one shows that the search does not
    // stop at the first visible character.
    npc.npcDetected = {&w.nearOne.tag, &w.farOne.tag};
    const NPCDetectionTag* chosen = npc.npcsDetectedInViews().get();
    EXPECT_EQ(chosen, c.farIsFarthest ? &w.farOne.tag : &w.nearOne.tag);
}

// Fear follows a strict order of None, Melee, Gun: the other's weapon has to rank above one's own.
// A blade against a blade is a tie and gives no fear, and nothing ranks above a gun.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPCAttentionTest,
    ::testing::Values(AttentionCase{"NobodyDangerousGivesTheNearest", Weapon::None, Weapon::None, false, false},
                      AttentionCase{"AnArmedStrangerComesBeforeANearerHarmlessOne", Weapon::None, Weapon::Melee, false, true},
                      AttentionCase{"AnArmedAllyIsNoDanger", Weapon::None, Weapon::Melee, true, false},
                      AttentionCase{"ABladeDoesNotFearABlade", Weapon::Melee, Weapon::Melee, false, false},
                      AttentionCase{"ABladeFearsAGun", Weapon::Melee, Weapon::Gun, false, true},
                      AttentionCase{"AGunFearsNothing", Weapon::Gun, Weapon::Gun, false, false}),
    [](const ::testing::TestParamInfo<AttentionCase>& info) { return info.param.name; });

TEST(NPCAttentionTest, OnlyAnActiveVisibleCharacterInViewCounts) {
    CrowdWorld w;
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    npc.npcDetected = {&w.nearOne.tag, &w.farOne.tag};
    // The flag is read from the character being looked at, not from the one looking. With the near
    // one hidden the choice passes to the far one, and with that one inactive too the result is
    // null.
    w.nearOne.tag.canSee = false;
    EXPECT_EQ(npc.npcsDetectedInViews().get(), &w.farOne.tag);
    w.farOne.tag.isActive = false;
    EXPECT_EQ(npc.npcsDetectedInViews().get(), nullptr);
}

// CanBeScared has two forms, one given a character and one that uses currentTarget, and they do
// not share all their rules. The order of the checks below relies on isDummy staying set.
TEST(NPCAttentionTest, ADummyOrUndeadCharacterIsNeverScared) {
    CrowdWorld w;
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    w.farOne.controller.weaponType = Weapon::Gun;
    EXPECT_TRUE(npc.CanBeScared(&w.farOne.tag));
    npc.isDummy = true;
    EXPECT_FALSE(npc.CanBeScared(&w.farOne.tag));
    // Without a target there is nothing to be scared of; the dummy rule is not the target form's.
    EXPECT_FALSE(npc.CanBeScared());
    // The dummy flag is still true here, and the form without an argument reports fear all the
    // same; it takes the undead flag to stop it.
    npc.currentTarget = &w.farOne.tag;
    EXPECT_TRUE(npc.CanBeScared());
    npc.undead = true;
    EXPECT_FALSE(npc.CanBeScared());
}

// -- sighting the target ---------------------------------------------------------------------------

/// The player stands at the origin with his "head" collider; a Good Zazive faces him from `distance` m.
struct SightingWorld : NpcWorld {
    // The distance from the player is the one thing that varies, so it can be read directly
    // against the limits for each reaction.
    explicit SightingWorld(float distance) {
        controller().headPos = &npc.head;
        controller().charType = NPCController::CharacterType::Good;
        npc.root.transform().setPosition({0.0f, 0.0f, distance});
        // The name matters, because the sight ray recognises a head by it. Parenting without
        // keeping the world position puts the collider at the head point.
        engine::GameObject& head = cw.tw.create("head");
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
    }
};

struct SightingCase {
    std::string name;
    float distance;
    bool reacts;
    // The state expected after the call; when nothing should happen it is the Idle the test starts
    // from.
    NPCAIState state;
};

class NPCSightingTest : public ::testing::TestWithParam<SightingCase> {};

TEST_P(NPCSightingTest, FarItGoesToLookNearItChasesBetweenItWaits) {
    const SightingCase& c = GetParam();
    SightingWorld w(c.distance);
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    npc.currentTarget = &w.you.tag;
    // Kept so that the case without a reaction can show that the remembered position was left
    // alone and not merely set to the same place.
    const engine::Vector3 before = npc.lastPositionToLook;
    EXPECT_EQ(npc.PlayerFoundDetection(), c.reacts);
    EXPECT_EQ(w.brain().currentState, c.state);
    EXPECT_EQ(npc.lastPositionToLook, c.reacts ? w.you.root.transform().position() : before);
}

// Between 15 and 17 m lies a gap in which the NPC neither investigates nor chases. At 16 m the
// call returns false and changes nothing, while 25 and 10 fall clearly on either side.
INSTANTIATE_TEST_SUITE_P(Distances, NPCSightingTest,
                         ::testing::Values(SightingCase{"Beyond17Investigates", 25.0f, true, NPCAIState::Investigating},
                                           SightingCase{"At16NothingHappens", 16.0f, false, NPCAIState::Idle},
                                           SightingCase{"Within15Chases", 10.0f, true, NPCAIState::FoundPlayer}),
                         [](const ::testing::TestParamInfo<SightingCase>& info) { return info.param.name; });

// The memory firstTimeSaw works as a one-time switch: the first sighting opens the dialogue and
// clears it, so the second goes straight to the chase.
TEST(NPCSightingTest, ZaziveGreetsSenpaiOnceThenChases) {
    SightingWorld w(10.0f);
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    NPCAI& brain = w.brain();
    npc.currentTarget = &w.you.tag;
    w.you.controller.isSenpai = true;
    brain.memoryData = {NPCMemory("firstTimeSaw", 0, "", 0.0f, true), NPCMemory("ignoredDoor", 0, "", 0.0f, true)};
    npc.FoundPlayer();
    EXPECT_EQ(brain.currentState, NPCAIState::Dialogue);
    // The stored state is FoundPlayer and not the Idle that the NPC was in when it saw him.
    EXPECT_EQ(brain.stateBeforeDialogue, NPCAIState::FoundPlayer);
    EXPECT_FALSE(brain.GetBoolFromMemory("firstTimeSaw"));
    // Written directly to leave the dialogue, so the second call starts from the same state as the
    // first and differs just in the memory.
    brain.currentState = NPCAIState::Idle;
    npc.FoundPlayer();
    EXPECT_EQ(brain.currentState, NPCAIState::FoundPlayer);
}

// -- noise -----------------------------------------------------------------------------------------

TEST(NPCAlertTest, AShotAlertsTheCharactersNearbyButNotTheShooter) {
    NpcWorld w;
    // The reach used below is 40 m, so this one at 10 m to the side is inside it and the one at 60
    // m is outside.
    mind_test::NPCBody nearOne = w.cw.npc("Duz", NPCCharacter::Duz, {10.0f, 0.0f, 5.0f});
    mind_test::NPCBody farOne = w.cw.npc("Zuzid", NPCCharacter::EvilZuzid, {60.0f, 0.0f, 5.0f});
    w.start(NPCAIState::GunAiming);
    nearOne.brain.currentState = NPCAIState::Idle;
    farOne.brain.currentState = NPCAIState::Idle;
    NPCController& shooter = w.controller();
    // All three would go and look at the noise if it reached them.
    for (NPCController* c : {&shooter, &nearOne.controller, &farOne.controller}) c->isFearLess = true;
    shooter.AlertAllNearbyNPCDetectionTags(40.0f, true);
    EXPECT_EQ(w.brain().currentState, NPCAIState::GunAiming);
    EXPECT_EQ(nearOne.brain.currentState, NPCAIState::Investigating);
    // What the listener remembers is where the shooter stood, so that is the place it will
    // investigate.
    EXPECT_EQ(nearOne.controller.lastPositionToLook, shooter.transform().position());
    EXPECT_EQ(farOne.brain.currentState, NPCAIState::Idle);
}

// Each sound is measured against the one before it. A shorter gap adds one step of time, and a
// longer one does not add any.
TEST(NPCAlertTest, SoundsDrawingCloserAddUpUntilItHidesAndCountsAgain) {
    NpcWorld w;
    w.start(NPCAIState::TreeStalk);
    NPCController& npc = w.controller();
    npc.currentTarget = &w.you.tag;
    // Each sound is nearer the one before than that one was to its own predecessor.
    const auto sound = [](int k) { return engine::Vector3{100.0f - 100.0f / static_cast<float>(k + 1), 0.0f, 0.0f}; };
    npc.charType = NPCController::CharacterType::Good;
    npc.HeardSoundInVicinity(sound(1));
    EXPECT_EQ(npc.lastSoundheardTime, 0.0f) << "a good character that is not starving pays no heed";
    npc.charType = NPCController::CharacterType::Evil;
    // The sounds lie at 50, 66.7, 75 and so on, so the gaps shrink from 50 to 16.7 to 8.3, and
    // each of the twelve counts for one kStep.
    for (int k = 1; k <= 12; ++k) npc.HeardSoundInVicinity(sound(k));
    EXPECT_FLOAT_EQ(npc.lastSoundheardTime, 12.0f * kStep);
    EXPECT_EQ(npc.lastSoundHeardPoint, sound(12));
    // One more sound takes the sum past the limit, which clears the time and the remembered point
    // and puts the gap back to 200, so that the next sound can count whatever its distance up to
    // that.
    npc.HeardSoundInVicinity(sound(13));
    EXPECT_EQ(npc.lastSoundheardTime, 0.0f);
    EXPECT_EQ(npc.lastSoundHeardPoint, engine::Vector3::zero());
    EXPECT_EQ(npc.lastHeardSoundDistance, 200.0f);
    // A longer step resets only the step length.
    npc.HeardSoundInVicinity({5.0f, 0.0f, 0.0f});
    // The sound at 5 lay 5 from the cleared point and counted. This one lies 45 from it, more than
    // 5, so the gap returns to 200 while the single kStep already gathered stays.
    npc.HeardSoundInVicinity({50.0f, 0.0f, 0.0f});
    EXPECT_EQ(npc.lastHeardSoundDistance, 200.0f);
    EXPECT_FLOAT_EQ(npc.lastSoundheardTime, kStep);
}

}  // namespace
