// The firearm in hand: hitscan shots from the screen centre in four fire modes, aiming down the
// sights with an optional scope, reloading from the inventory, and marks on what it hits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

class ScriptManager;
class InputController;
class ZEMT_GameManager;
class PlayerController;
class Inventory;
class PlayerFunctions;

/// A hand item of the switcher, on the entry object whose first child is the model with its clip
/// player. The switcher's wheel draws only an entry that carries one. Its magazine is saved in the
/// switcher's record ("bulletsRemaining") through a SaveHelper beside it.
class WeaponController : public engine::Behaviour {
public:
    enum class fireMode { None = 0, Semi = 1, Auto = 2, Burst = 3, Shotgun = 4 };
    enum class Aim { Simple = 0, Sniper = 1 };

    /// One surface kind: the mark (or, on a body, the effect) made where a shot hits it.
    struct m_bulletmarks {
        std::string Tag;
        engine::Ref<engine::GameObject> BulletHole;
        bool isFlesh = false;
        static void describe(engine::TypeInfo<m_bulletmarks>& t);
    };

    fireMode currentMode = fireMode::Semi;
    fireMode firstMode = fireMode::Semi;
    /// None turns the mode switch off.
    fireMode secondMode = fireMode::Burst;
    /// Sniper hides the model and shows the scope while aimed.
    Aim aimMode = Aim::Simple;
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<InputController> inputManager;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<PlayerController> playerController;
    /// Looked up again every frame.
    engine::Ref<Inventory> inventory;
    /// Item id of the weapon's own record; -1 none.
    int weaponID = 0;
    /// Item id of the ammunition record; -1 none.
    int bulletsID = 0;
    /// Bullets in the magazine.
    int bulletsRemaining = 0;
    int bulletsPerMag = 20;
    /// Reserve bullets: the amount of the ammunition record.
    int bullets = 0;
    /// Layers the shots hit.
    int layerMask = 0;
    /// Sent with "ApplyDamage" to what a shot hits on a body.
    int damage = 20;
    /// Seconds between shots of the current mode.
    float fireRate = 0.1f;
    float fireRateFirstMode = 0.1f;
    float fireRateSecondMode = 0.1f;
    /// Metres.
    float range = 250.0f;
    /// Push given to a physics body that is hit.
    float hitforce = 20.0f;
    /// The model's local position aimed and at the hip.
    engine::Vector3 aimPosition;
    engine::Vector3 hipPosition;
    bool aiming = false;
    /// The path of the current aim movement (local space).
    engine::Vector3 curVect;
    /// Seconds of the move between hip and aim.
    float aimSpeed = 0.25f;
    /// Field-of-view approach rate while aimed (per second).
    float zoomSpeed = 0.5f;
    /// Degrees while aimed.
    int FOV = 40;
    /// When the scope shows (game time); whether it shows.
    float scopeTime = 0.0f;
    bool inScope = false;
    /// Full-screen scope picture (state only: nothing is drawn).
    std::shared_ptr<engine::Texture> scopeTexture;
    int shotsPerBurst = 3;
    /// Seconds between the shots of a burst.
    float burstTime = 0.07f;
    int pelletsPerShot = 10;
    /// The object the recoil turns.
    engine::Ref<engine::Transform> kickGO;
    /// Degrees of recoil per shot.
    float kickUp = 0.5f;
    float kickSideways = 0.5f;
    /// Surface kinds; entry 0 also gives the default mark.
    std::vector<m_bulletmarks> Bulletmarks;
    /// The Tag of every entry of Bulletmarks.
    std::vector<std::string> tags;
    engine::Ref<engine::AudioSource> aSource;
    std::shared_ptr<engine::AudioClip> soundDraw;
    std::shared_ptr<engine::AudioClip> soundFire;
    std::shared_ptr<engine::AudioClip> soundEmpty;
    std::shared_ptr<engine::AudioClip> switchModeSound;
    /// The model's clip player.
    engine::Ref<engine::Animation> weaponAnim;
    std::string fireAnim = "Fire";
    std::string drawAnim = "Draw";
    std::string hideAnim = "Hide";
    std::string reloadAnim = "Reload";
    std::string switchAnim = "SwitchAnim";
    std::string idleAnim;
    float fireAnimSpeed = 1.0f;
    float drawAnimSpeed = 1.0f;
    float hideAnimSpeed = 1.0f;
    float reloadAnimSpeed = 1.0f;
    engine::Ref<engine::Renderer> muzzleFlash;
    engine::Ref<engine::Light> muzzleLight;
    /// The main camera, and the weapon camera on the second child of the main camera's parent.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> wepCamera;
    bool reloading = false;
    bool selected = false;
    bool showUI = false;
    bool canSwicthMode = true;
    bool draw = false;
    bool bursting = false;
    /// A muzzle flash is asked for the next physics step.
    bool muzzleShow = false;
    /// Earliest game time of the next shot.
    float nextFireTime = 0.0f;
    /// The last shot's hit.
    engine::RaycastHit hit;
    /// The normal field of view.
    float camFOV = 60.0f;
    /// Held back by a wall, a ladder or a drag.
    bool wallHit = false;
    engine::KeyCode ZoomKey = engine::KeyCode::Mouse1;
    engine::KeyCode SwitchFireModeKey = engine::KeyCode::M;
    engine::KeyCode FireKey = engine::KeyCode::None;
    engine::KeyCode ReloadKey = engine::KeyCode::None;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // -- the switcher's messages --
    void Select();
    void Deselect();
    void Disable();
    void LoaderSetItemEnabled();
    void WallHit(bool wall);
    void OnSave();
    /// The record as JSON text.
    void OnLoad(std::string record);

