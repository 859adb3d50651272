/*
 * Checks how body parts get from the world into the player's hand: loose parts, parts pulled off a
 * skeleton, skull eyes and severed heads. Most tests send "UseObject" to a part, then compare the
 * player's hand flags and models with what is left in the world and with the sounds played.
 * HandWorld supplies the hand models, while Remain and Skull build the sources of attached parts
 * on top of it. The last tests drive the severed head directly, covering its drop sound, tumbling,
 * holding and throwing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/heart_object.hpp"
#include "game/items/hold_eye.hpp"
#include "game/items/hold_foot.hpp"
#include "game/items/meat_part.hpp"
#include "game/items/npc_head_hold.hpp"
#include "game/items/skeleton_arm.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/items/skeleton_eye.hpp"
#include "game/items/skeleton_foot.hpp"
#include "tests/game/items/pickups_fixture.hpp"

using engine::Vector3;
using pickups_test::PickupWorld;

namespace {

/// The player's hand models, hidden until a part is taken.
struct HandWorld {
    // Must stay the first member: the models below are created in it and stored in its player's
    // slots while this struct is being initialised.
    PickupWorld p;
    engine::GameObject& armModel = model("ArmInHand", p.pc.armObj);
    engine::GameObject& footModel = model("FootInHand", p.pc.footObj);
    engine::GameObject& heartModel = model("HeartInHand", p.pc.heartObj);
    engine::GameObject& meatModel = model("MeatInHand", p.pc.meatObj);
    engine::GameObject& footMeatModel = model("FootMeatInHand", p.pc.meatObj2);
    engine::GameObject& eyeModel = model("EyeInHand", p.pc.eyeObj);
    engine::MeshRenderer& eyeModelRenderer = eyeModel.addComponent<engine::MeshRenderer>();

    // Creates one hidden model and stores it in the given slot of the player, so that taking a
    // part has something to show.
    engine::GameObject& model(const std::string& name, engine::Ref<engine::GameObject>& slot) {
        engine::GameObject& g = p.object(name, {0.2f, 1.5f, 0.5f});
        g.setActive(false);
        slot = &g;
        return g;
    }
};

// -- loose parts --

TEST(BodyPartsTest, LoosePartsGoIntoTheHandAndLeaveTheWorld) {
    // The hand holds one part at a time. Taking the heart clears hasMeatInHand and makes the meat
    // object active again, which shows that a taken part is hidden and not destroyed.
    HandWorld h;
    engine::GameObject& meat = h.p.object("Meat");
    // The part type picks the model: a Foot piece shows meatObj2 and leaves meatObj hidden.
    meat.addComponent<MeatPart>().partType = MeatPartType::Foot;
    meat.sendMessage("UseObject");
    EXPECT_TRUE(h.p.pc.hasMeatInHand);
    EXPECT_TRUE(h.footMeatModel.activeSelf());
    EXPECT_FALSE(h.meatModel.activeSelf());
    EXPECT_FALSE(meat.activeSelf());

    engine::GameObject& heart = h.p.object("Heart");
    heart.addComponent<HeartObject>();
    heart.sendMessage("UseObject");
    EXPECT_TRUE(h.p.pc.hasHeartInHand);
    EXPECT_EQ(h.p.pc.holdingHeart.get(), &heart);
    EXPECT_FALSE(heart.activeSelf());
    EXPECT_FALSE(h.p.pc.hasMeatInHand);  // the meat went back into the world
    EXPECT_TRUE(meat.activeSelf());

    engine::GameObject& foot = h.p.object("Foot");
    foot.addComponent<SkeletonFoot>();
    foot.sendMessage("UseObject");
    EXPECT_TRUE(h.p.pc.hasFootInHand);
    EXPECT_FALSE(foot.activeSelf());
}

// The model in the hand must show the very same material object as the eye, and the sound must
// come from the place where the eye was.
TEST(BodyPartsTest, AnEyeIsPulledWithItsSoundAndKeepsItsColour) {
    HandWorld h;
    auto red = std::make_shared<engine::Material>("Red");
    engine::GameObject& eye = h.p.object("Eye", {1.0f, 0.5f, 1.0f});
    eye.addComponent<HoldEye>().currentMat = red;
    eye.sendMessage("UseObject");
    EXPECT_TRUE(h.p.pc.hasEyeInHand);
    EXPECT_EQ(h.eyeModelRenderer.sharedMaterial(), red);
    EXPECT_FALSE(eye.activeSelf());
    // An assertion, because the next line dereferences the result.
    ASSERT_NE(h.p.lastPlayed("pullEyeSound"), nullptr);
    EXPECT_EQ(h.p.lastPlayed("pullEyeSound")->position, Vector3(1.0f, 0.5f, 1.0f));
}

// -- skeleton remains --

/// A remain with its attached part, the loose part it hands over, and the part's mesh on it.
struct Remain {
    HandWorld h;
    engine::GameObject& body = h.p.object("Skeleton", {0.0f, 0.5f, 3.0f});
    SkeletonBody& remain = body.addComponent<SkeletonBody>();
    engine::GameObject& partMesh = child("AttachedPartMesh");
    engine::GameObject& piece = h.p.object("LoosePart");

    // The kind tells the remain which part it gives up. The loose piece starts inactive, as it
    // stands for a part that is still attached.
    explicit Remain(NPCController::SkeletonRemainTaking kind) {
        remain.skeletonRemainType = kind;
        remain.partToRmove = &partMesh;
        remain.skeletonPiece = &piece;
        piece.setActive(false);
    }
    // Passing false places the child relative to the skeleton, so it moves to the skeleton's
    // position instead of keeping its own in the world.
    engine::GameObject& child(const std::string& name) {
        engine::GameObject& g = h.p.object(name);
        g.transform().setParent(&body.transform(), false);
        return g;
    }
};

// The player receives the remain's loose piece, not the attached arm object. That object stays
// active, so switching off its collider is what prevents a second use.
TEST(SkeletonRemainTest, AnAttachedArmIsPulledOffOnceAndTheRayNoLongerMeetsIt) {
    Remain r(NPCController::SkeletonRemainTaking::Arm);
    engine::GameObject& armObject = r.child("Arm");
    armObject.setLayer(10);
    SkeletonArm& arm = armObject.addComponent<SkeletonArm>();
    arm.skeletonBody = &r.remain;
    arm.collider = &armObject.addComponent<engine::BoxCollider>();
    r.h.p.w.tw.step(1);
    // Two units in front of the skeleton at z = 3, looking along z, so a ray of length 5 reaches
    // the arm.
    const Vector3 from(0.0f, 0.5f, 1.0f);
    // A mask with just bit 10 set, matching the arm's layer, so that other objects cannot satisfy
    // the ray.
    const int interactLayer = 1 << 10;
    ASSERT_TRUE(engine::Physics::raycast(from, Vector3(0.0f, 0.0f, 1.0f), 5.0f, interactLayer));

    armObject.sendMessage("UseObject");
    EXPECT_TRUE(r.remain.isPartRemoved);
    EXPECT_FALSE(r.partMesh.activeSelf());
    EXPECT_TRUE(r.h.p.pc.hasArmInHand);
    EXPECT_EQ(r.h.p.pc.holdingArm.get(), &r.piece);
    EXPECT_EQ(r.h.p.played("pullBoneSound"), 1);
    EXPECT_FLOAT_EQ(r.h.p.lastPlayed("pullBoneSound")->volume, 0.5f);

    // the second use: the interaction ray finds nothing there to send it to
    r.h.p.w.tw.step(1);
    EXPECT_FALSE(engine::Physics::raycast(from, Vector3(0.0f, 0.0f, 1.0f), 5.0f, interactLayer));
    EXPECT_TRUE(armObject.activeSelf());  // the attached arm's own object stays; its mesh is the remain's
}

// Unlike the arm, the foot has a mesh of its own to hide, and the remain's partToRmove must stay
// visible. The remain is still marked as emptied, and the loose piece goes into the hand.
TEST(SkeletonRemainTest, AnAttachedFootHidesItsOwnMeshNotTheRemainsPart) {
    Remain r(NPCController::SkeletonRemainTaking::Foot);
    engine::GameObject& footObject = r.child("Foot");
    engine::GameObject& footMesh = r.child("FootMesh");
    HoldFoot& foot = footObject.addComponent<HoldFoot>();
    foot.skeletonBody = &r.remain;
    foot.holdFootMesh = &footMesh;
    foot.collider = &footObject.addComponent<engine::SphereCollider>();

    footObject.sendMessage("UseObject");
    EXPECT_TRUE(r.remain.isPartRemoved);
    EXPECT_FALSE(footMesh.activeSelf());
    EXPECT_TRUE(r.partMesh.activeSelf());
    EXPECT_FALSE(foot.collider->enabled());
    EXPECT_TRUE(r.h.p.pc.hasFootInHand);
    EXPECT_EQ(r.h.p.pc.holdingFoot.get(), &r.piece);
    EXPECT_EQ(r.h.p.played("pullBoneSound"), 1);
}

// With no skeletonBody set there is nothing to pull from: the arm object itself is held and
// hidden, and the bone sound is not played.
TEST(SkeletonRemainTest, ALooseArmIsTakenItself) {
    HandWorld h;
    engine::GameObject& armObject = h.p.object("LooseArm");
    armObject.addComponent<SkeletonArm>();
    armObject.sendMessage("UseObject");
    EXPECT_EQ(h.p.pc.holdingArm.get(), &armObject);
    EXPECT_FALSE(armObject.activeSelf());
    EXPECT_EQ(h.p.played("pullBoneSound"), 0);
}

// -- skull eyes --

struct Skull {
    HandWorld& h;
    engine::GameObject& skull;
    engine::MeshRenderer* eyes[2];
    SkeletonEye* skeletonEye;

    Skull(HandWorld& world, const std::vector<std::shared_ptr<engine::Material>>& materials)
        : h(world), skull(world.p.object("Skull")) {
        // Kept inactive until the eyes and materials are filled in, because SkeletonEye makes its
        // choice when it starts. The step at the end lets that happen before a test looks.
        skull.setActive(false);
        skeletonEye = &skull.addComponent<SkeletonEye>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& eye = h.p.object("SkullEye" + std::to_string(i));
            eye.transform().setParent(&skull.transform(), false);
            eyes[i] = &eye.addComponent<engine::MeshRenderer>();
            eye.addComponent<HoldEye>();
            skeletonEye->eyes.emplace_back(eyes[i]);
        }
        skeletonEye->materialsToChooseFrom = materials;
        skull.setActive(true);
        h.p.w.tw.step(1);
    }
    // Index of the eye still visible. It is meaningful once exactly one is hidden; with both
    // visible it gives 0.
    int shown() const { return eyes[0]->gameObject().activeSelf() ? 0 : 1; }
};

// For each of twelve skulls exactly one eye remains, and its renderer, its HoldEye and matChosen
// must agree on the material. Taking the eye of the first skull then carries that material to the
// hand model.
TEST(SkeletonEyeTest, HidesOneEyeAndPaintsTheOtherWhichKeepsTheColourInHand) {
    HandWorld h;
    const std::vector<std::shared_ptr<engine::Material>> colours = {
        std::make_shared<engine::Material>("Blue"), std::make_shared<engine::Material>("Green"),
        std::make_shared<engine::Material>("Amber")};
    std::set<int> hiddenEyes;
    std::set<std::string> chosen;
    // A fixed seed makes the draws repeatable, so the checks on variety after the loop cannot fail
    // by chance.
    engine::Random::initState(3);
    for (int i = 0; i < 12; ++i) {
        Skull s(h, colours);
        const int shown = s.shown();
        EXPECT_NE(s.eyes[0]->gameObject().activeSelf(), s.eyes[1]->gameObject().activeSelf());
        EXPECT_EQ(s.eyes[shown]->sharedMaterial(), s.skeletonEye->matChosen);
        EXPECT_EQ(s.eyes[shown]->getComponent<HoldEye>()->currentMat, s.skeletonEye->matChosen);
        // The indices are 0 and 1, so 1 - shown is the hidden eye. The set reaches size 2 when
        // each eye has been hidden at least once.
        hiddenEyes.insert(1 - shown);
        chosen.insert(s.skeletonEye->matChosen->name());
        if (i == 0) {
            s.eyes[shown]->gameObject().sendMessage("UseObject");
            EXPECT_EQ(h.eyeModelRenderer.sharedMaterial(), s.skeletonEye->matChosen);
        }
    }
    // drawn anew for each skull
    EXPECT_EQ(hiddenEyes.size(), 2u);
    EXPECT_GE(chosen.size(), 2u);
}

// With nothing to choose from, no eye is hidden, and the log names both the component and its
// object so that the faulty skull can be found.
TEST(SkeletonEyeTest, ASkullWithoutMaterialsKeepsBothEyesAndSaysSo) {
    HandWorld h;
    Skull s(h, {});
    EXPECT_TRUE(s.eyes[0]->gameObject().activeSelf());
    EXPECT_TRUE(s.eyes[1]->gameObject().activeSelf());
    EXPECT_TRUE(h.p.w.tw.logContains("SkeletonEye on Skull"));
}

// -- severed heads --

TEST(NPCHeadHoldTest, FetchesItsColliderAndGoesIntoTheHand) {
    HandWorld h;
    engine::GameObject& handPos = h.p.object("HeadAttach");
    h.p.pc.headAttachInHandPos = &handPos.transform();
    engine::GameObject& head = h.p.object("Head");
    head.addComponent<engine::Rigidbody>();
    engine::SphereCollider& ball = head.addComponent<engine::SphereCollider>();
    NPCHeadHold& hold = head.addComponent<NPCHeadHold>();
    h.p.w.tw.step(1);
    EXPECT_EQ(hold.collider.get(), &ball);
    head.sendMessage("UseObject");
    EXPECT_TRUE(h.p.pc.hasHeadInHand);
    EXPECT_FALSE(ball.enabled());
    EXPECT_EQ(head.transform().parent(), &handPos.transform());
}

/// The player's severed head with its body and sound source.
struct SeveredHead {
    PickupWorld p;
    engine::GameObject& head = p.object("HeadlessHead", {3.0f, 2.0f, 0.0f});
    engine::Rigidbody* body = nullptr;
    engine::AudioSource* source = nullptr;
    HeadlessDropSound* drop = nullptr;
    engine::GameObject& floorObject = p.w.floor;

    // The head stays inactive until the fields are set, so its first active frame already sees the
    // body, the sound and the choice of tumbling.
    explicit SeveredHead(bool tumble = false) {
        head.setActive(false);
        body = &head.addComponent<engine::Rigidbody>();
        head.addComponent<engine::SphereCollider>().setRadius(0.12f);
        source = &head.addComponent<engine::AudioSource>();
        drop = &head.addComponent<HeadlessDropSound>();
        drop->body = body;
        drop->source = source;
        drop->dropSound = std::make_shared<engine::AudioClip>("headDrop", 0.5f);
        drop->applyForce = tumble;
        drop->downPosition = {0.0f, 0.1f, 0.3f};
        drop->downRotation = {0.0f, 0.0f, 90.0f};
        drop->holdRotation = {0.0f, 180.0f, 0.0f};
        head.setActive(true);
    }
};

// lastDropSound works as a latch. The first contact plays the sound and sets it to 100, which
// silences the second contact; leaving the floor sets it back to 0, so the next bounce is heard.
TEST(HeadlessDropSoundTest, SoundsOncePerBounceAndNotWhileItLies) {
    SeveredHead s;
    const engine::Collision floor = pickups_test::contactWith(s.floorObject);
    s.drop->onCollisionEnter(floor);
    s.drop->onCollisionEnter(floor);  // a second collider touched while the first contact lasts
    EXPECT_EQ(s.p.played("headDrop"), 1);
    EXPECT_FLOAT_EQ(s.drop->lastDropSound, 100.0f);
    s.drop->onCollisionExit(floor);
    EXPECT_FLOAT_EQ(s.drop->lastDropSound, 0.0f);
    s.drop->onCollisionEnter(floor);
    EXPECT_EQ(s.p.played("headDrop"), 2);
}

TEST(HeadlessDropSoundTest, FallingOntoTheFloorSoundsOnceAndStaysSilentAtRest) {
    SeveredHead s;
    // Enough frames for the head to fall from a height of 2 and settle; resting contact must not
    // add a second sound.
    s.p.w.tw.step(150);
    EXPECT_EQ(s.p.played("headDrop"), 1);
}

// Two separate worlds, one frame each, differing just in applyForce. The spin is measured about
// the head's own right axis, and its sign does not matter, hence the absolute value.
TEST(HeadlessDropSoundTest, TumblesFromItsFirstFrameWhileForceIsOn) {
    SeveredHead still;
    SeveredHead tumbling(true);
    still.p.w.tw.step(1);
    tumbling.p.w.tw.step(1);
    EXPECT_LT(still.body->angularVelocity().magnitude(), 1e-3f);
    EXPECT_GT(std::abs(Vector3::dot(tumbling.body->angularVelocity(), tumbling.head.transform().right())), 1.0f);
}

// Goes through the three states in turn: attached with the hold rotation, lying still as a
// kinematic body at downPosition, and thrown with physics back on.
TEST(HeadlessDropSoundTest, LiesStillOrIsHeldOrThrownTowardsHer) {
    SeveredHead s;
    engine::GameObject& parent = s.p.object("Camera", {1.0f, 1.0f, 1.0f});
    s.drop->AttachToParent(&parent.transform());
    EXPECT_EQ(s.head.transform().parent(), &parent.transform());
    EXPECT_TRUE(s.head.transform().localEulerAngles() == Vector3(0.0f, 180.0f, 0.0f));

    s.drop->DisableGravityAndForce();
    EXPECT_TRUE(s.body->isKinematic());
    EXPECT_FALSE(s.drop->applyForce);
    EXPECT_EQ(s.head.transform().localPosition(), Vector3(0.0f, 0.1f, 0.3f));

    // Detached first, so the head is free of the camera when it is placed at a world position for
    // the throw.
    s.head.transform().setParent(nullptr);
    s.head.transform().setPosition({0.0f, 3.0f, 0.0f});
    DarozurController& her = s.p.antagonist();
    // The target has the same height and z as the head, ten units away along x. A throw towards it
    // therefore gains speed in x and almost none in z.
    engine::GameObject& target = s.p.object("HeadThrowPosition", {10.0f, 3.0f, 0.0f});
    her.headThrowPosition = &target.transform();
    s.drop->EnableGravityAndApplyForce();
    EXPECT_FALSE(s.body->isKinematic());
    EXPECT_EQ(s.body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
    s.p.w.tw.step(1);
    EXPECT_GT(s.body->velocity().x, 1.0f);
    EXPECT_NEAR(s.body->velocity().z, 0.0f, 1e-3f);
}

}  // namespace
