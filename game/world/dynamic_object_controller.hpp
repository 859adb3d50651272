// Moving physical doors, drawers, levers, movables and valves with the look input while "Use" is held.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "game/world/dynamic_object.hpp"

class InputController;
class ZEMT_GameManager;
class ScriptManager;
class DelayEffect;
class DragRigidbody;

namespace engine {
struct RaycastHit;
}

/// On the player camera's rig beside ScriptManager. While an object is held the camera look is frozen.
class DynamicObjectController : public engine::Behaviour {
public:
    engine::Ref<InputController> inputController;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<ScriptManager> scriptManager;
    /// The object aimed at or held.
    engine::Ref<DynamicObject> dynamicObj;
    /// Side passed to the door movement; always false.
    bool doorSide = false;
    /// The view-model sway, switched off while holding.
    engine::Ref<DelayEffect> delay;
    /// Metres.
    float RayLength = 0.0f;
    int CullLayers = 0;
    std::string DynamicObjectTag;
    /// Metres from the player's root at which a held object is let go.
    float MaxHoldDistance = 0.0f;
    float doorMoveSpeed = 0.0f, drawerMoveSpeed = 0.0f, leverMoveSpeed = 0.0f;
    /// Copied from the interaction manager at the first frame.
    std::string InteractLayer;
    engine::KeyCode UseKey = engine::KeyCode::None;
    engine::Ref<engine::GameObject> raycastObject;
    /// Not read.
    float holdDistance = 0.0f;
    /// The look axes of the last frame.
    float mouseX = 0.0f, mouseY = 0.0f;
    bool isOutOfDistance = false, isOtherHolding = false, isHolding = false, isDynamic = false, firstPass = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    bool isDynamicObject(const engine::RaycastHit& hit);
    /// As isDynamicObject, with the DynamicObject looked up on the object or its parents.
    bool isDynamicNode(const engine::RaycastHit& hit);
    void UseDynamicObject(Type_Dynamic type, bool isSide);
    void IsDoor(bool isSide);
    /// Drawers and movables.
    void IsDrawer();
    void IsLever();
    void IsValve();
    void FirstPass();
    void ValvePass();
    void ReleaseObject();
    /// False for a locked or jammed object that may not move now; shows its text then.
    bool GetDynamicUseType();

    static void describe(engine::TypeInfo<DynamicObjectController>& t);

private:
    void aim();
    void driveHinge(float velocity, float gain);
    /// The first physics drag on this object, found again only once it is gone (components are
    /// added after those there, so a living first one stays the first).
    DragRigidbody* otherDrag();

    engine::Ref<DragRigidbody> otherDrag_;
};
