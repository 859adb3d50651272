/*
 * Drives the player: setup, hand actions, fear, animation, hallway portals and long falls. onFrame
 * runs the peephole, voice, hand, pose and layer steps in a fixed order and ends with controlStep
 * and movementStep, while onPhysicsStep handles the portal fade and the fall. The steps
 * communicate through member flags; inAction, fellDown and controllable in particular switch whole
 * groups of them off. Fear is stored in the game manager, where the HUD heart reads it. Most links
 * are tested for null at the point of use, so a missing one drops its own effect and the rest goes
 * on.
 */
#include "game/player/player_controller.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/math/mathf.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/bound_input.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/item_switcher.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/stair_trap.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/mouse_look.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"

using engine::Vector3;

// -- creation and the first frame --

void PlayerController::onCreate() {
    // Other first-frame code may rely on these links, so they are collected at creation; the item
    // switcher follows in onFirstFrame.
    if (ScriptManager* sm = scriptManager.get()) inputManager = sm->GetScript<InputController>();
    hm = gameObject().getComponent<HealthManager>();
    footsteps = gameObject().getComponent<Footsteps>();
    if (controller.get() == nullptr) controller = gameObject().getComponent<engine::CharacterController>();
    // Input stays off until something such as ToggleCharacterMotion(true) turns it on.
    controllable = false;
}

void PlayerController::onFirstFrame() {
    if (engine::CharacterController* cc = controller.get()) {
        // Half the height reaches from the capsule's centre to its foot, and 1.1 goes beyond that:
        // a height of 2 gives 2.1.
        rayDistance = cc->height() * 0.5f + 1.1f;
        // Slightly under the controller's own limit, so a limit of 45 gives 44.8.
        slideLimit = cc->slopeLimit() - 0.2f;
    }
    if (engine::Animation* cam = cameraAnimations.get()) {
        cam->setWrapMode(engine::WrapMode::Loop);
        // A clip name without a state is skipped, and the other clip still gets its speed.
        if (auto* st = cam->state(runAnimation)) st->speed = runAnimSpeed;
        if (auto* st = cam->state(walkAnimation)) st->speed = walkAnimSpeed;
    }
    if (engine::Animation* arms = armsAnimations.get()) {
        arms->setWrapMode(engine::WrapMode::Loop);
        arms->stop();
    }
    if (ScriptManager* sm = scriptManager.get()) switcher = sm->GetScript<ItemSwitcher>();

    // Every level starts with the player tied to the start chair.
    boundedInChair = true;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->SittingInChair();

    AIRoomManager* rooms = AIRoomManager::instance.get();
    if (rooms != nullptr) activeRoomManager = rooms;

    // Without game data the level is played as Normal.
    const DifficultyChosen difficulty =
        GameData::instance.get() != nullptr ? GameData::instance->difficultyChosen : DifficultyChosen::Normal;
    if (difficulty == DifficultyChosen::Rovedov) {
        unlimitedStamina = true;
        // Set before SetNonSenpai, which passes hasShoes on to the camera rig.
        hasShoes = true;
        SetNonSenpai();
    } else if (difficulty == DifficultyChosen::Easy) {
        unlimitedStamina = true;
        BuffHealth();
    }

    // Looks at the antagonist linked so far; the fallback from NareiChooser at the end of this
    // method comes later and does not affect the timer.
    if (const DarozurController* her = darozurController.get(); her != nullptr && her->chaseSpeed > 5.0f)
        totalBleedingTimer = 40.0f;

    for (auto& page : bookPageMats)
        if (page != nullptr) page->setTexture("_MainTex", defaultPageTex);

    if (difficulty != DifficultyChosen::Rovedov && rooms != nullptr) startSequence("delaySwitchSets", delaySwitchSets());

    // A scene may give more tags than records: those stay, and no record is read past the last.
    while (tags.size() < Bulletmarks.size()) tags.push_back(Bulletmarks[tags.size()].Tag);

    // At quality level 3 the shirt's blood material is replaced by the lower one, and index 3
    // needs at least four entries.
    if (engine::QualitySettings::getQualityLevel() == 3)
        if (const DarozurGraphicQualityManager* quality = qualityManager.get(); quality != nullptr) {
            if (quality->lowerMaterials.size() > 3) bloodHoldMaterial = quality->lowerMaterials[3];
            else engine::log::warning("PlayerController: the quality manager has no lower material 3 for the shirt");
        }

    // A link the scene has set is kept; otherwise the first entry of a non-empty chooser list is
    // taken.
    if (darozurController.get() == nullptr)
        if (const NareiChooser* chooser = NareiChooser::instance.get(); chooser != nullptr && !chooser->nareis.empty())
            darozurController = chooser->nareis[0];
}

engine::Sequence PlayerController::delaySwitchSets() {
    co_await engine::seconds(1.0f);
    // The manager is looked up again after the wait, since the one seen when the sequence started
    // may be gone a second later.
    if (AIRoomManager* rooms = AIRoomManager::instance.get()) {
        rooms->SwitchSets(12);
        // Makes the office count as a room the player has been out of for 100 seconds.
        if (AIRoom* office = rooms->officeRoom.get()) office->timeSincePlayerInRoom = 100.0f;
    }
}

// -- small operations --

engine::Vector3 PlayerController::GetVelocityFromController() {
    const engine::CharacterController* cc = controller.get();
    // Without a controller the player counts as standing still.
    return cc != nullptr ? cc->velocity() : Vector3::zero();
}

// Switches input and the character controller together. With controllable off, controlStep also
// clears the input, the move direction and the animator's speed.
void PlayerController::ToggleCharacterMotion(bool toggle) {
    controllable = toggle;
    if (engine::CharacterController* cc = controller.get()) cc->setEnabled(toggle);
}

void PlayerController::SetNonSenpai() {
    isSenpai = false;
    if (engine::SkinnedMeshRenderer* body = bodyRenderer.get(); body != nullptr && eyeMat.size() > 1) {
        // Works on a copy of the material list, replaces slot 1 and assigns the whole list back.
        // Both the renderer and eyeMat need at least two entries, otherwise the eyes stay as they
        // are.
        std::vector<std::shared_ptr<engine::Material>> materials = body->sharedMaterials;
        if (materials.size() > 1) {
            materials[1] = eyeMat[1];
            body->sharedMaterials = materials;
        }
    }
    // Sent after isSenpai is cleared so that the rig gets the new value, and sent even if no
    // material was changed.
    if (CameraMotionController* rig = cameraMotionController.get()) rig->ToggleBodyParts(true, hasShoes, isSenpai);
}

