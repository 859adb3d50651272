// A code keypad: typed digits, the judge on confirm, its lamps, display and her reactions.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class AudioClip;
class Material;
class MeshRenderer;
class TextLabel;
}  // namespace engine

class Keypad : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::MeshRenderer> LedRed;
    /// Not used.
    std::shared_ptr<engine::Material> LedRedOn;
    engine::Ref<engine::MeshRenderer> LedGreen;
    std::shared_ptr<engine::Material> LedGreenOn;
    std::shared_ptr<engine::Material> LedOff;
    /// Its decimal text is what must be typed.
    int AccessCode = 0;
    /// The display.
    engine::Ref<engine::TextLabel> AccessCodeText;
    /// The display's renderer, fetched at start from `AccessCodeText`'s object.
    engine::Ref<engine::MeshRenderer> textRenderer;
    Clip enterCode, accessGranted, accessDenied;
    engine::UiEvent<> OnAccessGranted{this, "OnAccessGranted"};
    engine::UiEvent<> OnAccessDenied{this, "OnAccessDenied"};
    /// The digits typed so far.
    std::string numberInsert;
    /// Confirm was pressed.
    bool confirmCode = false;
    /// Typing is accepted.
    bool enableInsert = true;
    /// The keypad is solved.
    bool m_accessGranted = false;

    void onFirstFrame() override;
    void onFrame() override;

    /// A key press: 0 to 9 a digit, 10 deletes the last digit, 11 confirms.
    void InsertCode(int number);
    /// Puts the keypad in the granted state without invoking its access event.
    void SetAccessGranted();

    static void describe(engine::TypeInfo<Keypad>& t);

private:
    engine::Sequence WaitGranted();
    engine::Sequence WaitDenied();
    void display(const std::string& text, const engine::Color& colour);
    void playAtCamera(const Clip& clip);
    void setLamps(const std::shared_ptr<engine::Material>& red, const std::shared_ptr<engine::Material>& green);
};
