// The firearm's frame: ammunition and HUD, input, aiming and the field of view; its messages' small
// answers and its type table.
#include "game/items/weapon_controller.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/hand_items.hpp"
#include "game/items/inventory.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_functions.hpp"

namespace {
/// Field-of-view approach rate (per second) back to the normal view.
constexpr float kUnzoomRate = 3.0f;
/// A model renderer that stays hidden when the scope is left: the muzzle flash shows only on a shot.
constexpr std::string_view kMuzzleFlashName = "muzzle_flash";
}  // namespace

// Bulletmarks in the controller's own table is a vector of this struct, so a member added to the
// struct needs its line here to be part of the described data.
void WeaponController::m_bulletmarks::describe(engine::TypeInfo<m_bulletmarks>& t) {
    t.field("Tag", &m_bulletmarks::Tag);
    t.field("BulletHole", &m_bulletmarks::BulletHole);
    t.field("isFlesh", &m_bulletmarks::isFlesh);
}

// -- lifecycle --------------------------------------------------------------------------------------

void WeaponController::onCreate() {
    // The player is looked for on the topmost object above the firearm, so the firearm has to sit
    // somewhere under the player's object.
    playerController = transform().root().gameObject().getComponent<PlayerController>();
    if (ScriptManager* registry = scriptManager.get()) {
        inputManager = registry->GetScript<InputController>();
        gameManager = registry->GetScript<ZEMT_GameManager>();
    }
    // Without a model the reference keeps the value it already had, and the clip methods below do
    // nothing when it is empty.
    if (engine::GameObject* m = model()) weaponAnim = m->getComponent<engine::Animation>();
    mainCamera = engine::Camera::main();
    if (engine::Camera* camera = mainCamera.get()) {
        engine::Transform* mount = camera->transform().parent();
        // The weapon camera is found by position, as child 1 of the main camera's parent. The
        // count is checked first because a mount with a single child has no such entry; reordering
        // those children changes which camera is zoomed.
        if (mount != nullptr && mount->childCount() > 1) wepCamera = mount->getChild(1)->gameObject().getComponent<engine::Camera>();
    }
}

void WeaponController::onFirstFrame() {
    if (engine::Renderer* flash = muzzleFlash.get()) flash->setEnabled(false);
    if (engine::Light* light = muzzleLight.get()) light->setEnabled(false);
    // The hip pose and the normal view are measured from the scene before anything moves them.
    // aim(), zoom() and resetView() return to these two values.
    if (engine::GameObject* m = model()) hipPosition = m->transform().localPosition();
    if (engine::Camera* camera = mainCamera.get()) camFOV = camera->fieldOfView;
    aiming = false;
    currentMode = firstMode;
    fireRate = fireRateFirstMode;
    // Rebuilt from scratch so that tags[i] belongs to Bulletmarks[i]. Code that changes
    // Bulletmarks later has to refill this list too.
    tags.clear();
    for (const m_bulletmarks& mark : Bulletmarks) tags.push_back(mark.Tag);
}

// The model is whatever child comes first, or null when there is none, so callers test the result.
// Putting another child in front of the model would redirect every pose and visibility change to
// it.
engine::GameObject* WeaponController::model() const {
    if (transform().childCount() == 0) return nullptr;
    return &transform().getChild(0)->gameObject();
}

// This is the test for the firearm being out: onFrame() and onPhysicsStep() do their main work
// only while it holds. It reads the model's own active flag, not the state of its parents.
bool WeaponController::modelShown() const {
    engine::GameObject* m = model();
    return m != nullptr && m->activeSelf();
}

PlayerFunctions* WeaponController::playerFunctions() const {
    ScriptManager* registry = scriptManager.get();
    return registry != nullptr ? registry->GetScript<PlayerFunctions>() : nullptr;
}

// The firearm drives the main camera's field of view itself, so the player's zoom is switched off
// when the firearm is drawn or loaded in hand and switched on again when it is put away.
void WeaponController::setPlayerZoom(bool enabled) {
    if (PlayerFunctions* functions = playerFunctions()) functions->zoomEnabled = enabled;
}

// -- each frame -------------------------------------------------------------------------------------