void PlayerController::FeetShardsToggle(bool toggle) {
    for (auto& shard : feetGlass)
        if (engine::GameObject* g = shard.get()) g->setActive(toggle);
}

// Gets the player up from the chair: the chair is hidden, the camera animator is turned on, and
// the body leaves its sitting pose through the GetUp trigger. It does not change boundedInChair,
// fellDown or controllable.
void PlayerController::SetNotFallingDown() {
    if (CameraMotionController* rig = cameraMotionController.get()) {
        if (engine::GameObject* chair = rig->chairWithRope.get()) chair->setActive(false);
        if (engine::Animator* anim = rig->cameraMotionAnim.get()) anim->setEnabled(true);
        rig->DisableAllCameraFollow();
    }
    if (engine::Animator* body = playerAnimModel.get()) {
        body->setBool("Sitting", false);
        body->setTrigger("GetUp");
    }
}

// Puts the peephole picture and mask on screen and hands the camera to the rig. inAction blocks
// hand actions until peepholeExit clears it.
void PlayerController::LookThroughDoorHole(engine::Ref<engine::Transform> lookThrough) {
    if (!mirtUIMask.empty() && screenUI.size() > 1)
        if (engine::Image* overlay = mirtUIMask[0].get()) overlay->sprite = screenUI[1];
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get())
        if (engine::GameObject* mask = gm->maskUI.get()) mask->setActive(true);
    // The flag that lets Use close the view goes up 0.2 s later, so a Use press right at the start
    // does not end the look at once.
    callLater("IsLookThroughActive", 0.2f);
    if (CameraMotionController* rig = cameraMotionController.get()) rig->SetLookThroughDoor(lookThrough);
    inAction = true;
}

void PlayerController::IsLookThroughActive() { isLookingThroughHole = true; }

// Swaps the visible body for the headless one and lets the camera follow the loose head. The two
// follow flags are changed together so that the rig does not have two heads to follow.
void PlayerController::SetHeadlessBody() {
    CameraMotionController* rig = cameraMotionController.get();
    if (rig != nullptr) {
        rig->isFollowingHeadlessHead = true;
        rig->isFollowingPlayerHead = false;
        if (engine::Transform* head = rig->headlessBodyHead.get()) head->gameObject().setActive(true);
    }
    if (engine::GameObject* body = headlessbody.get()) body->setActive(true);
    if (engine::Animator* model = playerAnimModel.get()) model->gameObject().setActive(false);
}

// Unlike SetHeadlessBody, this leaves both bodies' visibility alone; it only holds the head still
// and points the camera at it.
void PlayerController::SetHeadlessBody2() {
    CameraMotionController* rig = cameraMotionController.get();
    engine::Transform* head = rig != nullptr ? rig->headlessBodyHead.get() : nullptr;
    if (head != nullptr) {
        // Gravity and force are turned off before the head is activated, so it does not start out
        // moving.
        if (auto* drop = head->gameObject().getComponentInParent<HeadlessDropSound>()) drop->DisableGravityAndForce();
        head->gameObject().setActive(true);
    }
    if (rig != nullptr) {
        rig->isFollowingHeadlessHead = true;
        rig->isFollowingPlayerHead = false;
    }
}

// Casts a ray for a door and breaks or opens it, and returns true only if a door was hit. The
// object must be named exactly "door" and carry an AIInteractibleObject.
bool PlayerController::DetectSolid(float range, engine::Vector3 direction) {
    const engine::Transform* origin = doorDetectRayCastPoint.get();
    if (origin == nullptr) return false;
    engine::RaycastHit doorHit;
    // The direction is given in the player's own axes, so a forward vector follows the way the
    // player faces.
    const Vector3 along = transform().transformDirection(direction);
    if (!engine::Physics::raycast(origin->position(), along, doorHit, range, doorDetectMask)) return false;
    engine::GameObject* hitObject = doorHit.collider != nullptr ? &doorHit.collider->gameObject() : nullptr;
    if (hitObject == nullptr || hitObject->name() != "door") return false;
    AIInteractibleObject* door = hitObject->getComponent<AIInteractibleObject>();
    if (door == nullptr) return false;
    // The drop kick that sends the player into the door has already dealt its damage; the door hit
    // only breaks or opens the door.
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayDoorBreak();
    const AIRoom* room = door->room.get();
    DynamicObject* dynamic = door->dynamicObj.get();
    // The room decides between breaking and opening. A door without a room, or in a room that
    // forbids breaking, is forced open if it has a DynamicObject.
    if (room != nullptr && room->canBreakDoor) {
        if (dynamic != nullptr) dynamic->BrokenDoor();
        door->BreakTheDoorDown(currentRoom.get() != nullptr);
    } else if (dynamic != nullptr) {
        // Being in a room serves as the default side, and a DynamicNode on the door overrides it
        // with its own.
        bool side = currentRoom.get() != nullptr;
        if (const DynamicNode* node = dynamic->gameObject().getComponent<DynamicNode>()) side = node->isSide;
        dynamic->ForceOpenDoor(side);
    }
    return true;
}

// -- each frame --

void PlayerController::peepholeExit() {
    // Runs before the pause test in onFrame, so the view can also be closed while the game is
    // paused.
    if (!isLookingThroughHole || !bound_input::button("Use", boundKey("Use")).down) return;
    isLookingThroughHole = false;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->DisableLookThrough();
    // Cleared early in the frame, so pausableSteps already sees the hands as free again in the
    // same frame.
    inAction = false;
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get())
        if (engine::GameObject* mask = gm->maskUI.get()) mask->setActive(false);
}

