/*
 * Story props are worked the way the game does it, by a "UseObject" message or a direct call, and
 * the clock is then stepped to follow what they set going. PropsWorld adds the message table and a
 * page builder to the interaction level, and PhoneWorld builds on that with a phone and two
 * callers. Every test wires its props first and calls start() before using them. Timed effects are
 * sampled just before and just after their deadline, so a sequence that ends early fails as surely
 * as one that ends late.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/characters/npc_controller.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/light.hpp"
#include "game/items/blood_clog.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/check_note.hpp"
#include "game/items/journal_book.hpp"
#include "game/items/mobile_device.hpp"
#include "game/items/supporter_item.hpp"
#include "game/items/take_note.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "tests/game/items/interact_fixture.hpp"

using interact_test::InteractWorld;

namespace {

/// The interaction level with the message table the props' hints come from.
struct PropsWorld : InteractWorld {
    LanguageManagerGame& language = tw.create("Language").addComponent<LanguageManagerGame>();

    PropsWorld() {
        // Fills slots 0 to 39 with text that names its own index, so a hint taken from the wrong
        // slot is easy to recognise. The slots replaced below are those whose wording the tests
        // compare.
        for (int i = 0; i < 40; ++i) language.messages.push_back("message " + std::to_string(i));
        language.messages[28] = "Journal page found";
        language.messages[29] = "Without the journal you cannot keep this page.";
        language.messages[30] = "You picked up the journal.";
        language.messages[31] = "Ward page taken: {0} seconds of protection.";
        language.messages[32] = "This ward page is burnt.";
    }

    /// A page lying in the level with its fire effect.
    TakeNote& page(int number, bool ward) {
        engine::GameObject& g = tw.create(ward ? "WardPage" : "JournalPage");
        // Each page gets a material of its own, so blackening one page cannot colour another.
        g.addComponent<engine::MeshRenderer>().setMaterial(std::make_shared<engine::Material>());
        TakeNote& note = g.addComponent<TakeNote>();
        note.pageNumber = number;
        note.hasYangireWard = ward;
        note.fireObj = &child(g, "Fire");
        note.fireObj->setActive(false);
        return note;
    }
};

// -- the phone --

struct PhoneWorld : PropsWorld {
    MobileDevice& phone = tw.create("Phone").addComponent<MobileDevice>();
    engine::AudioSource& speaker = phone.gameObject().addComponent<engine::AudioSource>();
    std::shared_ptr<engine::Texture> idle = engine::Texture2D::placeholder("idle");
    std::shared_ptr<engine::Texture> calling = engine::Texture2D::placeholder("calling");
    NPCController& first = tw.create("Duz").addComponent<NPCController>();
    NPCController& second = tw.create("Zazive").addComponent<NPCController>();

    PhoneWorld() {
        phone.mobileSource = &speaker;
        // At 0.5 seconds the clip is shorter than the two seconds between rings, so one tone has
        // ended before the next begins.
        phone.mobileSound = {std::make_shared<engine::AudioClip>("ring", 0.5f)};
        phone.mobileScreenMat = std::make_shared<engine::Material>();
        // The order matters: the first texture is the idle screen, the second the one shown during
        // a call.
        phone.screenTextures = {idle, calling};
    }
    // Counts all records of the audio system, not just the phone's, so nothing else in the level
    // may make a sound during these tests.
    int tones() { return static_cast<int>(tw.world().system<engine::AudioSystem>().records().size()); }
};

TEST(MobileDeviceTest, ACallRingsEveryTwoSecondsForTwentySecondsAndASecondCallChangesNothing) {
    PhoneWorld w;
    w.start();
    w.phone.GettingCallFromNPC(&w.first);
    EXPECT_EQ(w.tones(), 1);
    EXPECT_EQ(w.phone.mobileScreenMat->mainTexture(), w.calling);
    // Rings fall at 0, 2 and 4 seconds, hence three tones after five seconds. The last of the ten
    // comes at 18, and the call ends at 20.
    w.tw.stepSeconds(5.0f);
    // The second caller must neither replace the first nor restart the twenty seconds: the end is
    // still expected between 19.9 and 20.1 seconds after the first call.
    w.phone.GettingCallFromNPC(&w.second);
    EXPECT_EQ(w.phone.npcCalling.get(), &w.first);
    EXPECT_EQ(w.tones(), 3);
    w.tw.stepSeconds(14.9f);
    EXPECT_TRUE(w.phone.isGettingCalled);
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(w.phone.isGettingCalled);
    EXPECT_EQ(w.phone.mobileScreenMat->mainTexture(), w.idle);
    EXPECT_EQ(w.tones(), 10);
    // Longer than one ring interval, so a ringing loop that outlived the call would add a tone.
    w.tw.stepSeconds(3.0f);
    EXPECT_EQ(w.tones(), 10);
}

TEST(MobileDeviceTest, EndCallStopsTheRingingAndLeavesAnIdlePhoneIdle) {
    PhoneWorld w;
    w.start();
    // Ending a call that never began has to leave the phone as it was.
    w.phone.EndCall();
    EXPECT_FALSE(w.phone.isGettingCalled);
    EXPECT_EQ(w.phone.mobileScreenMat->mainTexture(), w.idle);
    w.phone.GettingCallFromNPC(&w.first);
    w.tw.stepSeconds(3.0f);
    w.phone.EndCall();
    // Rings were heard at 0 and 2 seconds; had the loop gone on, those due at 4 and 6 would show
    // up in the count.
    w.tw.stepSeconds(4.0f);
    EXPECT_EQ(w.tones(), 2);
    EXPECT_EQ(w.phone.mobileScreenMat->mainTexture(), w.idle);
}

// -- the blood clog --

TEST(BloodClogTest, UsedTwiceItDrainsOnceOverTenSecondsEvenWithoutAnAntagonist) {
    PropsWorld w;
    engine::GameObject& clog = w.tw.create("BloodClog");
    BloodClog& drain = clog.addComponent<BloodClog>();
    drain.bloodClog = &w.child(clog, "Clog").transform();
    // The clog sinks evenly from 0.5 to -0.5 in ten seconds, so halfway, at five seconds, its
    // height is 0.5 - 1.0 * 0.5 = 0.
    drain.start = 0.5f;
    drain.end = -0.5f;
    drain.source = &clog.addComponent<engine::AudioSource>();
    // Far longer than the drain, so the silence checked after it must come from the drain stopping
    // the source and not from the clip running out.
    drain.source->clip = std::make_shared<engine::AudioClip>("drain", 30.0f);
    w.start();
    clog.sendMessage("UseObject");
    EXPECT_TRUE(drain.isUnClogging);
    EXPECT_TRUE(drain.source->isPlaying());
    w.tw.stepSeconds(5.0f);
    EXPECT_NEAR(drain.bloodClog->localPosition().y, 0.0f, 0.01f);
    // Used again halfway. A restart would leave the clog near 0 after the next 5.1 seconds instead
    // of at its end height.
    clog.sendMessage("UseObject");
    w.tw.stepSeconds(5.1f);
    EXPECT_FLOAT_EQ(drain.bloodClog->localPosition().y, -0.5f);
    EXPECT_FALSE(drain.isSequenceRunning("unClog"));
    EXPECT_FALSE(drain.source->isPlaying());
    clog.sendMessage("UseObject");
    EXPECT_FALSE(drain.isSequenceRunning("unClog"));
}

// -- the mask --

TEST(BurnoutMaskTest, TheMaskFallsItsLightSinksOverFiveSecondsAndThenItCanBeTakenAgain) {
    PropsWorld w;
    engine::GameObject& face = w.child(*w.player, "MaskOnFace");
    engine::Rigidbody& body = face.addComponent<engine::Rigidbody>();
    // From here the mask is put in its worn state: held by no physics, without collision, and not
    // yet an item to take. Burning out has to reverse each of these.
    body.setIsKinematic(true);
    body.setUseGravity(false);
    engine::BoxCollider& collider = face.addComponent<engine::BoxCollider>();
    collider.setEnabled(false);
    SupporterItem& again = face.addComponent<SupporterItem>();
    again.ismirtmask = true;
    again.setEnabled(false);
    engine::GameObject& glow = w.child(face, "MaskLight");
    engine::Light& light = glow.addComponent<engine::Light>();
    glow.setActive(false);
    BurnoutMask& mask = face.addComponent<BurnoutMask>();
    mask.body = &body;
    mask.coll = &collider;
    mask.lightCharge = &light;
    mask.supporterItem = &again;
    w.start();
    // Taken as a world height, because the mask loses its parent when it falls and a local height
    // would no longer compare.
    const float worn = face.transform().position().y;
    mask.StartBurnOut();
    EXPECT_EQ(face.transform().parent(), nullptr);
    EXPECT_TRUE(collider.enabled());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.useGravity());
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_FLOAT_EQ(light.range, 5.0f);
    // The range shrinks by 1 per second from 5, so 2.5 is left here. The later steps reach 4.9 and
    // 5.1 seconds, on either side of the end.
    w.tw.stepSeconds(2.5f);
    EXPECT_NEAR(light.range, 2.5f, 0.05f);
    EXPECT_LT(face.transform().position().y, worn);
    w.tw.stepSeconds(2.4f);
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_FALSE(again.enabled());
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(glow.activeSelf());
    // The body component is destroyed by now, so the reference named body must not be used past
    // this point.
    EXPECT_EQ(face.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(again.enabled());
}

// -- pages, the journal and notes --

TEST(TakeNoteTest, AWardPageTakenWithABrickInHandDropsTheBrickThenProtectsFiveSeconds) {
    PropsWorld w;
    TakeNote& ward = w.page(0, true);
    w.start();
    w.pc->hasBrickInHand = true;
    // One use does both things: the brick leaves the hand and the page is still taken, with no
    // second use needed.
    ward.gameObject().sendMessage("UseObject");
    EXPECT_FALSE(w.pc->hasBrickInHand);
    EXPECT_FLOAT_EQ(w.pc->protectedByWardTime, 5.0f);
    EXPECT_EQ(w.hint->text, "Ward page taken: 5 seconds of protection.");
    EXPECT_FALSE(ward.gameObject().activeSelf());
}

TEST(TakeNoteTest, JournalPageZeroNeedsTheJournalAndThenGoesIntoIt) {
    PropsWorld w;
    TakeNote& page = w.page(0, false);
    engine::GameObject& journal = w.tw.create("Journal");
    journal.addComponent<JournalBook>();
    w.start();
    // a journal page burns without a fire of its own
    EXPECT_EQ(page.fireObj.get(), nullptr);
    page.gameObject().sendMessage("UseObject");
    EXPECT_EQ(w.hint->text, "Without the journal you cannot keep this page.");
    // A refused page must stay in the level, as the same page is used again once the journal is
    // held.
    EXPECT_TRUE(page.gameObject().activeSelf());
    journal.sendMessage("UseObject");
    EXPECT_EQ(w.hint->text, "You picked up the journal.");
    EXPECT_TRUE(w.pc->hasBookInHand);
    EXPECT_FALSE(journal.activeSelf());
    page.gameObject().sendMessage("UseObject");
    // The hint counts pages from one, so page 0 is announced as 1.
    EXPECT_EQ(w.hint->text, "Journal page found 1");
    EXPECT_FALSE(page.gameObject().activeSelf());
    EXPECT_TRUE(w.pc->collectingPage);
}

TEST(TakeNoteTest, ABurntWardPageRefusesWithItsHintAndIsGoneTwoSecondsLater) {
    PropsWorld w;
    TakeNote& ward = w.page(0, true);
    w.start();
    ward.SetPagesOnFire();
    EXPECT_TRUE(ward.burntPage);
    EXPECT_TRUE(ward.fireObj->activeSelf());
    EXPECT_EQ(ward.getComponent<engine::MeshRenderer>()->material()->getColor("_MainColor"), engine::Color(0, 0, 0, 1));
    ward.gameObject().sendMessage("UseObject");
    EXPECT_EQ(w.hint->text, "This ward page is burnt.");
    // The refusal must come without the benefit: an intact ward page would have set this to 5.
    EXPECT_FLOAT_EQ(w.pc->protectedByWardTime, 0.0f);
    w.tw.stepSeconds(1.9f);
    EXPECT_TRUE(ward.gameObject().activeSelf());
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(ward.gameObject().activeSelf());
}

TEST(CheckNoteTest, ANoteOpensTheNotePadWithItsMessage) {
    PropsWorld w;
    engine::GameObject& pad = w.tw.create("NotePanel");
    w.hub.notePanel = &pad;
    w.hub.noteText = &pad.addComponent<engine::Text>();
    pad.setActive(false);
    engine::GameObject& note = w.tw.create("CheckNote");
    // Slot 7 is not one of the replaced messages, so it still reads "message 7".
    note.addComponent<CheckNote>().messageIndex = 7;
    w.start();
    note.sendMessage("UseObject");
    EXPECT_TRUE(pad.activeSelf());
    EXPECT_EQ(w.hub.noteText->text, "message 7");
    EXPECT_TRUE(w.hub.isPaused);
}

}  // namespace
