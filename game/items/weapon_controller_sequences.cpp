// The firearm's timed parts: drawing and putting it away, the switcher's other messages, the burst,
// the reload and the fire-mode switch.
#include <algorithm>

#include "engine/core/time.hpp"
#include "game/items/hand_items.hpp"
#include "game/items/inventory.hpp"
#include "game/items/weapon_controller.hpp"

namespace {
// Both switch sequences wait this fixed time, whatever the length of the switch clip.
constexpr float kModeSwitchSeconds = 0.6f;
}  // namespace

// Jumps back without easing, because aim() and zoom() no longer run once the model is hidden and
// an aimed view would otherwise stay narrowed. The aiming flag is left to aim(), which clears it
// when it next runs with selected false.
void WeaponController::resetView() {
    if (engine::Camera* camera = mainCamera.get()) camera->fieldOfView = camFOV;
    if (engine::GameObject* m = model()) m->transform().setLocalPosition(hipPosition);
}

// -- the switcher's messages ------------------------------------------------------------------------

void WeaponController::Select() {
    // The HUD appears as soon as the draw begins, but selected turns true only when the draw clip
    // has ended, so the firearm cannot fire before then.
    startSequence("DrawWeapon", DrawWeapon());
    showUI = true;
}

void WeaponController::Deselect() { startSequence("DeselectWeapon", DeselectWeapon()); }

void WeaponController::Disable() {
    // A draw still waiting on its clip would mark the hidden firearm ready.
    stopSequence("DrawWeapon");
    // The stopped sequence no longer reaches its own line that clears this flag.
    draw = false;
    // At speed 0 the rewound draw clip does not advance, so the model is held at the start of the
    // draw.
    PlayAnimationName(drawAnim, 0.0f);
    setPlayerZoom(true);
    selected = false;
    showUI = false;
    resetView();
    startSequence("HideNextFrame", HideNextFrame());
}

engine::Sequence WeaponController::HideNextFrame() {
    // The model stays active for one more frame, in which onFrame() can still run aim() with
    // selected false and so end aiming and bring back renderers hidden by the scope.
    co_await engine::nextFrame();
    if (engine::GameObject* m = model()) m->setActive(false);
}

// Puts the firearm in hand at once, without the draw clip: the flags DrawWeapon() sets after its
// wait are set here directly, along with showUI from Select().
void WeaponController::LoaderSetItemEnabled() {
    if (engine::GameObject* m = model()) m->setActive(true);
    setPlayerZoom(false);
    hand_items::playClip(weaponAnim.get(), idleAnim);
    draw = false;
    reloading = false;
    selected = true;
    showUI = true;
    canSwicthMode = true;
}

engine::Sequence WeaponController::DrawWeapon() {
    if (engine::GameObject* m = model()) m->setActive(true);
    setPlayerZoom(false);
    // The mode key is read even while the firearm is not selected, so a switch during the draw has
    // to be blocked here.
    canSwicthMode = false;
    draw = true;
    if (engine::AudioSource* source = aSource.get(); source != nullptr && soundDraw) source->playOneShot(soundDraw);
    PlayAnimationName(drawAnim, drawAnimSpeed);
    co_await engine::until([this] { return !hand_items::clipsPlaying(weaponAnim.get()); });
    canSwicthMode = true;
    draw = false;
    reloading = false;
    selected = true;
}

engine::Sequence WeaponController::DeselectWeapon() {
    // Still drawing or switching mode: ignored, and the switcher waits for a later put-away.
    if (!selected) co_return;
    showUI = false;
    setPlayerZoom(true);
    // Cleared before the wait, so input stops at once and a second put-away during the hide clip
    // ends at the check above.
    selected = false;
    resetView();
    if (modelShown()) PlayAnimationName(hideAnim, hideAnimSpeed);
    co_await engine::until([this] { return !hand_items::clipsPlaying(weaponAnim.get()); });
    if (engine::GameObject* m = model()) m->setActive(false);
}

// -- burst, reload and mode switch ------------------------------------------------------------------

engine::Sequence WeaponController::FireBurst() {
    if (reloading || bursting || bulletsRemaining <= 0) {
        // The click depends on the magazine alone, so a press during a reload with 0 bullets is
        // heard as well.
        if (bulletsRemaining == 0) PlayEmptySound();
        co_return;
    }
    if (!rateGateOpen()) co_return;
    // The burst spans several frames; this flag makes a new press during it return early.
    bursting = true;
    for (int shot = 0; shot < shotsPerBurst; ++shot) {
        // Running dry does not shorten the burst. With 3 shots, 2 bullets and 0.07 s, the third
        // pass only waits and the whole still takes 0.21 s.
        if (bulletsRemaining > 0) FireOneBullet();
        co_await engine::seconds(burstTime);
    }
    // Counted from the end of the last wait: with a fireRate of 0.1 that is 0.07 + 0.1 = 0.17 s
    // after the last shot's turn.
    nextFireTime = engine::Time::time() + fireRate;
    bursting = false;
}

engine::Sequence WeaponController::ReloadWeapon() {
    if (reloading) co_return;
    const int needed = bulletsPerMag - bulletsRemaining;
    canSwicthMode = false;
    reloading = true;
    // With a full magazine or no reserve the flags are set and cleared again in the same run,
    // without any wait.
    if (bullets > 0 && bulletsRemaining < bulletsPerMag) {
        PlayAnimationName(reloadAnim, reloadAnimSpeed);
        const float length = GetAnimationLenght(reloadAnim);
        // A clip of 2 s at speed 2 is waited for 1 s; a speed of 0 skips the wait instead of
        // dividing by zero.
        co_await engine::seconds(reloadAnimSpeed > 0.0f ? length / reloadAnimSpeed : 0.0f);
        if (Inventory* inv = inventory.get()) {
            inv->RemoveItemAmount(bulletsID, needed);
            // This needs the reserve as it was before the removal, so bullets is refreshed only
            // afterwards. With a magazine of 20 holding 5, needed is 15: a reserve of 8 gives 13,
            // and a reserve of 40 gives a full 20.
            if (bullets < needed) bulletsRemaining = bullets + bulletsRemaining;
            else bulletsRemaining = bulletsPerMag;
            bullets = std::max(inv->GetItemAmount(bulletsID), 0);
        }
    }
    canSwicthMode = true;
    reloading = false;
}

engine::Sequence WeaponController::FirstFireMode() {
    // Keeps the firearm from firing, aiming or reloading during the switch; DeselectWeapon() also
    // ignores a put-away in that time.
    selected = false;
    canSwicthMode = false;
    if (engine::AudioSource* source = aSource.get(); source != nullptr && switchModeSound) source->playOneShot(switchModeSound);
    PlayAnimationName(switchAnim, 1.0f);
    co_await engine::seconds(kModeSwitchSeconds);
    selected = true;
    currentMode = firstMode;
    fireRate = fireRateFirstMode;
    canSwicthMode = true;
}

engine::Sequence WeaponController::SecondFireMode() {
    selected = false;
    canSwicthMode = false;
    if (engine::AudioSource* source = aSource.get(); source != nullptr && switchModeSound) source->playOneShot(switchModeSound);
    co_await engine::seconds(kModeSwitchSeconds);
    selected = true;
    // Mode and rate change together after the wait. onFrame() compares currentMode with firstMode,
    // so the next press of the key leads back to the first mode.
    currentMode = secondMode;
    fireRate = fireRateSecondMode;
    canSwicthMode = true;
}