void PlayerController::pausableSteps(float dt) {
    // The last attacked target is forgotten when its time runs out, and the timer is held at 0
    // instead of sinking further.
    timeBeforeLastAttackedPlayerBecomesNull -= dt;
    if (timeBeforeLastAttackedPlayerBecomesNull <= 0.0f) {
        lastAttackedPlayer = nullptr;
        timeBeforeLastAttackedPlayerBecomesNull = 0.0f;
    }
    // In the last five seconds before a drugged player falls asleep the hands no longer work.
    const bool handsUsable = !(isDrugged && timeBeforeSleep < 5.0f);
    // Shared by the melee, throwing and gun branches; any one of these states stops them all.
    const bool free = !fellDown && !inAction && !attacked && !beingHoldDown && !isStunned;
    const bool fire = engine::TouchControls::getButtonDown("Fire1") || engine::Input::getMouseButtonDown(0);
    const bool zoom = engine::Input::getKey(ZoomKey);

    auto blockOff = [this] {
        if (engine::Animator* body = playerAnimModel.get(); body != nullptr && body->getBool("Blocking"))
            body->setBool("Blocking", false);
        isBlocking = false;
        if (engine::GameObject* b = blockCollider.get()) b->setActive(false);
        // A residue of float steps (0.2 less ten 0.02 steps is not exactly 0) would refuse one more swing.
        isBlockTimer -= engine::Time::fixedDeltaTime();
        if (isBlockTimer < 1e-4f) isBlockTimer = 0.0f;
    };
    if ((hasKnifeInHand || hasScissorInHand || hasBatInHand) && handsUsable && free) {
        // Attack is tested before block, so pressing both swings the weapon. While a swing is
        // under way neither branch runs, and the block state stays as it was.
        if (!isAttackingKnife && fire) {
            AttackWithKnife();
        } else if (!isAttackingKnife && hasBatInHand) {
            if (zoom) {
                if (engine::Animator* body = playerAnimModel.get(); body != nullptr && !body->getBool("Blocking"))
                    body->setBool("Blocking", true);
                isBlocking = true;
                if (engine::GameObject* b = blockCollider.get()) b->setActive(true);
                // Refilled in each blocking frame, so it begins to run down when the block ends.
                // With a fixed step of 0.02 s that takes ten frames.
                isBlockTimer = 0.2f;
            } else {
                blockOff();
            }
        }
    } else {
        // Putting the weapon away or being knocked down also lowers the block, so the collider
        // does not stay active.
        blockOff();
    }

    // Throwing reads the Fire1 button alone, while melee and gun also accept the mouse button
    // through fire.
    const bool pressed = engine::TouchControls::getButtonDown("Fire1");
    // The brick is tested first, so a press with both objects in hand throws only the brick.
    if (hasBrickInHand && handsUsable && free && !throwingBrick && pressed) {
        ThrowBrickAnim();
    } else if (hasBookInHand && handsUsable && free && !collectingPage && !throwingBook && pressed) {
        ThrowBookAnim();
    }

    if (hasGunInHand && handsUsable && free && !collectingPage) {
        if (engine::GameObject* hud = normalHud.get()) hud->setActive(false);
        if (engine::Animator* sight = hudAiming.get()) {
            sight->gameObject().setActive(true);
            sight->setBool("Gun", true);
        }
        // Shooting needs state 0 and no running; aiming below has no such condition.
        if (!isShootingGun && fire && state == 0 && !run) ShootGun();
        // Zoom grows by 0.5 a second and falls by 1, so a full aim takes about two seconds and its
        // release about one. The cap of 0.99 holds the HUD clip just short of its end.
        aimingZoom = zoom ? std::min(aimingZoom + 0.5f * dt, 0.99f) : std::max(aimingZoom - dt, 0.0f);
        if (engine::Animator* sight = hudAiming.get()) sight->play("HudTarget", -1, aimingZoom);
    } else {
        // Also reached when the player falls or starts an action with the gun in hand, so the
        // aiming sight goes away then too.
        if (engine::GameObject* hud = normalHud.get()) hud->setActive(true);
        if (engine::Animator* sight = hudAiming.get()) {
            sight->gameObject().setActive(false);
            sight->setBool("Gun", false);
        }
    }

    // Comes last in the pausable part, so fear neither rises nor falls during a pause.
    fearStep();
}

void PlayerController::stopItVoice(float dt) {
    const HealthManager* health = hm.get();
    const bool dead = health != nullptr && health->isDead;
    DarozurController* her = darozurController.get();
    DarozurAI* ai = her != nullptr ? her->aI.get() : nullptr;
    // The null tests come before the members are read, so the order inside this condition matters.
    // The player calls out only while timeUntilSlowDown is still running.
    if (dead || isStunned || timeUntilSlowDown <= 0.0f || fellDown || inAction || her == nullptr || !her->isLoaded ||
        ai == nullptr)
        return;
    if (!(ai->GetPlayerDistance() < 6.0f) || ai->currentState != AIState::FoundYou) return;
    // The countdown moves only while the antagonist has found the player and is closer than 6, so
    // the 20 seconds are seconds of close pursuit, not of play time.
    if (canSayVoiceAgain <= 0.0f) {
        if (PlayerVoiceBox* voice = voiceBox.get()) voice->PlayStopIT();
        canSayVoiceAgain = 20.0f;
    } else {
        canSayVoiceAgain = std::max(canSayVoiceAgain - dt, 0.0f);
    }
}

// Raises fear near the antagonist and lowers it away from her, within 0 to 100. Outside nightmare,
// or without a heart, fear is set to 0 at once instead of fading.
void PlayerController::fearStep() {
    ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    if (gm == nullptr) return;
    DarozurController* her = darozurController.get();
    if (her == nullptr || !her->nightmare || !hasHeart) {
        gm->fearLevel = 0.0f;
        return;
    }
    // An antagonist without a target gets the player's own detection tag.
    if (her->currentTarget.get() == nullptr) her->currentTarget = npcDetect;
    DarozurAI* ai = her->aI.get();
    if (ai == nullptr) return;
    // Fear moves by the physics step once per rendered frame, as the hub's other counters do.
    const float step = engine::Time::fixedDeltaTime();
    float fear = gm->fearLevel;
    if (ai->DistanceReachedPlayerAndAI(5.0f)) {
        // Haunting adds up with the gains below. With a step of 0.02, haunting plus a look at a
        // visible Yangire gives 0.02 + 0.08 = 0.1 a frame.
        if (her->isHaunting) fear += step;
        // If she is invisible and not haunting, fear in range neither grows nor falls.
        if (!her->turnedInvisible) {
            if (ai->playerLookingAt()) {
                const DarozurMoodController* mood = her->mood.get();
                // A missing mood counts as Yangire and so takes the higher factor of 4.
                const NareiState persona = mood != nullptr ? mood->nareiState : NareiState::Yangire;
                fear += step * (persona == NareiState::Rovedov ? 2.0f : 4.0f);
            } else {
                fear += step;
            }
        }
        fear = std::min(fear, 100.0f);
    } else {
        fear = std::max(fear - step, 0.0f);
    }
    gm->fearLevel = fear;
}

