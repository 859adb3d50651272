/*
 * Steps the hub frame by frame through hints, save notices, quick-time events, interact prompts
 * and the valve slider, and checks what is visible after a given number of frames. At 60 frames a
 * second the step counts are times: 120 steps are 2 s. HintsTest wires the hub inside a held
 * lifecycle, and PromptTest adds key boxes and touch buttons to that finished world. The fader's
 * flags, the time scale and the sprite library are shared by the whole process, so tests reset
 * what they change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/ui_fader.hpp"

namespace {

using engine::GameObject;

/// A hub with the hint line, the save notice and the quick-time buttons; 60 frames a second.
struct HintsTest : ::testing::Test {
    engine::testing::TestWorld tw;
    ZEMT_GameManager* hub = nullptr;
    PlayerController* player = nullptr;
    engine::Text* hint = nullptr;
    engine::Image* notice = nullptr;
    std::vector<GameObject*> quickButtons;

    HintsTest() {
        // The fader's flags are static, so a fade left unfinished by an earlier test would
        // otherwise leak into this one.
        UIFader::canFadeOut = false;
        UIFader::isFaded = false;
        tw.world().holdLifecycle();
        GameObject& playerRoot = tw.create("Player");
        player = &playerRoot.addComponent<PlayerController>();
        hub = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        hub->Player = playerRoot;
        hint = &tw.create("HintText").addComponent<engine::Text>();
        // Starts opaque, so a low alpha right after ShowHint() can only come from the fade being
        // restarted.
        hint->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        hub->HintText = hint;
        notice = &tw.create("SaveNotification").addComponent<engine::Image>();
        hub->saveNotification = notice->gameObject();
        for (int i = 0; i < 2; ++i) {
            quickButtons.push_back(&tw.create("Quick" + std::to_string(i)));
            hub->quickTimeButtons.emplace_back(quickButtons.back());
        }
        tw.world().releaseLifecycle();
        tw.step();
    }

    // The save notice test sets the time scale to zero. Restoring it in the destructor also works
    // when an ASSERT leaves a test early, and later tests would stand still without it.
    ~HintsTest() override { engine::Time::setTimeScale(1.0f); }

    bool hintShown() const { return hint->gameObject().activeSelf(); }
};

TEST_F(HintsTest, SecondHintRestartsFromTransparentAndTheFirstHideNeverHappens) {
    hub->ShowHint("first");
    tw.step(120);  // 2 s: fully faded in, holding
    ASSERT_TRUE(hintShown());
    EXPECT_FLOAT_EQ(hint->color.a, 1.0f);

    hub->ShowHint("second");
    tw.step();
    EXPECT_EQ(hint->text, "second");
    EXPECT_LT(hint->color.a, 0.1f) << "the fade-in starts again from transparent";

    // This is frame 210 for the first hint and frame 90 for the second. Full alpha here shows that
    // the first hint's hide has not cut into the second one's hold.
    tw.step(89);  // 3.5 s after the first hint, 1.5 s after the second
    EXPECT_TRUE(hintShown());
    EXPECT_FLOAT_EQ(hint->color.a, 1.0f);

    tw.step(150);  // 4 s after the second: its hold and fade-out are over
    EXPECT_FALSE(hintShown());
    // The shared flag has to be down again once the text is gone, or the next fade would start
    // from a stale state.
    EXPECT_FALSE(UIFader::canFadeOut);
}

TEST_F(HintsTest, HideHintDuringFadeInHidesAtOnce) {
    hub->ShowExamineText("a key");
    tw.step(5);
    ASSERT_TRUE(hintShown());
    // Only five frames have passed, so the fade-in is still running. In that phase HideHint()
    // drops the text within the call, with alpha at 0, while a fully shown text fades out over
    // several frames.
    hub->HideHint();
    EXPECT_FALSE(hintShown());
    EXPECT_FLOAT_EQ(hint->color.a, 0.0f);
}

TEST_F(HintsTest, ExamineTextStaysUntilHideHintThenFadesOut) {
    hub->ShowExamineText("a key");
    // Ten seconds, well beyond the 4 s after which an ordinary hint is gone.
    tw.step(600);  // no time limit
    ASSERT_TRUE(hintShown());
    hub->HideHint();
    tw.step(2);  // the follower copies the fading colour from the frame after the fade-out begins
    EXPECT_TRUE(hintShown()) << "after the fade-in the text fades out rather than vanishing";
    EXPECT_LT(hint->color.a, 1.0f);
    tw.step(30);
    EXPECT_FALSE(hintShown());
}

TEST_F(HintsTest, HintDuringQuickTimeEventLeavesTheEventRunning) {
    player->attacked = true;
    hub->StartQuickTimeEvents();
    tw.step();
    hub->ShowHint("break free");
    tw.step(2);
    // Showing a hint restarts the hint's own sequences; the event is looked up by name to prove
    // that it was not stopped along with them.
    EXPECT_TRUE(hub->isSequenceRunning("startQuickTimeEvents"));
    EXPECT_TRUE(quickButtons[0]->activeSelf());
    EXPECT_FALSE(hub->mobileButtons);
}

TEST_F(HintsTest, SaveNoticeHoldsOneRealSecondAtTimeScaleZero) {
    hub->saveFadeSpeed = 5.0f;  // 0.1 alpha a frame at a 0.02 s physics step
    engine::Time::setTimeScale(0.0f);
    hub->ShowSaveNotification(1.0f);
    ASSERT_TRUE(notice->gameObject().activeSelf());
    int frames = 0;
    // At 0.1 alpha a frame the fade needs about ten frames. The limit of 30 turns a fade that
    // never advances into a failed check instead of an endless loop.
    while (notice->color.a < 1.0f && frames < 30) {
        tw.step();
        ++frames;
    }
    ASSERT_FLOAT_EQ(notice->color.a, 1.0f) << "the fade-in advances by frames at time scale 0";

    tw.step(57);  // 0.95 s of real time
    EXPECT_FLOAT_EQ(notice->color.a, 1.0f);
    EXPECT_TRUE(notice->gameObject().activeSelf());

    // Makes 87 frames since full alpha: 60 for the one-second hold and about ten for the fade-out,
    // with some to spare. The hold must count real time, as scaled time does not move here.
    tw.step(30);
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(notice->color.a, 0.0f);
}

/// A key box as the scene lays it out: [0] key image, [1] key-name box with its text, [2] label.
struct KeyBox {
    GameObject* root = nullptr;
    GameObject* image = nullptr;
    GameObject* keyName = nullptr;
    engine::Text* keyText = nullptr;
    engine::Text* label = nullptr;

    // The order of the setParent() calls below fixes the child indices, and the hub receives only
    // the root. Reordering them would make it take the wrong child for the key image, key-name box
    // or label.
    KeyBox(engine::testing::TestWorld& tw, const std::string& name) {
        root = &tw.create(name);
        image = &tw.create(name + "Image");
        image->addComponent<engine::Image>();
        keyName = &tw.create(name + "KeyName");
        keyText = &tw.create(name + "KeyText").addComponent<engine::Text>();
        label = &tw.create(name + "Label").addComponent<engine::Text>();
        image->transform().setParent(&root->transform());
        keyName->transform().setParent(&root->transform());
        keyText->transform().setParent(&keyName->transform());
        label->transform().setParent(&root->transform());
        // Both texts start with recognisable values, so a test can tell whether the hub replaced
        // them or left them as they were.
        keyText->text = "?";
        label->text = "scene";
        root->setActive(false);
    }
};

/// The hub's prompt objects and the touch buttons an interact prompt may take over.
struct PromptTest : HintsTest {
    // Base classes are constructed before members, so `tw` and the hub already exist when these
    // initialisers run.
    KeyBox row1{tw, "Row1"};
    KeyBox row2{tw, "Row2"};
    GameObject* interactUI = &tw.create("InteractUI");
    std::vector<GameObject*> buttons;
    std::vector<engine::Image*> touch;
    std::vector<engine::Image*> eImages;
    std::shared_ptr<engine::Sprite> icon = std::make_shared<engine::Sprite>("DoorIcon");

    PromptTest() {
        hub->KeyboardButton1 = row1.root;
        hub->KeyboardButton2 = row2.root;
        hub->InteractUI = interactUI;
        interactUI->setActive(false);
        // Eight buttons are created because the tests look at indices 4 and 6; all start hidden so
        // that an activation is noticeable.
        for (int i = 0; i < 8; ++i) {
            buttons.push_back(&tw.create("Button" + std::to_string(i)));
            buttons.back()->setActive(false);
            hub->gameButtons.emplace_back(buttons.back());
        }
        for (int i = 0; i < 2; ++i) {
            touch.push_back(&tw.create("Touch" + std::to_string(i)).addComponent<engine::Image>());
            hub->touchControls.emplace_back(touch.back());
            eImages.push_back(&tw.create("E" + std::to_string(i)).addComponent<engine::Image>());
            hub->interactImageE.emplace_back(eImages.back());
        }
        // The only icon in the list, so 0 is the one index a prompt can use here; the tests pass
        // -1 for no icon.
        hub->interactMobileIcon.push_back(icon);
    }
};

TEST_F(PromptTest, LetterKeyWithAnIconIndexTakesOverTheTouchButton) {
    // The arguments are the row, the label, the key and the icon index. A letter key shows the
    // key-name box and hides the key image, and index 0 puts the icon on the touch button and on
    // both E images.
    hub->ShowInteractSprite(1, "", engine::KeyCode::E, 0);
    EXPECT_TRUE(interactUI->activeSelf());
    EXPECT_TRUE(row1.root->activeSelf());
    EXPECT_FALSE(row1.image->activeSelf());
    EXPECT_TRUE(row1.keyName->activeSelf());
    EXPECT_EQ(row1.keyText->text, "");
    EXPECT_EQ(row1.label->text, "scene") << "an empty name keeps the scene's label";
    EXPECT_TRUE(buttons[4]->activeSelf());
    EXPECT_EQ(touch[0]->sprite, icon);
    EXPECT_EQ(eImages[0]->sprite, icon);
    EXPECT_FLOAT_EQ(eImages[0]->color.a, 0.8f);
    EXPECT_EQ(eImages[1]->sprite, icon);
}

TEST_F(PromptTest, MouseKeyShowsItsImageAndLeavesTheTouchButtonsAlone) {
    auto mouse = std::make_shared<engine::Sprite>("Mouse0");
    // The sprite is registered under the key's name, which is how the hub finds the image for a
    // mouse button.
    engine::SpriteLibrary::add("Mouse0", mouse);
    // Icon index 0 is valid here, so it is the mouse key alone that keeps the touch buttons
    // unchanged.
    hub->ShowInteractSprite(2, "Hit", engine::KeyCode::Mouse0, 0);
    EXPECT_TRUE(row2.image->activeSelf());
    EXPECT_FALSE(row2.keyName->activeSelf());
    EXPECT_EQ(row2.image->getComponent<engine::Image>()->sprite, mouse);
    EXPECT_EQ(row2.label->text, "Hit");
    EXPECT_FALSE(buttons[4]->activeSelf());
    EXPECT_FALSE(buttons[6]->activeSelf());
    EXPECT_EQ(touch[0]->sprite, nullptr);
    // The library is static; clearing it keeps this sprite out of later tests. Only EXPECT checks
    // come before, so a failed one does not skip this line.
    engine::SpriteLibrary::clear();
}

TEST_F(PromptTest, NoIconIndexOtherRowsAndHeldObjectsLeaveTheButtonsAlone) {
    hub->ShowInteractSprite(1, "Open", engine::KeyCode::E, -1);
    EXPECT_TRUE(row1.root->activeSelf());
    EXPECT_FALSE(buttons[4]->activeSelf());

    // Hiding between the cases puts the prompt and its row back to inactive, so each later check
    // sees only the effect of its own call.
    hub->HideSprites(hideType::Interact);
    EXPECT_FALSE(interactUI->activeSelf());
    EXPECT_FALSE(row1.root->activeSelf());

    hub->ShowInteractSprite(3, "Open", engine::KeyCode::E, 0);
    EXPECT_TRUE(interactUI->activeSelf()) << "row 3 shows the prompt with no key box";
    EXPECT_FALSE(row1.root->activeSelf());
    EXPECT_FALSE(row2.root->activeSelf());

    hub->HideSprites(hideType::Interact);
    // A held object suppresses the whole prompt, even with the row, key and icon that took over
    // the touch button in the first prompt test.
    hub->isHeld = true;
    hub->ShowInteractSprite(1, "Open", engine::KeyCode::E, 0);
    EXPECT_FALSE(interactUI->activeSelf());
    EXPECT_FALSE(buttons[4]->activeSelf());
}

TEST_F(HintsTest, ValveSliderStopsWhereItIsAndANewSlideStartsFromItsOwnStart) {
    auto& slider = tw.create("Valve").addComponent<engine::Slider>();
    slider.setMaxValue(10.0f);
    hub->ValveSlider = &slider;
    hub->NewValveSlider(0.0f, 1.0f);  // 10 s to the end
    // One second at one unit a second brings the value to about 1.0.
    tw.step(60);
    EXPECT_NEAR(slider.value(), 1.0f, 0.05f);
    hub->DisableValveSlider();
    // Read after the slide is disabled, then compared 30 frames later: the value must stay where
    // it stopped and neither run on nor jump back.
    const float stopped = slider.value();
    tw.step(30);
    EXPECT_FALSE(slider.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slider.value(), stopped);

    // The second argument is not a speed: 0.1 finishes sooner than 1.0 did. The slide has to begin
    // at 5 and not at the value left from before, and 70 frames outlast its one second, so it ends
    // exactly at the maximum of 10.
    hub->NewValveSlider(5.0f, 0.1f);  // 1 s to the end
    EXPECT_TRUE(slider.gameObject().activeSelf());
    EXPECT_NEAR(slider.value(), 5.0f, 0.1f);
    tw.step(70);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_FALSE(hub->isSequenceRunning("valveSlider"));
}

}  // namespace

// Uses HintsTest directly because it never assigns the prompt boxes. With three frames of hiding,
// a report made on each call would be counted three times instead of once.
TEST_F(HintsTest, PromptBoxesLeftUnsetAreReportedOnceThoughEveryFrameHidesThem) {
    for (int frame = 0; frame < 3; ++frame) {
        hub->HideSprites(hideType::Interact);
        tw.step();
    }
    for (const char* box : {"KeyboardButton1", "KeyboardButton2", "joystickButton1", "joystickButton2", "InteractInfoUI"}) {
        const std::string line = std::string("ZEMT_GameManager: ") + box + " is not set.";
        int seen = 0;
        // Compares whole log lines, so a different message that merely mentions the same box is
        // not counted.
        for (const engine::testing::LogRecord& record : tw.log()) seen += record.text == line ? 1 : 0;
        EXPECT_EQ(seen, 1) << line << "\n" << tw.logText();
    }
}
