// The keypad: typing, the judge on confirm, the 1-s result, her reactions and a restored solve.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text_label.hpp"
#include "game/world/keypad.hpp"
#include "game/world/keypad_button.hpp"
#include "tests/game/world/power_fixture.hpp"

namespace {

// Builds a keypad with its LEDs, display and twelve keys on top of the power fixture, and counts
// the granted and denied events. Tests add her if they need her and then call start() before
// pressing anything.
struct KeypadWorld : power_test::PowerWorld {
    Keypad* pad = nullptr;
    std::vector<KeypadButton*> buttons;
    int granted = 0;
    int denied = 0;

    explicit KeypadWorld(DifficultyChosen difficulty = DifficultyChosen::Normal) : PowerWorld(difficulty) {
        engine::GameObject& g = tw.create("Keypad");
        pad = &g.addComponent<Keypad>();
        pad->AccessCode = 4712;
        pad->LedOff = std::make_shared<engine::Material>("LedOff");
        pad->LedGreenOn = std::make_shared<engine::Material>("LedGreenOn");
        pad->LedRed = &child(g, "LedRed").addComponent<engine::MeshRenderer>();
        pad->LedGreen = &child(g, "LedGreen").addComponent<engine::MeshRenderer>();
        engine::GameObject& display = child(g, "Display");
        pad->AccessCodeText = &display.addComponent<engine::TextLabel>();
        // The result colour sits on the material of the label's own renderer, which is where
        // displayColour() reads it.
        display.addComponent<engine::MeshRenderer>().setSharedMaterial(std::make_shared<engine::Material>("Display"));
        pad->enterCode = std::make_shared<engine::AudioClip>("Beep", 0.1f);
        // Numbers 0 to 9 are digits, 10 deletes and 11 confirms. Keys are pushed in that order, so
        // a key's number is also its index in buttons, which type() relies on.
        for (int n = 0; n < 12; ++n) {
            KeypadButton& b = child(g, "Key" + std::to_string(n)).addComponent<KeypadButton>();
            b.number = n;
            buttons.push_back(&b);
        }
        // Both listeners hold this, so the fixture has to stay where it was built; a copy would
        // leave them counting into the first object.
        pad->OnAccessGranted.addListener([this] { ++granted; });
        pad->OnAccessDenied.addListener([this] { ++denied; });
    }

    // Presses the keys one after another without stepping the world. The typed digits change at
    // once, but a test must step before it looks at the display or the verdict.
    void type(const std::vector<int>& keys) {
        for (int k : keys) buttons[static_cast<std::size_t>(k)]->UseObject();
    }