// Shows held objects by setting animator layer weights to 1 or 0, and feeds the camera pitch to
// the aiming parameters. It runs each frame, so a dropped object or a fall clears its layer
// without further calls.
void PlayerController::layerWeights() {
    engine::Animator* body = playerAnimModel.get();
    if (body == nullptr) return;
    const bool free = !fellDown && !inAction && !isFallingFromTop;
    float pitch = 0.0f;
    if (CameraMotionController* rig = cameraMotionController.get())
        if (MouseLook* look = rig->mouseLook.get()) pitch = look->transform().localEulerAngles().x;
    // Euler angles run from 0 to 360, so a view tilted the other way arrives as a large number:
    // 350 becomes -10.
    if (pitch > 80.0f) pitch -= 360.0f;
    // Maps pitch 75 to 0, level to 0.5 and -75 to 1.
    const float aim = engine::mathf::inverseLerp(75.0f, -75.0f, pitch);
    const int layers = body->layerCount();
    auto weight = [&](int layer, bool on) {
        // The bound check lets a model with fewer layers work, and free lowers all these layers
        // while the player is down, busy or falling.
        if (layer < layers) body->setLayerWeight(layer, on && free ? 1.0f : 0.0f);
    };
    weight(1, hasKeyInHand);
    weight(4, hasBrickInHand);
    weight(7, hasHeartInHand || hasMeatInHand);
    weight(8, hasHeadInHand);
    weight(9, hasEyeInHand);
    weight(10, hasFootInHand);
    weight(11, hasArmInHand);
    // State 1 uses the range 1 to 2 of the same parameter, so a level view gives 1.5 instead of
    // 0.5.
    const float knifeAim = aim + (state == 1 ? 1.0f : 0.0f);
    weight(6, hasKnifeInHand || hasScissorInHand);
    if (hasKnifeInHand || hasScissorInHand || hasBatInHand) body->setFloat("Knife_Pos_Y", knifeAim);
    weight(5, hasGunInHand);
    if (hasGunInHand) body->setFloat("GunYAxis", aim);
    weight(12, hasBatInHand);
    weight(2, hasBookInHand);
    // With a book in hand layer 3 keeps its last weight instead of being set here.
    if (!hasBookInHand) weight(3, protectedByWardTime > 0.0f);
}

void PlayerController::controlStep(float dt) {
    engine::Animator* body = playerAnimModel.get();
    // Returns before the timers, so cornering, slow-down and bleeding stand still while the player
    // cannot move.
    if (!controllable) {
        inputX = inputY = 0.0f;
        moveDirection = Vector3::zero();
        if (body != nullptr) body->setFloat("speed", 0.0f);
        return;
    }
    // The last subtraction may go just below 0; the next frame sets it back to exactly 0.
    if (timeUntilSlowDown > 0.0f) timeUntilSlowDown -= dt;
    else timeUntilSlowDown = 0.0f;
    // Must run before the count is tested, since it recounts the probes for this frame.
    CheckCornered();
    // Three or more touching probes build up to three seconds of being cornered, and the time
    // drains at the same rate once fewer touch.
    if (numOfTriggerCorners >= 3) timeFoundCornered = std::min(timeFoundCornered + dt, 3.0f);
    else timeFoundCornered = std::max(timeFoundCornered - dt, 0.0f);
    // The touch stick and the bound keys add up, so either moves the player.
    inputX = bound_input::axis("Horizontal", boundKey("Left"), boundKey("Right"));
    inputY = bound_input::axis("Vertical", boundKey("Backward"), boundKey("Forward"));
    if (body != nullptr) {
        // Backward movement gives a negative speed, while moving sideways alone counts as forward;
        // no input gives 0 whatever speed holds.
        const float s = (inputX == 0.0f && inputY == 0.0f) ? 0.0f : (inputY < 0.0f ? -speed : speed);
        body->setFloat("speed", s);
    }
    const DifficultyChosen difficulty =
        GameData::instance.get() != nullptr ? GameData::instance->difficultyChosen : DifficultyChosen::Normal;
    const bool halloween = difficulty == DifficultyChosen::Halloween;
    // The bleed timer runs only above speed 6, except on Halloween, when it runs at any speed.
    if (isBleeding && (speed > 6.0f || halloween)) {
        timeBeforeNextBleed -= dt;
        if (timeBeforeNextBleed <= 0.0f) {
            if (halloween) {
                SpawnBlood();
            } else if (HealthManager* health = hm.get();
                       health != nullptr && health->Health > 1.0f && health->Health - bleedingStack > 1.0f) {
                health->ApplyBleedDamage(static_cast<float>(bleedingStack));
            }
            // Restarts even if no damage was dealt, so the next attempt is again two seconds away.
            timeBeforeNextBleed = 2.0f;
        }
    }
}

engine::KeyCode PlayerController::boundKey(const std::string& input) {
    return bound_input::boundKey(inputManager.get(), input);
}

void PlayerController::CheckCornered() {
    // Counted from zero each time, so probes that no longer touch drop out.
    numOfTriggerCorners = 0;
    for (auto& probe : triggers)
        if (CollideTrigger* c = probe.get(); c != nullptr && c->isTriggered) ++numOfTriggerCorners;
}

// Runs the frame's steps in an order the flags depend on. A pause stops only pausableSteps; the
// peephole, pose, layers, control and movement steps are still called.
void PlayerController::onFrame() {
    const float dt = engine::Time::deltaTime();
    peepholeExit();
    stopItVoice(dt);
    const ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    // Without a game manager the game counts as not paused.
    if (gm == nullptr || !gm->isPaused) pausableSteps(dt);
    if (startedRPS && !isInSwitchingHands && rpsUI.get() != nullptr && rpsUI->gameObject().activeInHierarchy()) {
        // The choice is made on release and coded 0 rock, 1 paper, 2 scissors. If several buttons
        // are released in one frame, rock wins over scissors and scissors over paper.
        if (engine::TouchControls::getButtonUp("RpsRock")) playerChosenSign = 0;
        else if (engine::TouchControls::getButtonUp("RpsScissor")) playerChosenSign = 2;
        else if (engine::TouchControls::getButtonUp("RpsPaper")) playerChosenSign = 1;
    }
    poseSync();
    if (const engine::CharacterController* cc = controller.get()) velMagnitude = cc->velocity().magnitude();
    layerWeights();
    if (gm != nullptr) {
        if (engine::GameObject* pages = gm->pagesUI.get()) pages->setActive(hasBookInHand);
        if (engine::GameObject* ammo = gm->AmmoUI.get()) ammo->setActive(hasGunInHand);
    }
    // Set again each frame, so the radius returns to 0.3 as soon as beingRide ends.
    if (engine::CharacterController* cc = controller.get()) cc->setRadius(beingRide ? 0.5f : 0.3f);
    // Refreshes the input and clears moveDirection for a locked player before movementStep is
    // called.
    controlStep(dt);
    movementStep(dt);
}