void WeaponController::onFrame() {
    const float dt = engine::Time::deltaTime();
    ScriptManager* registry = scriptManager.get();
    // what GetScript<Inventory> answers, without its cast
    inventory = registry != nullptr ? registry->bl_Inventory.get() : nullptr;
    // The manager's inventory is the fallback when the registry is absent or has none.
    if (!inventory && gameManager) inventory = gameManager->inventoryScript;
    // The counts are refreshed before hud() prints them. Both calls stand above the early returns,
    // so the numbers stay right and the panel can still be hidden while the model is hidden,
    // scripts are off or a wall holds the firearm back.
    ammunition();
    hud();
    // While no inputs are available the keys keep their previous values, which are None at the
    // start.
    if (InputController* input = inputManager.get(); input != nullptr && input->HasInputs()) {
        FireKey = input->GetInput("Fire");
        ReloadKey = input->GetInput("Reload");
    }
    // A missing registry counts as scripts being enabled.
    const bool scriptsEnabled = registry == nullptr || registry->SetScriptEnabledGlobal;
    if (!modelShown() || !scriptsEnabled || wallHit) return;

    if (selected) {
        // menus and the pause free the cursor; the firearm then waits
        if (engine::Input::lockState() == engine::CursorLockMode::None) return;
        if (engine::Input::getKeyDown(FireKey)) {
            switch (currentMode) {
                case fireMode::Shotgun: FireShotgun(); break;
                case fireMode::Burst: startSequence("FireBurst", FireBurst()); break;
                case fireMode::Semi: FireSingleShot(); break;
                // Auto does nothing on the press itself; the held-key test below fires it, and
                // handling it here too would ask for two shots in the first frame.
                case fireMode::Auto:
                case fireMode::None: break;
            }
        }
        // Asked every frame while the key is down. The rate gate inside FireSingleShot() sets the
        // pace, not the frame rate.
        if (engine::Input::getKey(FireKey) && currentMode == fireMode::Auto) FireSingleShot();
        if (engine::Input::getKeyDown(ReloadKey)) startSequence("ReloadWeapon", ReloadWeapon());
    }
    // These run even when the firearm is not selected, so that while it is being put away, drawn
    // or switched the model and the view still settle back to the hip.
    aim(dt);
    zoom(dt);
    // The switch key is read outside the selected block, so canSwicthMode is what holds it back
    // during a draw, a reload or a running switch.
    if (engine::Input::getKeyDown(SwitchFireModeKey) && secondMode != fireMode::None && canSwicthMode) {
        if (currentMode == firstMode) startSequence("SecondFireMode", SecondFireMode());
        else startSequence("FirstFireMode", FirstFireMode());
    }
}

// The two counts flow in opposite directions: the magazine is written from here into the weapon's
// inventory record, while the reserve is read from the ammunition record. A value put into bullets
// elsewhere is therefore replaced on the next frame; to change the reserve, change the inventory.
void WeaponController::ammunition() {
    Inventory* inv = inventory.get();
    if (inv == nullptr || weaponID == -1 || bulletsID == -1) return;
    if (inv->CheckItemIDInventory(weaponID)) inv->SetItemAmount(weaponID, bulletsRemaining);
    // A negative answer from the inventory counts as an empty reserve.
    bullets = std::max(inv->GetItemAmount(bulletsID), 0);
}

void WeaponController::hud() {
    ZEMT_GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    engine::GameObject* ammo = gm->AmmoUI.get();
    if (showUI) {
        if (ammo != nullptr) ammo->setActive(true);
        if (engine::Text* text = gm->BulletsText.get()) text->text = std::to_string(bulletsRemaining);
        // MagazinesText shows loose reserve bullets, not a number of magazines: with 7 loaded and
        // 40 in reserve the two texts read 7 and 40.
        if (engine::Text* text = gm->MagazinesText.get()) text->text = std::to_string(bullets);
        ammoShown_ = true;
    } else if (ammoShown_) {
        // Hidden once when the firearm stops showing it: the player's own revolver shows the same
        // panel while the firearm is put away.
        if (ammo != nullptr) ammo->setActive(false);
        ammoShown_ = false;
    }
}