    /// Sets the clip's speed, rewinds it and plays it, stopping the others.
    void PlayAnimationName(std::string name, float speed);
    /// The clip's length in seconds; 0 without it.
    float GetAnimationLenght(std::string name);

    // -- shots --
    /// One shot of Semi or Auto, through the rate gate.
    void FireSingleShot();
    /// One bullet along the centre ray, with sound, clip, flash and recoil.
    void FireOneBullet();
    /// One shotgun press: pellets when the rate gate is open, the clip and sound in any case.
    void FireShotgun();
    /// One pellet: the centre ray with push and mark only.
    void FireOnePellet();
    /// The click of an empty magazine.
    void PlayEmptySound();
    /// Marks, effects and damage where a ray hit (world space).
    void BulletMark(const engine::RaycastHit& hitInfo, engine::Vector3 contact, engine::Quaternion rot);

    // -- timed sequences --
    engine::Sequence FireBurst();
    engine::Sequence ReloadWeapon();
    engine::Sequence FirstFireMode();
    engine::Sequence SecondFireMode();
    engine::Sequence DrawWeapon();
    engine::Sequence DeselectWeapon();
    engine::Sequence HideNextFrame();

    static void describe(engine::TypeInfo<WeaponController>& t);

private:
    engine::GameObject* model() const;
    bool modelShown() const;
    PlayerFunctions* playerFunctions() const;
    void setPlayerZoom(bool enabled);
    void ammunition();
    void hud();
    void aim(float dt);
    void zoom(float dt);
    /// Moves the model toward the target along curVect, snapping when closer than a step.
    void moveModel(const engine::Vector3& target, float dt);
    void setRenderers(bool shown);
    /// Opens the rate gate when the last shot is long past; whether a shot may go now.
    bool rateGateOpen();
    bool centreRay(engine::Ray& ray) const;
    /// Push and mark along the centre ray.
    void shootRay();
    void recoil();
    void resetView();

    /// The firearm showed the ammunition HUD last frame; it hides it once when it stops.
    bool ammoShown_ = false;
};

NAREI_ENUM(WeaponController::fireMode, {"None", 0}, {"Semi", 1}, {"Auto", 2}, {"Burst", 3}, {"Shotgun", 4});
NAREI_ENUM(WeaponController::Aim, {"Simple", 0}, {"Sniper", 1});