// Keeps the player's body in step with the other side of a shared animation by copying its clip
// position each frame. It works only during an action.
void PlayerController::poseSync() {
    if (!inAction) return;
    engine::Animator* body = playerAnimModel.get();
    if (body != nullptr) stateInfo = body->getCurrentAnimatorStateInfo(0);
    DarozurController* her = darozurController.get();
    NPCController* npc = npcController.get();
    // With no target set, the antagonist's tag is taken before the NPC's, and it is kept for later
    // frames.
    if (currentAttackingTarget.get() == nullptr) {
        if (her != nullptr) currentAttackingTarget = her->myDetectionTag;
        else if (npc != nullptr) currentAttackingTarget = npc->myDetectionTag;
    }
    const NPCDetectionTag* target = currentAttackingTarget.get();
    if (body == nullptr || target == nullptr) return;
    auto follow = [body](const engine::AnimatorStateInfo& theirs, const char* name) {
        // normalizedTime counts completed loops before the point, so only the fraction is used:
        // 2.35 starts the clip at 0.35.
        body->play(name, -1, theirs.normalizedTime - std::floor(theirs.normalizedTime));
    };
    if (target->type == NPCType::Rovedov) {
        const engine::Animator* herAnim = her != nullptr ? her->anim.get() : nullptr;
        if (herAnim == nullptr) return;
        const engine::AnimatorStateInfo theirs = herAnim->getCurrentAnimatorStateInfo(0);
        // Clips that exist under the same name on both animators. The first one she is playing is
        // copied; in any other state the player's animator is left alone.
        static const char* const kShared[] = {"StealingKey_Loop", "GetsCalm",   "GetsCalm2",    "StandingStrangle",
                                              "ChokeKill",        "StabToDeath", "NewNeckBreak", "TakeDiary"};
        for (const char* name : kShared) {
            if (!theirs.isName(name)) continue;
            // Compared as text through string_view, since comparing the pointers would not compare
            // the names.
            if (std::string_view(name) == "NewNeckBreak") engine::log::info("playing neckbreak");
            if (std::string_view(name) == "TakeDiary") engine::log::info("playing give book");
            follow(theirs, name);
            return;
        }
    } else if (target->type == NPCType::NPC) {
        // The target's own controller is preferred, with npcController as the fallback.
        const NPCController* owner = target->npcController.get() != nullptr ? target->npcController.get() : npc;
        const engine::Animator* theirAnim = owner != nullptr ? owner->gameObject().getComponentInChildren<engine::Animator>() : nullptr;
        if (theirAnim == nullptr) return;
        const engine::AnimatorStateInfo theirs = theirAnim->getCurrentAnimatorStateInfo(0);
        if (theirs.isName("StealingKey_Loop")) follow(theirs, "StealingKey_Loop");
    }
}

// Copied after the frame's other work, so during a frame lastPosition still holds an older value
// than currentPosition.
void PlayerController::onLateFrame() { lastPosition = currentPosition; }

// -- each physics step --

void PlayerController::onPhysicsStep() {
    const float stepTime = engine::Time::fixedDeltaTime();
    // Skipped while a teleport is under way, so the portal cannot fire again and this step does
    // not overwrite the fade in the meantime.
    if (!teleportingToPosition) portalFade(stepTime);
    longFall(stepTime);
}

// Darkens or whitens the screen as the player nears a portal's influence point and starts the
// passage at full fade. The portal type first decides whether there is a fade, then where it
// leads.
void PlayerController::portalFade(float) {
    engine::Image* fade = teleporterFade.get();
    HallwayTeleporter* portal = currentHallwayTeleporter.get();
    bool fading = false;
    if (isInHallway && portal != nullptr) {
        // Lists each type without a default, so a compiler that checks enum switches can point out
        // a newly added type.
        switch (portal->hallwayTeleportType) {
            case HallwayTeleporterType::HallwayNetwork:
            case HallwayTeleporterType::HallwayOppo:
            case HallwayTeleporterType::LocalTeleport:
            case HallwayTeleporterType::HallwayInsideRoomApartment:
            case HallwayTeleporterType::HallwayGoingToSchool:
            case HallwayTeleporterType::HallwayGoingToZuzidApartment:
            case HallwayTeleporterType::HallwayGoingToForest: fading = true; break;
            case HallwayTeleporterType::NoTeleport:
            case HallwayTeleporterType::AISpawnTeleporter: break;
        }
    }
    if (!fading) {
        // Leaving the hallway also forgets the spent portal, so it may be tried again on return.
        portalSpent_ = nullptr;
        if (fade != nullptr) {
            fade->gameObject().setActive(false);
            fade->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        }
        closerToPointOfInfluence = 0.0f;
        return;
    }
    engine::Color colour = portal->isWhiteShadow ? engine::Color::white() : engine::Color::black();
    if (fade != nullptr) fade->gameObject().setActive(true);
    engine::Transform* point = portal->portalsInfluencePoints.empty() ? nullptr : portal->portalsInfluencePoints[0].get();
    // Without an influence point the distance is 0, but near below tests the point as well, so the
    // portal does not fire.
    const float distance = point != nullptr ? Vector3::distance(transform().position(), point->position()) : 0.0f;
    const bool near = point != nullptr && point->gameObject().activeInHierarchy() && distance <= 2.5f;
    // Walking more than 2.5 away, or going to a different portal, lifts the block on a portal that
    // led nowhere.
    if (!near || portalSpent_.get() != portal) portalSpent_ = nullptr;
    if (!near || portalSpent_.get() == portal) {
        closerToPointOfInfluence = 0.0f;
        colour.a = 0.0f;
        if (fade != nullptr) fade->color = colour;
        return;
    }
    // The limits are given far to near, so the value rises on approach: 0 at 2.5, 0.5 at 1.75 and
    // 1 from distance 1 inwards.
    closerToPointOfInfluence = engine::mathf::inverseLerp(2.5f, 1.0f, distance);
    colour.a = closerToPointOfInfluence;
    if (fade != nullptr) fade->color = colour;
    if (closerToPointOfInfluence < 1.0f) return;

    // Raised before the destination is looked up. In the level-changing cases below the method
    // returns with it still set, which keeps portalFade from running.
    teleportingToPosition = true;
    HallwayTeleporter* target = nullptr;
    bool remove = false;
    switch (portal->hallwayTeleportType) {
        case HallwayTeleporterType::LocalTeleport:
            engine::log::info(gameObject().name() + " " + portal->gameObject().name() + " -> " +
                              (portal->targetHallwayTeleporter.get() != nullptr
                                   ? portal->targetHallwayTeleporter->gameObject().name()
                                   : std::string("none")));
            target = portal->targetHallwayTeleporter.get();
            break;
        case HallwayTeleporterType::HallwayNetwork:
            // This leads to the maze's starting hallway; without a generator the target stays null
            // and the screen fades back.
            if (const HallwayGenerator* maze = HallwayGenerator::instance.get()) target = maze->startingHallway.get();
            break;
        case HallwayTeleporterType::HallwayOppo:
            // The portal's hallway number is turned into an apartment index first, and the spawned
            // teleporter at that index becomes the target.
            if (HallwayTeleporterManager* portals = HallwayTeleporterManager::instance.get())
                target = portals
                             ->SpawnHallwayTeleporterOpoPointAtIndex(
                                 portals->GetApartmentNumberIndex(portal->spawnedHallwayNumber))
                             .get();
            // Passed on to TeleportToAnotherHallway; of all the cases only this one sets it.
            remove = true;
            break;
        case HallwayTeleporterType::HallwayInsideRoomApartment:
            if (HallwayTeleporterManager* portals = HallwayTeleporterManager::instance.get())
                target = portals
                             ->SpawnHallwayTeleporterPointAtIndexInRoom(
                                 portals->GetApartmentNumberIndex(portal->targetRoomIndex), portal)
                             .get();
            // The door at the destination is unlocked here, before the player is moved.
            if (target != nullptr)
                if (DynamicObject* door = target->doorConnected.get()) door->UnlockDoor();
            break;
        case HallwayTeleporterType::HallwayGoingToSchool:
        case HallwayTeleporterType::HallwayGoingToZuzidApartment:
        case HallwayTeleporterType::HallwayGoingToForest:
            // The level flow carries the player on from here and ends the full fade itself.
            return;
        case HallwayTeleporterType::NoTeleport:
        case HallwayTeleporterType::AISpawnTeleporter: break;
    }
    // At least three teleport points are required, and the second one is the arrival point.
    if (target != nullptr && target->teleportPoints.size() >= 3) {
        TeleportToAnotherHallway(target, target->teleportPoints[1], remove);
    } else {
        // No passage: fade back out once rather than leave the screen dark for good, and stay clear
        // while the player still stands there.
        portalSpent_ = portal;
        startSequence("fadeOutTeleporterScreen", fadeOutTeleporterScreen(nullptr));
    }
}