void WeaponController::aim(float dt) {
    engine::GameObject* m = model();
    if (m == nullptr) return;
    const float now = engine::Time::time();
    // Starting a reload or losing selected ends aiming even with the key still held, because the
    // code then falls through to the hip branch.
    if (engine::Input::getKey(ZoomKey) && !reloading && selected) {
        if (!aiming) {
            aiming = true;
            // The path is measured once, at the moment of the change, from wherever the model is.
            // Reversing halfway gives a shorter path covered in the same aimSpeed seconds, so the
            // model moves more slowly instead of jumping.
            curVect = aimPosition - m->transform().localPosition();
            scopeTime = now + aimSpeed;
        }
        moveModel(aimPosition, dt);
        // scopeTime is the moment the move to the aim position is due to end, so the model
        // disappears once it has reached the eye and not at the key press.
        if (aimMode == Aim::Sniper && now >= scopeTime) {
            inScope = true;
            setRenderers(false);
        }
        return;
    }
    if (aiming) {
        aiming = false;
        inScope = false;
        curVect = hipPosition - m->transform().localPosition();
        // Done on every release, even one before scopeTime when nothing had been hidden yet;
        // enabling the renderers again then changes nothing.
        if (aimMode == Aim::Sniper) setRenderers(true);
    }
    moveModel(hipPosition, dt);
}

void WeaponController::moveModel(const engine::Vector3& target, float dt) {
    engine::GameObject* m = model();
    // A move time of zero or less places the model at once, which also keeps the division below
    // from dividing by zero.
    if (m == nullptr || !(aimSpeed > 0.0f)) {
        if (m != nullptr) m->transform().setLocalPosition(target);
        return;
    }
    engine::Transform& t = m->transform();
    // A constant speed that covers curVect in aimSpeed seconds. For a path of 0.2, aimSpeed 0.25
    // and a frame of 0.02 s, the step is 0.2 / 0.25 * 0.02 = 0.016; after 12 steps 0.008 is left,
    // which is less than a step, so frame 13 lands exactly on the target.
    const engine::Vector3 step = curVect / aimSpeed * dt;
    if (engine::Vector3::distance(t.localPosition(), target) <= step.magnitude()) t.setLocalPosition(target);
    else t.setLocalPosition(t.localPosition() + step);
}

void WeaponController::setRenderers(bool shown) {
    for (engine::Renderer* renderer : gameObject().getComponentsInChildren<engine::Renderer>(true)) {
        // The exception applies to showing only; hiding for the scope turns the flash off with
        // everything else.
        if (shown && renderer->gameObject().name() == kMuzzleFlashName) continue;
        renderer->setEnabled(shown);
    }
}

void WeaponController::zoom(float dt) {
    ZEMT_GameManager* gm = gameManager.get();
    if (gm != nullptr) {
        if (engine::Image* crosshair = gm->Crosshair.get()) crosshair->setEnabled(!aiming);
    }
    const float target = aiming ? static_cast<float>(FOV) : camFOV;
    const float rate = aiming ? zoomSpeed : kUnzoomRate;
    for (engine::Camera* camera : {mainCamera.get(), wepCamera.get()}) {
        // Each frame covers a share of the remaining difference, so the view moves fast at first
        // and then eases in. From 60 toward 40 with zoomSpeed 0.5 and a frame of 0.02 s the share
        // is 0.01 and the view becomes 59.8; on the way back from 40 the share is 0.06, giving
        // 41.2.
        if (camera != nullptr) camera->fieldOfView = engine::mathf::lerp(camera->fieldOfView, target, rate * dt);
    }
}

// While the flag is set onFrame() returns before zoom(), so the view has to widen from here. Each
// call with true takes one step toward camFOV, and a single call does not bring it all the way
// back; zoom() takes over again after a call with false.
void WeaponController::WallHit(bool wall) {
    wallHit = wall;
    if (!wall) return;
    const float dt = engine::Time::deltaTime();
    for (engine::Camera* camera : {mainCamera.get(), wepCamera.get()}) {
        if (camera != nullptr) camera->fieldOfView = engine::mathf::lerp(camera->fieldOfView, camFOV, kUnzoomRate * dt);
    }
}

