// The interaction level with the rig's drag and examine components, keys bound as the default map
// binds them, a sway component, the arms camera and the examine layer.
#pragma once

#include <string>

#include "engine/core/layer_mask.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/items/drag_rigidbody.hpp"
#include "game/items/examine_manager.hpp"
#include "game/presentation/delay_effect.hpp"
#include "tests/game/items/interact_fixture.hpp"

namespace drag_test {

constexpr int kExamineLayer = 9;
constexpr engine::KeyCode kGrab = engine::KeyCode::Mouse0;
constexpr engine::KeyCode kThrow = engine::KeyCode::Mouse1;
constexpr engine::KeyCode kRotate = engine::KeyCode::Mouse2;
constexpr engine::KeyCode kUse = engine::KeyCode::F;
constexpr engine::KeyCode kRead = engine::KeyCode::R;
constexpr int kMainMask = 0x7fff;
constexpr int kArmsMask = 0x0100;

/// Counts the drag messages an object is sent.
struct DragMessages : engine::Behaviour {
    int drags = 0;
    int releases = 0;
    void OnRigidbodyDrag() { ++drags; }
    void OnRigidbodyRelease() { ++releases; }
    static void describe(engine::TypeInfo<DragMessages>& t) {
        t.method("OnRigidbodyDrag", &DragMessages::OnRigidbodyDrag);
        t.method("OnRigidbodyRelease", &DragMessages::OnRigidbodyRelease);
    }
};

/// The camera sits at the player's origin looking along +z; things are placed ahead on the Interact layer.
struct DragWorld : interact_test::InteractWorld {
    engine::GameObject* rig = nullptr;
    DragRigidbody* drag = nullptr;
    ExamineManager* examine = nullptr;
    DelayEffect* sway = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* armsCamera = nullptr;
    PlayerFunctions* functions = nullptr;

    DragWorld() {
        engine::LayerMask::setLayerName(kExamineLayer, "Examine");
        rig = &registry->gameObject();
        functions = rig->getComponent<PlayerFunctions>();
        examine = &rig->addComponent<ExamineManager>();
        examine->CullLayers = (1 << 0) | (1 << interact_test::kInteractLayer);
        examine->grabKey = kGrab;
        examine->useKey = kUse;
        examine->readKey = kRead;
        examine->rotateKey = kRotate;
        examine->ExamineMainCamMask = 1 << kExamineLayer;
        examine->ExamineArmsCamMask = 1 << kExamineLayer;
        // after the examine component, as on the rig: a grab press that drops a dragged object
        // is seen by the examine component while the object is still held
        drag = &rig->addComponent<DragRigidbody>();
        drag->CullLayers = (1 << 0) | (1 << interact_test::kInteractLayer);
        drag->GrabButton = kGrab;
        drag->ThrowButton = kThrow;
        drag->rotateObject = kRotate;
        sway = &tw.create("Sway").addComponent<DelayEffect>();
        drag->delayEffect = sway;
        examine->delayEffect = sway;
        mainCamera = rig->getComponentInChildren<engine::Camera>();
        mainCamera->cullingMask = kMainMask;
        engine::GameObject& arms = child(*rig, "ArmsCamera");
        armsCamera = &arms.addComponent<engine::Camera>();
        armsCamera->cullingMask = kArmsMask;
        registry->ArmsCameraBlur = armsCamera;
        // the things ahead rest on it once they fall
        engine::GameObject& floor = tw.create("Floor");
        floor.transform().setPosition({0.0f, -0.36f, 0.0f});
        floor.addComponent<engine::BoxCollider>().setSize({20.0f, 0.1f, 20.0f});
        engine::GameObject& paper = tw.create("PaperTextUI");
        hub.PaperTextUI = &paper;
        hub.PaperReadText = &paper.addComponent<engine::Text>();
        paper.setActive(false);
    }

    /// A loose crate `distance` metres ahead: a floating body that answers the drag messages.
    engine::GameObject& crate(float distance, const std::string& tag = "Grab") {
        engine::GameObject& g = ahead("Crate", distance, true, tag);
        engine::Rigidbody& body = g.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        g.addComponent<DragMessages>();
        return g;
    }

    /// An examinable thing ahead with a mesh child, a body that floats until examined, and its record.
    ExamineItem& examinable(const std::string& name, float distance, const std::string& tag = "Examine") {
        engine::GameObject& g = ahead(name, distance, true, tag);
        g.addComponent<engine::Rigidbody>().setUseGravity(false);
        child(g, "Mesh").addComponent<engine::MeshRenderer>();
        ExamineItem& item = g.addComponent<ExamineItem>();
        item.examineObjectName = name;
        item.examineDistance = 0.5f;
        return item;
    }

    void tap(engine::KeyCode key) {
        engine::InputFeed::tapKey(key);
        tw.step(1);
    }
    /// Starts the level and lets the rays find their targets.
    void begin() {
        start();
        tw.step(2);
    }
};

}  // namespace drag_test