// Turns a long drop first into a falling pose with screams and, after five seconds, into the
// dream. Speed must stay beyond 15 downwards for the time to grow.
void PlayerController::longFall(float stepTime) {
    engine::Animator* body = playerAnimModel.get();
    CameraMotionController* rig = cameraMotionController.get();
    const engine::CharacterController* cc = controller.get();
    const float vy = cc != nullptr ? cc->velocity().y : 0.0f;
    // Once the dream flag is set this branch is closed, so a fall still going on ends the falling
    // pose through the branch below.
    if (vy < -15.0f && !hasFallingIntoDream) {
        fallingTime += stepTime;
        // The half second keeps a short drop from starting the falling pose.
        if (fallingTime > 0.5f) {
            isFallingFromTop = true;
            // Guards the changes that belong to the start of a fall; the scream call below it is
            // repeated at each step.
            if (!fallingDownSet_) {
                fallingDownSet_ = true;
                if (body != nullptr) body->setBool("FallingDown", true);
                if (rig != nullptr) rig->isFollowingPlayerHead = true;
            }
            if (PlayerVoiceBox* voice = voiceBox.get()) voice->PlayScreaming();
        }
        // hasBeginToTransfer makes the transfer start once, although the condition stays true on
        // later steps.
        if (fallingTime > 5.0f && !hasBeginToTransfer) {
            hasBeginToTransfer = true;
            if (SoundManager* sounds = SoundManager::instance.get()) sounds->RemovePitchMusic();
            startSequence("fallingIntoDreamState", fallingIntoDreamState());
        }
    } else if (fallingDownSet_) {
        fallingDownSet_ = false;
        isFallingFromTop = false;
        if (body != nullptr) body->setBool("FallingDown", false);
        if (rig != nullptr) rig->isFollowingPlayerHead = false;
    }
}

// Changes the colours at once, then waits ten seconds before the next level is loaded. The flag is
// set before the load, so longFall already treats the fall as over while the level is being built.
engine::Sequence PlayerController::fallingIntoDreamState() {
    engine::log::info("PlayerController: falling into the dream state");
    if (LevelColorSettings* colours = LevelColorSettings::instance.get()) colours->ChangeToDreamStateColor();
    co_await engine::seconds(10.0f);
    hasFallingIntoDream = true;
    if (LevelChanger* changer = LevelChanger::instance.get()) changer->SpawnApartmentAndLoadNightmare();
}

void m_bulletmarks::describe(engine::TypeInfo<m_bulletmarks>& t) {
    t.field("Tag", &m_bulletmarks::Tag);
    t.field("BulletHole", &m_bulletmarks::BulletHole);
    t.field("isFlesh", &m_bulletmarks::isFlesh);
}