void WeaponController::onPhysicsStep() {
    // Leaving early in the scope keeps the flash from being drawn over it. A request in muzzleShow
    // is then not consumed and waits for the first step after the scope is left.
    if (!modelShown() || inScope) return;
    // The request is copied and cleared, so the flash stays on from this physics step to the next,
    // which finds false and turns it off. Several shots between two steps share one flash.
    const bool flash = muzzleShow;
    muzzleShow = false;
    if (engine::Renderer* renderer = muzzleFlash.get()) renderer->setEnabled(flash);
    if (engine::Light* light = muzzleLight.get()) light->setEnabled(flash);
}

// -- clips ------------------------------------------------------------------------------------------

void WeaponController::PlayAnimationName(std::string name, float speed) {
    engine::Animation* clips = weaponAnim.get();
    if (clips == nullptr) return;
    hand_items::setClipSpeed(clips, name, speed);
    // The clip may still be running from the previous shot; the rewind makes each call start it
    // from the beginning.
    clips->rewind(name);
    clips->play(name);
}

// The clip's speed is not part of the result, so a caller that waits for the clip divides by the
// speed itself, as ReloadWeapon() does.
float WeaponController::GetAnimationLenght(std::string name) {
    engine::Animation* clips = weaponAnim.get();
    const engine::AnimationState* state = clips != nullptr ? clips->state(name) : nullptr;
    return state != nullptr ? state->length() : 0.0f;
}

// -- saving -----------------------------------------------------------------------------------------

void WeaponController::OnSave() {
    // Only the magazine goes into this record. The reserve belongs to the inventory and is read
    // from there by ammunition().
    if (SaveHelper* helper = hand_items::saveHelper(*this)) helper->SetArray({{"bulletsRemaining", bulletsRemaining}});
}

void WeaponController::OnLoad(std::string record) {
    const std::optional<engine::Json> values = hand_items::readRecord(record, gameObject().name());
    // A record that cannot be read leaves the firearm as it is.
    if (!values) return;
    // A save made before the magazine was saved keeps the scene's magazine.
    const std::optional<float> magazine = hand_items::readNumber(*values, "bulletsRemaining", gameObject().name());
    if (!magazine) return;
    // The lower bound on bulletsPerMag keeps the clamp's limits in order when that field is
    // negative.
    const float limit = static_cast<float>(std::max(bulletsPerMag, 0));
    // The cast drops the fraction after clamping. With a magazine of 20, a saved 12.7 gives 12, 50
    // gives 20 and -3 gives 0.
    bulletsRemaining = static_cast<int>(engine::mathf::clamp(*magazine, 0.0f, limit));
}

