// The keypad: typing, the per-frame judge, the 1-s result and her reactions to it.
#include "game/world/keypad.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/random.hpp"
#include "engine/math/color.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text_label.hpp"
#include "game/framework/game_data.hpp"
#include "game/world/dynamic_object_her.hpp"

namespace {

constexpr float kResultSeconds = 1.0f;
constexpr int kDelete = 10;
constexpr int kConfirm = 11;

bool difficultyIs(DifficultyChosen d) {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == d;
}

// Null when either the body or its mind is missing. stateIs is false in that case, so code behind
// a true stateIs may dereference the result.
DarozurAI* mindOf(DarozurController* her) { return her != nullptr ? her->aI.get() : nullptr; }

bool stateIs(DarozurController* her, AIState s) {
    const DarozurAI* ai = mindOf(her);
    return ai != nullptr && ai->currentState == s;
}

}  // namespace

// The renderer is looked up once, because display needs it for the colour on every frame of
// typing. Without a label the field keeps its value.
void Keypad::onFirstFrame() {
    if (engine::TextLabel* text = AccessCodeText.get()) textRenderer = text->getComponent<engine::MeshRenderer>();
}

// Confirm only raises a flag; the judgement happens here on the next frame. The typed text is
// compared before it is cleared, and flag and text are reset before the events run, so listeners
// see a keypad that has finished with this entry.
void Keypad::onFrame() {
    // The typed digits are redrawn only while typing is open. During a result the flag is off,
    // which lets GRANTED or DENIED stay on the display.
    if (enableInsert) display(numberInsert, engine::Color::white());
    if (!confirmCode) return;
    // Text is compared, not value: for the code 420, "420" is right and "0420" would be wrong.
    const bool right = numberInsert == std::to_string(AccessCode);
    confirmCode = false;
    enableInsert = false;
    numberInsert.clear();
    if (right) {
        OnAccessGranted.invoke();
        setLamps(LedOff, LedGreenOn);
        m_accessGranted = true;
        // The sequence is started under the same name that describe registers for it.
        startSequence("WaitGranted", WaitGranted());
    } else {
        OnAccessDenied.invoke();
        m_accessGranted = false;
        startSequence("WaitDenied", WaitDenied());
    }
}

// Digits, delete and confirm share this entry point. A digit falls through to the lower tests,
// matches neither special key and ends there.
void Keypad::InsertCode(int number) {
    const bool digit = number >= 0 && number <= 9;
    // The code's own length is the limit: with 4071, a fifth digit is ignored without sound or
    // reaction.
    if (digit && enableInsert && numberInsert.size() < std::to_string(AccessCode).size()) {
        numberInsert += static_cast<char>('0' + number);
        // Her reaction sits inside the clip test, so a keypad without an enterCode clip is silent
        // and also draws no attention from her on Hard.
        if (enterCode) {
            playAtCamera(enterCode);
            if (difficultyIs(DifficultyChosen::Hard))
                if (DarozurController* her = door_her::body()) {
                    if (stateIs(her, AIState::ScarePlayer)) mindOf(her)->currentState = AIState::Attacking;
                    else her->AlertToPlayerPosition(false, false);
                }
        }
    }
    // With nothing typed, delete and confirm do nothing, which keeps pop_back off an empty string.
    // It also blocks both keys during a result, since the text was cleared at the judgement. A
    // code that is too short can be confirmed and is denied.
    if (numberInsert.empty()) return;
    if (number == kConfirm) {
        confirmCode = true;
    } else if (number == kDelete) {
        numberInsert.pop_back();
        if (enterCode) playAtCamera(enterCode);
    }
}

// No sequence is started, so there is no sound, no message and no reaction from her, and nothing
// here turns typing back on afterwards.
void Keypad::SetAccessGranted() {
    setLamps(LedOff, LedGreenOn);
    confirmCode = false;
    enableInsert = false;
    m_accessGranted = true;
    numberInsert.clear();
}

engine::Sequence Keypad::WaitGranted() {
    // This accessGranted is the sound clip; the solved flag is m_accessGranted.
    if (accessGranted) playAtCamera(accessGranted);
    display("GRANTED", engine::Color::green());
    if (DarozurController* her = door_her::body()) {
        if (DarozurMoodController* mood = her->mood.get()) {
            mood->canExitAtemptKidnap = true;
            mood->canEndExtremeMode = true;
            mood->numberOfKeysUnlocked = 4;
        }
        if (!stateIs(her, AIState::ScarePlayer)) her->AlertToPlayerPosition(true, false);
        if (stateIs(her, AIState::SitOnOfficeTable)) her->RefreshTableConversation();
    }
    co_await engine::seconds(kResultSeconds);
    // After this the frame update draws the empty entry over GRANTED. KeypadButton still ignores
    // presses, because it tests m_accessGranted.
    enableInsert = true;
}