// Registers fields, methods and sequences under text names, then hands the same record to the
// describe helpers for the remaining groups.
void PlayerController::describe(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    t.field("hm", &P::hm);
    t.field("controllable", &P::controllable);
    t.field("isFeelingSleepy", &P::isFeelingSleepy);
    t.field("isPoisoned", &P::isPoisoned);
    t.field("isBleeding", &P::isBleeding);
    t.field("bleedingTimer", &P::bleedingTimer);
    t.field("totalBleedingTimer", &P::totalBleedingTimer);
    t.field("isStunned", &P::isStunned);
    t.field("timeUntilSlowDown", &P::timeUntilSlowDown);
    t.field("protectedByWardTime", &P::protectedByWardTime);
    t.field("protectedByMirtTime", &P::protectedByMirtTime);
    t.field("currentBullets", &P::currentBullets);
    t.field("hasBookInHand", &P::hasBookInHand);
    t.field("hasBrickInHand", &P::hasBrickInHand);
    t.field("npcDetect", &P::npcDetect);
    t.field("voiceBox", &P::voiceBox);
    t.field("isInHallway", &P::isInHallway);
    t.field("closerToPointOfInfluence", &P::closerToPointOfInfluence);
// Makes the registered name from the member's own name, so renaming a member also changes the name
// it is registered under.
#define NAREI_PC_FIELD(name) t.field(#name, &P::name)
    NAREI_PC_FIELD(controller); NAREI_PC_FIELD(scriptManager); NAREI_PC_FIELD(cameraMotionController);
    NAREI_PC_FIELD(playerAnimModel); NAREI_PC_FIELD(footsteps);
    NAREI_PC_FIELD(backSpot); NAREI_PC_FIELD(backSpotNew); NAREI_PC_FIELD(frontSpot); NAREI_PC_FIELD(frontSpotnew);
    NAREI_PC_FIELD(frontSpotnew2); NAREI_PC_FIELD(frontSpotnew3); NAREI_PC_FIELD(frontSpotnew4);
    NAREI_PC_FIELD(frontSpotnew5); NAREI_PC_FIELD(frontSpotnew6); NAREI_PC_FIELD(frontSpotcloser);
    NAREI_PC_FIELD(frontSpotClosest); NAREI_PC_FIELD(backSpotCloser); NAREI_PC_FIELD(rightSidePoint);
    NAREI_PC_FIELD(leftSidePoint); NAREI_PC_FIELD(rightSidePointCast); NAREI_PC_FIELD(leftSidePointCast);
    NAREI_PC_FIELD(pushSpot); NAREI_PC_FIELD(backSpotDetector); NAREI_PC_FIELD(kidnappedSpot);
    NAREI_PC_FIELD(kidnappedLookingAt); NAREI_PC_FIELD(playerHeadPos); NAREI_PC_FIELD(playerRidePos);
    NAREI_PC_FIELD(playerSitOnPos); NAREI_PC_FIELD(playerSitOnPos2); NAREI_PC_FIELD(playerExtremeModeRoomPoint);
    NAREI_PC_FIELD(bookObj); NAREI_PC_FIELD(heartObj); NAREI_PC_FIELD(eyeObj); NAREI_PC_FIELD(meatObj);
    NAREI_PC_FIELD(meatObj2); NAREI_PC_FIELD(footObj); NAREI_PC_FIELD(armObj); NAREI_PC_FIELD(gunObj);
    NAREI_PC_FIELD(knifeObj); NAREI_PC_FIELD(scissorObj); NAREI_PC_FIELD(batObj); NAREI_PC_FIELD(gunSmokeParticle);
    NAREI_PC_FIELD(normalHud); NAREI_PC_FIELD(headAttachInHandPos); NAREI_PC_FIELD(twoHandBlockParticlePlace);
    NAREI_PC_FIELD(gunMuzzle); NAREI_PC_FIELD(hudAiming); NAREI_PC_FIELD(bookAnim); NAREI_PC_FIELD(blockParticles);
    NAREI_PC_FIELD(currentAttackingTarget); NAREI_PC_FIELD(currentHallwayTeleporter); NAREI_PC_FIELD(currentRoom);
    NAREI_PC_FIELD(usedProtectiveItem); NAREI_PC_FIELD(headlessbody); NAREI_PC_FIELD(bloodPool);
    NAREI_PC_FIELD(bloodPatches); NAREI_PC_FIELD(feetGlass);
    NAREI_PC_FIELD(timeFoundCornered); NAREI_PC_FIELD(timeBeforeSleep); NAREI_PC_FIELD(isDruggedFeeling);
    NAREI_PC_FIELD(isDrugged); NAREI_PC_FIELD(canBeKidnapped); NAREI_PC_FIELD(hasGunInHand);
    NAREI_PC_FIELD(hasKnifeInHand); NAREI_PC_FIELD(hasScissorInHand); NAREI_PC_FIELD(hasBatInHand);
    NAREI_PC_FIELD(isSenpai);
    NAREI_PC_FIELD(walkSpeed); NAREI_PC_FIELD(runSpeed); NAREI_PC_FIELD(crouchSpeed); NAREI_PC_FIELD(proneSpeed);
    NAREI_PC_FIELD(inWaterSpeed); NAREI_PC_FIELD(climbSpeed); NAREI_PC_FIELD(climbRate);
    NAREI_PC_FIELD(transitionSpeed); NAREI_PC_FIELD(numberOfTimesUsedBottles); NAREI_PC_FIELD(numberOfTimesKidnapped);
    NAREI_PC_FIELD(baseGravity); NAREI_PC_FIELD(fallDamageMultiplier); NAREI_PC_FIELD(standFallTreshold);
    NAREI_PC_FIELD(crouchFallTreshold); NAREI_PC_FIELD(slideLimit); NAREI_PC_FIELD(airControl);
    NAREI_PC_FIELD(camNormalHeight); NAREI_PC_FIELD(camCrouchHeight); NAREI_PC_FIELD(camProneHeight);
    NAREI_PC_FIELD(rayDistance); NAREI_PC_FIELD(gravity); NAREI_PC_FIELD(fallingDamageThreshold);
    NAREI_PC_FIELD(fallDistance); NAREI_PC_FIELD(slideSpeed); NAREI_PC_FIELD(antiBumpFactor); NAREI_PC_FIELD(sliding);
    NAREI_PC_FIELD(falling); NAREI_PC_FIELD(isInLocker); NAREI_PC_FIELD(isInElevator); NAREI_PC_FIELD(isCrawling);
    NAREI_PC_FIELD(beingRide); NAREI_PC_FIELD(beingHaunted); NAREI_PC_FIELD(beingHoldDown);
    NAREI_PC_FIELD(bleedingStack); NAREI_PC_FIELD(hasShoes); NAREI_PC_FIELD(boundedInChair); NAREI_PC_FIELD(isDragged);
    NAREI_PC_FIELD(canDropFromStairs); NAREI_PC_FIELD(pushedDownFromStairs); NAREI_PC_FIELD(doorDetectMask);
    NAREI_PC_FIELD(doorDetectRayCastPoint); NAREI_PC_FIELD(isOnStairs); NAREI_PC_FIELD(inAction);
    NAREI_PC_FIELD(unlimitedStamina);
    NAREI_PC_FIELD(cameraAnimations); NAREI_PC_FIELD(armsAnimations);
    NAREI_PC_FIELD(runAnimation); NAREI_PC_FIELD(walkAnimation); NAREI_PC_FIELD(idleAnimation);
    NAREI_PC_FIELD(runAnimSpeed); NAREI_PC_FIELD(walkAnimSpeed); NAREI_PC_FIELD(armsRunAnimation);
    NAREI_PC_FIELD(armsWalkAnimation); NAREI_PC_FIELD(armsIdleAnimation); NAREI_PC_FIELD(adjustAnimSpeed);
    NAREI_PC_FIELD(waterFoam); NAREI_PC_FIELD(emiter); NAREI_PC_FIELD(checkDistanceMask); NAREI_PC_FIELD(cameraGO);
    NAREI_PC_FIELD(fallEffect); NAREI_PC_FIELD(fallEffectWeap); NAREI_PC_FIELD(aSource);
    NAREI_PC_FIELD(state); NAREI_PC_FIELD(onLadder); NAREI_PC_FIELD(moveDirection); NAREI_PC_FIELD(run);
    NAREI_PC_FIELD(canRun); NAREI_PC_FIELD(grounded); NAREI_PC_FIELD(speed); NAREI_PC_FIELD(velMagnitude);
    NAREI_PC_FIELD(playTime); NAREI_PC_FIELD(climbDownThreshold); NAREI_PC_FIELD(useLadder);
    NAREI_PC_FIELD(climbDirection); NAREI_PC_FIELD(lateralMove); NAREI_PC_FIELD(ladderMovement);
    NAREI_PC_FIELD(currentPosition); NAREI_PC_FIELD(lastPosition); NAREI_PC_FIELD(highestPoint);
    NAREI_PC_FIELD(ZoomKey);
    NAREI_PC_FIELD(lastAttackedPlayer); NAREI_PC_FIELD(newLayerMask); NAREI_PC_FIELD(inputY); NAREI_PC_FIELD(inputX);
    NAREI_PC_FIELD(Bulletmarks); NAREI_PC_FIELD(tags); NAREI_PC_FIELD(activeRoomManager);
    NAREI_PC_FIELD(blockCollider); NAREI_PC_FIELD(isBlocking); NAREI_PC_FIELD(isBlockTimer);
    NAREI_PC_FIELD(startedRPS); NAREI_PC_FIELD(chosenSign); NAREI_PC_FIELD(isInSwitchingHands);
    NAREI_PC_FIELD(playerChosenSign); NAREI_PC_FIELD(rpsUI); NAREI_PC_FIELD(aimingZoom);
    NAREI_PC_FIELD(teleportingToPosition); NAREI_PC_FIELD(timeBeforeLastAttackedPlayerBecomesNull);
    NAREI_PC_FIELD(hasHeart); NAREI_PC_FIELD(fellDown); NAREI_PC_FIELD(collectingPage); NAREI_PC_FIELD(hasKeyInHand);
    NAREI_PC_FIELD(hasBrickInRightHand); NAREI_PC_FIELD(hasBrickInLeftHand); NAREI_PC_FIELD(hasHeartInHand);
    NAREI_PC_FIELD(hasHeadInHand); NAREI_PC_FIELD(hasEyeInHand); NAREI_PC_FIELD(hasMeatInHand);
    NAREI_PC_FIELD(hasFootInHand); NAREI_PC_FIELD(hasArmInHand); NAREI_PC_FIELD(currentKeyIdInHand);
    NAREI_PC_FIELD(attacked); NAREI_PC_FIELD(timeBeforeNextBleed); NAREI_PC_FIELD(canSayVoiceAgain);
    NAREI_PC_FIELD(fallingTime); NAREI_PC_FIELD(isFallingFromTop); NAREI_PC_FIELD(hasBeginToTransfer);
    NAREI_PC_FIELD(hasFallingIntoDream); NAREI_PC_FIELD(triggeredTrap); NAREI_PC_FIELD(teleporterFade);
    NAREI_PC_FIELD(isLookingThroughHole); NAREI_PC_FIELD(numOfTriggerCorners); NAREI_PC_FIELD(triggers);
    NAREI_PC_FIELD(isAttackingKnife); NAREI_PC_FIELD(isShootingGun); NAREI_PC_FIELD(throwingBook);
    NAREI_PC_FIELD(throwingBrick);
    NAREI_PC_FIELD(darozurController); NAREI_PC_FIELD(npcController); NAREI_PC_FIELD(inputManager);
    NAREI_PC_FIELD(switcher); NAREI_PC_FIELD(bloodHoldMaterial); NAREI_PC_FIELD(qualityManager);
    NAREI_PC_FIELD(currentStairTrap); NAREI_PC_FIELD(eyeMat); NAREI_PC_FIELD(bodyRenderer);
    NAREI_PC_FIELD(bookPageMats); NAREI_PC_FIELD(defaultPageTex); NAREI_PC_FIELD(mirtUIMask);
    NAREI_PC_FIELD(screenUI); NAREI_PC_FIELD(debugPoint);
    NAREI_PC_FIELD(totalNumberOfTimesKidnapped);
#undef NAREI_PC_FIELD
    t.method("IsDead", &P::IsDead);
    t.method("CanDoNormalActions", &P::CanDoNormalActions);
    t.method("IsRunning", &P::IsRunning);
    t.method("GetVelocityFromController", &P::GetVelocityFromController);
    t.method("CheckCornered", &P::CheckCornered);
    t.method("ToggleCharacterMotion", &P::ToggleCharacterMotion);
    t.method("SetNonSenpai", &P::SetNonSenpai);
    t.method("BuffHealth", &P::BuffHealth);
    t.method("FeetShardsToggle", &P::FeetShardsToggle);
    t.method("SetNotFallingDown", &P::SetNotFallingDown);
    t.method("LookThroughDoorHole", &P::LookThroughDoorHole);
    // LookThroughDoorHole passes this same text to callLater, so the two strings have to stay
    // equal.
    t.method("IsLookThroughActive", &P::IsLookThroughActive);
    t.method("SetHeadlessBody", &P::SetHeadlessBody);
    t.method("SetHeadlessBody2", &P::SetHeadlessBody2);
    t.method("LadderUpdate", &P::LadderUpdate);
    t.method("PlayLadderSound", &P::PlayLadderSound);
    t.method("ApplyFallingDamage", &P::ApplyFallingDamage);
    t.method("CheckDistance", &P::CheckDistance);
    t.method("PlayerInWater", &P::PlayerInWater);
    t.method("QuickMoveBack", &P::QuickMoveBack);
    t.method("MovePlayerToANewPoint", &P::MovePlayerToANewPoint);
    t.method("AttackWithKnife", &P::AttackWithKnife);
    t.method("ThrowBrickAnim", &P::ThrowBrickAnim);
    t.method("ThrowBookAnim", &P::ThrowBookAnim);
    t.method("ShootGun", &P::ShootGun);
    t.method("SpawnBlood", &P::SpawnBlood);
    // Sequences are registered apart from plain methods, under the same names that startSequence
    // is given.
    t.sequence("delaySwitchSets", &P::delaySwitchSets);
    t.sequence("moveBackQuickly", &P::moveBackQuickly);
    t.sequence("fallingIntoDreamState", &P::fallingIntoDreamState);
    describeBody(t);
    describeHolds(t);
    describeWeapons(t);
    describeRockPaperScissors(t);
    describeConditions(t);
    describeItemsInHand(t);
    describeKnockDowns(t);
}
