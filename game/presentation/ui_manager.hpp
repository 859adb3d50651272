// The character viewer's turntable: turns the model between four views and plays its poses.
#pragma once

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/ui/text.hpp"

// Keeps the yaw angles and label texts as settings, and the rotations and current view as state
// worked out from them at run time.
class UIManager : public engine::Behaviour {
public:
    // The names and numbers are repeated in the NAREI_ENUM table below, and the two have to agree.
    enum class ViewState : int { frontView = 0, rightView = 1, LeftView = 2, backView = 3 };

    engine::Ref<engine::Transform> character;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::Text> viewStatusText;
    // The four rotations are rebuilt from the yaw values at the first frame, so the yaws are the
    // place to change a view.
    engine::Quaternion characterFrontRotation;
    engine::Quaternion characterLeftRotation;
    engine::Quaternion characterRightRotation;
    engine::Quaternion characterBackRotation;
    std::string frontText = "Front View";
    std::string backText = "Back View";
    std::string rightText = "Right View";
    std::string leftText = "Left View";
    /// Yaw angles in degrees.
    float frontYRotationValue = -18.0f;
    // Each view has its own angle and none is derived from another: the exact opposite of -18
    // would be 162, while the back view uses 150.
    float backYRotationValue = 150.0f;
    float rightYRotationValue = 60.0f;
    float leftYRotationValue = -100.0f;
    ViewState currentState = ViewState::frontView;

    void onFirstFrame() override;

    void TriggerIdle();
    void TriggerWalk();
    void TriggerRun();
    void TriggerBow();
    /// front -> right -> back -> left -> front.
    void LeftArrow();
    /// front -> left -> back -> right -> front.
    void RightArrow();

    static void describe(engine::TypeInfo<UIManager>& t);

private:
    // The arrow methods change views through this, which keeps state, rotation and label together.
    void show(ViewState state);
    void trigger(const char* name);
};

NAREI_ENUM(UIManager::ViewState, {"frontView", 0}, {"rightView", 1}, {"LeftView", 2}, {"backView", 3});