// The members are listed by name, odd spellings included, and each string has to match what scenes
// and messages use. The last hit and ammoShown_ are left out, being plain working state.
void WeaponController::describe(engine::TypeInfo<WeaponController>& t) {
    using W = WeaponController;
    // onFirstFrame() overwrites this with firstMode, so the starting mode is chosen through
    // firstMode.
    t.field("currentMode", &W::currentMode);
    t.field("firstMode", &W::firstMode);
    t.field("secondMode", &W::secondMode);
    t.field("aimMode", &W::aimMode);
    t.field("scriptManager", &W::scriptManager);
    t.field("inputManager", &W::inputManager);
    t.field("gameManager", &W::gameManager);
    t.field("playerController", &W::playerController);
    t.field("inventory", &W::inventory);
    t.field("weaponID", &W::weaponID);
    t.field("bulletsID", &W::bulletsID);
    t.field("bulletsRemaining", &W::bulletsRemaining);
    t.field("bulletsPerMag", &W::bulletsPerMag);
    t.field("bullets", &W::bullets);
    t.field("layerMask", &W::layerMask);
    t.field("damage", &W::damage);
    // Replaced by the rate of the mode in use, at the start and after each switch; tune the two
    // per-mode rates instead.
    t.field("fireRate", &W::fireRate);
    t.field("fireRateFirstMode", &W::fireRateFirstMode);
    t.field("fireRateSecondMode", &W::fireRateSecondMode);
    t.field("range", &W::range);
    t.field("hitforce", &W::hitforce);
    t.field("aimPosition", &W::aimPosition);
    // Measured again from the model on the first frame, so moving the model in the scene is what
    // changes the hip pose.
    t.field("hipPosition", &W::hipPosition);
    t.field("aiming", &W::aiming);
    t.field("curVect", &W::curVect);
    t.field("aimSpeed", &W::aimSpeed);
    t.field("zoomSpeed", &W::zoomSpeed);
    t.field("FOV", &W::FOV);
    t.field("scopeTime", &W::scopeTime);
    t.field("inScope", &W::inScope);
    t.field("scopeTexture", &W::scopeTexture);
    t.field("shotsPerBurst", &W::shotsPerBurst);
    t.field("burstTime", &W::burstTime);
    t.field("pelletsPerShot", &W::pelletsPerShot);
    t.field("kickGO", &W::kickGO);
    t.field("kickUp", &W::kickUp);
    t.field("kickSideways", &W::kickSideways);
    t.field("Bulletmarks", &W::Bulletmarks);
    t.field("tags", &W::tags);
    t.field("aSource", &W::aSource);
    t.field("soundDraw", &W::soundDraw);
    t.field("soundFire", &W::soundFire);
    t.field("soundEmpty", &W::soundEmpty);
    t.field("switchModeSound", &W::switchModeSound);
    t.field("weaponAnim", &W::weaponAnim);
    t.field("fireAnim", &W::fireAnim);
    t.field("drawAnim", &W::drawAnim);
    t.field("hideAnim", &W::hideAnim);
    t.field("reloadAnim", &W::reloadAnim);
    t.field("switchAnim", &W::switchAnim);
    t.field("idleAnim", &W::idleAnim);
    t.field("fireAnimSpeed", &W::fireAnimSpeed);
    t.field("drawAnimSpeed", &W::drawAnimSpeed);
    t.field("hideAnimSpeed", &W::hideAnimSpeed);
    t.field("reloadAnimSpeed", &W::reloadAnimSpeed);
    t.field("muzzleFlash", &W::muzzleFlash);
    t.field("muzzleLight", &W::muzzleLight);
    t.field("mainCamera", &W::mainCamera);
    t.field("wepCamera", &W::wepCamera);
    t.field("reloading", &W::reloading);
    t.field("selected", &W::selected);
    t.field("showUI", &W::showUI);
    t.field("canSwicthMode", &W::canSwicthMode);
    t.field("draw", &W::draw);
    t.field("bursting", &W::bursting);
    t.field("muzzleShow", &W::muzzleShow);
    t.field("nextFireTime", &W::nextFireTime);
    t.field("camFOV", &W::camFOV);
    t.field("wallHit", &W::wallHit);
    t.field("ZoomKey", &W::ZoomKey);
    t.field("SwitchFireModeKey", &W::SwitchFireModeKey);
    t.field("FireKey", &W::FireKey);
    t.field("ReloadKey", &W::ReloadKey);
    t.method("Select", &W::Select);
    t.method("Deselect", &W::Deselect);
    t.method("Disable", &W::Disable);
    t.method("LoaderSetItemEnabled", &W::LoaderSetItemEnabled);
    t.method("WallHit", &W::WallHit);
    t.method("OnSave", &W::OnSave);
    t.method("OnLoad", &W::OnLoad);
    t.method("PlayAnimationName", &W::PlayAnimationName);
    t.method("GetAnimationLenght", &W::GetAnimationLenght);
    t.method("FireSingleShot", &W::FireSingleShot);
    t.method("FireOneBullet", &W::FireOneBullet);
    t.method("FireShotgun", &W::FireShotgun);
    t.method("FireOnePellet", &W::FireOnePellet);
    t.method("PlayEmptySound", &W::PlayEmptySound);
    // The sequence names equal the strings given to startSequence() and stopSequence() in this
    // class; keep both in step when renaming one.
    t.sequence("FireBurst", &W::FireBurst);
    t.sequence("ReloadWeapon", &W::ReloadWeapon);
    t.sequence("FirstFireMode", &W::FirstFireMode);
    t.sequence("SecondFireMode", &W::SecondFireMode);
    t.sequence("DrawWeapon", &W::DrawWeapon);
    t.sequence("DeselectWeapon", &W::DeselectWeapon);
    t.sequence("HideNextFrame", &W::HideNextFrame);
}