    engine::Color displayColour() const {
        return pad->AccessCodeText->getComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    }
};

constexpr int kDelete = 10;
constexpr int kConfirm = 11;

TEST(KeypadTest, AFifthDigitIsIgnoredAndADeleteRemovesTheLast) {
    KeypadWorld w;
    w.start();
    // 4, 7, 1 and 2 fill the four places and the 5 is dropped, so one delete leaves 471 and not
    // 4712.
    w.type({4, 7, 1, 2, 5});
    EXPECT_EQ(w.pad->numberInsert, "4712");
    w.type({kDelete});
    EXPECT_EQ(w.pad->numberInsert, "471");
    w.tw.step();
    EXPECT_EQ(w.pad->AccessCodeText->text, "471");
    EXPECT_EQ(w.displayColour(), engine::Color::white());
}

TEST(KeypadTest, ConfirmOrDeleteWithNothingTypedIsIgnored) {
    KeypadWorld w;
    w.start();
    // Both keys meet an empty entry. If confirm were accepted here, the step below would judge it
    // and raise denied to 1.
    w.type({kConfirm, kDelete});
    w.tw.step();
    EXPECT_FALSE(w.pad->confirmCode);
    EXPECT_EQ(w.denied, 0);
}

TEST(KeypadTest, ThreeDigitsAreJudgedAndDeniedForOneSecond) {
    KeypadWorld w;
    w.start();
    // Confirm does not wait for a full entry: 471 is judged against 4712 and denied.
    w.type({4, 7, 1, kConfirm});
    w.tw.step();
    EXPECT_EQ(w.denied, 1);
    EXPECT_EQ(w.pad->AccessCodeText->text, "DENIED");
    EXPECT_EQ(w.displayColour(), engine::Color::red());
    EXPECT_EQ(w.pad->numberInsert, "");
    w.type({4});
    EXPECT_EQ(w.pad->numberInsert, "") << "typing is refused while the result shows";
    // 1.1 s passes the end of the one-second result, after which typing is accepted again and
    // begins from an empty entry.
    w.tw.stepSeconds(1.1f);
    EXPECT_TRUE(w.pad->enableInsert);
    w.type({4});
    EXPECT_EQ(w.pad->numberInsert, "4");
}

TEST(KeypadTest, TheRightCodeIsGrantedWritesHerMoodAndLocksTheKeys) {
    KeypadWorld w;
    // She must exist for this test, because a granted code also writes to her mood, which is
    // checked through w.mood below.
    w.addHer();
    w.start();
    w.type({4, 7, 1, 2, kConfirm});
    w.tw.step();
    EXPECT_EQ(w.granted, 1);
    EXPECT_TRUE(w.pad->m_accessGranted);
    EXPECT_EQ(w.pad->AccessCodeText->text, "GRANTED");
    EXPECT_EQ(w.displayColour(), engine::Color::green());
    EXPECT_EQ(w.pad->LedGreen->sharedMaterial(), w.pad->LedGreenOn);
    EXPECT_EQ(w.pad->LedRed->sharedMaterial(), w.pad->LedOff);
    EXPECT_TRUE(w.mood->canExitAtemptKidnap);
    EXPECT_TRUE(w.mood->canEndExtremeMode);
    EXPECT_EQ(w.mood->numberOfKeysUnlocked, 4);
    // Waiting out the one-second result first shows that the key is refused because the keypad is
    // solved, not because the result is still on display.
    w.tw.stepSeconds(1.1f);
    w.type({4});
    EXPECT_EQ(w.pad->numberInsert, "") << "a solved keypad refuses its keys";
}

TEST(KeypadTest, ALoadedSolvedKeypadIsGreenWithoutAnEvent) {
    KeypadWorld w;
    w.start();
    // Restores the solved state directly, without typing, so the LED turns green while the
    // listeners hear nothing.
    w.pad->SetAccessGranted();
    w.tw.step();
    EXPECT_EQ(w.granted, 0);
    EXPECT_EQ(w.pad->LedGreen->sharedMaterial(), w.pad->LedGreenOn);
    w.type({4, 7, 1, 2, kConfirm});
    w.tw.step();
    // Neither counter ever goes down, so a sum of zero proves that even the right code raised no
    // event on the solved keypad.
    EXPECT_EQ(w.granted + w.denied, 0);
}

struct NoticeCase {
    const char* name;
    DifficultyChosen difficulty;
    int key;
    AIState after;
};

class KeypadNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(KeypadNoticeTest, OnlyADigitOnHardTurnsHerScareIntoAnAttack) {
    const NoticeCase& c = GetParam();
    KeypadWorld w(c.difficulty);
    w.addHer();
    w.start();
    // One digit is already in place so that the delete case has something to remove. On an empty
    // entry delete is ignored, and the case would pass without testing her reaction to it.
    w.pad->numberInsert = "4";
    w.ai->currentState = AIState::ScarePlayer;
    // There is no step after the press, so her state has to change within UseObject itself.
    w.type({c.key});
    EXPECT_EQ(w.ai->currentState, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadNoticeTest,
    ::testing::Values(NoticeCase{"HardDigit", DifficultyChosen::Hard, 7, AIState::Attacking},
                      NoticeCase{"NormalDigit", DifficultyChosen::Normal, 7, AIState::ScarePlayer},
                      NoticeCase{"HardDelete", DifficultyChosen::Hard, kDelete, AIState::ScarePlayer}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST(KeypadTest, AWrongCodeTurnsHerHostileScareIntoAnAttack) {
    KeypadWorld w;
    w.addHer();
    w.start();
    w.ai->currentState = AIState::GiveSpace;
    // The difficulty is Normal, and the state is read only after the step that judges 1234 against
    // 4712.
    w.type({1, 2, 3, 4, kConfirm});
    w.tw.step();
    EXPECT_EQ(w.ai->currentState, AIState::Attacking);
}

}  // namespace