// Her reaction depends on her state: near the player in ScarePlayer or GiveSpace her mood decides,
// at the table she speaks, and otherwise she is alerted. Typing reopens after the delay in each
// case.
engine::Sequence Keypad::WaitDenied() {
    if (accessDenied) playAtCamera(accessDenied);
    display("DENIED", engine::Color::red());
    if (DarozurController* her = door_her::body()) {
        DarozurMoodController* mood = her->mood.get();
        if (stateIs(her, AIState::ScarePlayer) || stateIs(her, AIState::GiveSpace)) {
            // A missing mood is treated like Yangire, which also lets the branches below use the
            // pointer without a test.
            if (mood == nullptr || mood->nareiState == NareiState::Yangire) {
                // One of the stateIs tests above was true, so mindOf cannot be null here.
                mindOf(her)->currentState = AIState::Attacking;
            } else if (mood->CanHappilyTellCode() && engine::Random::range(0, 4) == 0 &&
                       difficultyIs(DifficultyChosen::Easy)) {
                mood->canTellNumber = 100.0f;
            } else {
                // Reached when she is not willing to tell the code, when the draw fails, or when
                // the difficulty is not Easy.
                mood->IncreaseAngerNumber();
            }
        } else if (stateIs(her, AIState::SitOnOfficeTable)) {
            her->PlaySittingOnTableDialogues();
        } else {
            // A body without a mind also ends up here, since each stateIs test is false for it.
            her->AlertToPlayerPosition(true, false);
        }
    }
    co_await engine::seconds(kResultSeconds);
    enableInsert = true;
}

void Keypad::display(const std::string& text, const engine::Color& colour) {
    if (engine::TextLabel* label = AccessCodeText.get()) label->setText(text);
    if (engine::MeshRenderer* r = textRenderer.get())
        if (auto m = r->material()) m->setColor(colour);
}

// The clip plays at the main camera, so its distance from the keypad does not matter; without a
// camera the keypad's own position is used.
void Keypad::playAtCamera(const Clip& clip) {
    const engine::Camera* camera = engine::Camera::main();
    engine::AudioSource::playClipAtPoint(clip, camera != nullptr ? camera->transform().position() : transform().position());
}

// Each lamp is handled on its own: a missing renderer or material leaves that lamp as it is and
// does not stop the other.
void Keypad::setLamps(const std::shared_ptr<engine::Material>& red, const std::shared_ptr<engine::Material>& green) {
    if (engine::MeshRenderer* r = LedRed.get(); r != nullptr && red) r->setMaterial(red);
    if (engine::MeshRenderer* g = LedGreen.get(); g != nullptr && green) g->setMaterial(green);
}

void Keypad::describe(engine::TypeInfo<Keypad>& t) {
    t.field("LedRed", &Keypad::LedRed);
    t.field("LedRedOn", &Keypad::LedRedOn);
    t.field("LedGreen", &Keypad::LedGreen);
    t.field("LedGreenOn", &Keypad::LedGreenOn);
    t.field("LedOff", &Keypad::LedOff);
    t.field("AccessCode", &Keypad::AccessCode);
    t.field("AccessCodeText", &Keypad::AccessCodeText);
    t.field("textRenderer", &Keypad::textRenderer);
    t.field("enterCode", &Keypad::enterCode);
    t.field("accessGranted", &Keypad::accessGranted);
    t.field("accessDenied", &Keypad::accessDenied);
    engine::eventField(t, "OnAccessGranted", &Keypad::OnAccessGranted);
    engine::eventField(t, "OnAccessDenied", &Keypad::OnAccessDenied);
    t.field("numberInsert", &Keypad::numberInsert);
    t.field("confirmCode", &Keypad::confirmCode);
    t.field("enableInsert", &Keypad::enableInsert);
    t.field("m_accessGranted", &Keypad::m_accessGranted);
    t.method("InsertCode", &Keypad::InsertCode);
    t.method("SetAccessGranted", &Keypad::SetAccessGranted);
    t.sequence("WaitGranted", &Keypad::WaitGranted);
    t.sequence("WaitDenied", &Keypad::WaitDenied);
}
