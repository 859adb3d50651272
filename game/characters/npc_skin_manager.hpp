// An NPC's body looks: its normal and undead skins, cheap materials on the lowest quality level, its hair
// mesh, the eye materials, a head that comes off and goes back, the heart, and a fade to black and back.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/core/mesh.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "game/framework/shared_types.hpp"

class NPCController;
class DarozurGraphicQualityManager;

class NPCSkinManager : public engine::Behaviour {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    /// 0: the body (skin and clothes), 1: the hair, 2: the head (skin and eyes; its mesh is the hair mesh).
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;
    /// [0] the normal set, [1] the bloody or undead one.
    Materials bodyMats, clothMats, hairMats, eyesMats;
    /// [0] fades with the others.
    Materials weaponMats;
    /// Meshes for the head renderer: 0 normal, 1 the nightmare hair tied up.
    std::vector<std::shared_ptr<engine::Mesh>> hairMesh;
    /// The head and hair on the body, hidden while the head is off.
    std::vector<engine::Ref<engine::GameObject>> headhair;
    /// The loose head, with its own rigid body.
    engine::Ref<engine::GameObject> npcSeperateHead;
    /// The body's head collider, off while the head is off.
    engine::Ref<engine::SphereCollider> headCollision;
    /// The head renderer of the headless state; it shares the head's materials.
    engine::Ref<engine::SkinnedMeshRenderer> headlessHead;
    /// The eye materials the head blend shape puts back.
    std::shared_ptr<engine::Material> leftEyeMat;
    std::shared_ptr<engine::Material> rightEyeMat;
    engine::Ref<engine::GameObject> heart;
    /// Which character the body is: Zazive and the undead girl order their materials their own way.
    NPCCharacter character = NPCCharacter::Zazive;
    /// Provider of the cheap and the cheap bloody materials.
    engine::Ref<DarozurGraphicQualityManager> qualityManager;
    /// False blocks the switch to the undead skin.
    bool canChangeSkin = true;
    /// Where the loose head rests once dropped, and where it sits in the hand that carries it.
    engine::Ref<engine::Transform> npcSpeperatedHeadOrigin;
    engine::Vector3 headAttachPos;
    /// Euler angles in degrees.
    engine::Vector3 headAttachRot;
    int currentSkin = 0;
    std::shared_ptr<engine::Mesh> bodyMesh, headMesh;
    engine::Ref<engine::GameObject> undeadArm, undeadFoot, undeadFinger;
    std::shared_ptr<engine::Material> noEyeMat;

    // -- working state --
    engine::Ref<NPCController> controller;
    engine::Color inputColor = engine::Color::white();
    engine::Color outputColor = engine::Color::white();
    /// True after a fade to black.
    bool hasTurnedDark = false;

    void onFirstFrame() override;

    /// The "_MainColor" of the hair, body, cloth and weapon materials [0] back to white.
    void ResetDefaultShaderColors();
    /// The bloody or undead material sets; nothing when canChangeSkin is false.
    void SwitchIntoUndeadSkin();
    /// The normal material sets.
    void SwitchIntoNormalSkin();
    /// The cheap materials over the editor ones, on the lowest quality level only.
    void ChangeMaterialQuality();
    /// The nightmare antagonist's hair tied up (hostile) or let down (sweet).
    void NightmareHairUp();
    void NightmareHairUDown();
    void ChangeHairMesh(int n);
    /// The right (true) or left eye material back into the head's material list.
    void SetHeadBlendShape(bool isRightEye);
    void DeAttachHead();
    void AttachHead();
    /// The separate head object to the loose-head layer (10).
    void ChangeLayerOfDeattachedHead();
    /// The separate head object back to its normal layer (26).
    void ChangeLayerOfDeattachedHeadBackToNormal();
    void ShowHeart();
    void NotShowHeart();
    /// Fades the main colour to white (true) or black (false) over about a second.
    void ToggleWhite(bool dark);
    engine::Sequence lerpMaterialColor();

    static void describe(engine::TypeInfo<NPCSkinManager>& t);

private:
    /// Applies material set k (0 normal, 1 undead).
    void applySkin(std::size_t k);
    /// materials[k], or null with a warning naming the list.
    std::shared_ptr<engine::Material> pick(const Materials& list, std::size_t k, const char* name);
    engine::SkinnedMeshRenderer* rendererAt(std::size_t index);
    void setHairMesh(std::size_t n);
    void warnOnce(const char* what);
    std::vector<const char*> warned_;
};
