// Operations of the player's classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"

void PlayerVoiceBox::PlayUhh() { engine::log::info("not built yet: PlayerVoiceBox::PlayUhh"); }

void PlayerVoiceBox::PlayScreaming() { engine::log::info("not built yet: PlayerVoiceBox::PlayScreaming"); }

void HealthManager::ApplyDamage(float, bool) { engine::log::info("not built yet: HealthManager::ApplyDamage"); }

void Footsteps::PlayLadderSound() { engine::log::info("not built yet: Footsteps::PlayLadderSound"); }

void Footsteps::JumpLand() { engine::log::info("not built yet: Footsteps::JumpLand"); }

void HealthManager::ApplyBleedDamage(float) { engine::log::info("not built yet: HealthManager::ApplyBleedDamage"); }

void PlayerController::BuffHealth() { engine::log::info("not built yet: PlayerController::BuffHealth"); }

void PlayerController::AttackWithKnife() { engine::log::info("not built yet: PlayerController::AttackWithKnife"); }

void PlayerController::ThrowBrickAnim() { engine::log::info("not built yet: PlayerController::ThrowBrickAnim"); }

void PlayerController::ThrowBookAnim() { engine::log::info("not built yet: PlayerController::ThrowBookAnim"); }

void PlayerController::ShootGun() { engine::log::info("not built yet: PlayerController::ShootGun"); }

void PlayerController::SpawnBlood() { engine::log::info("not built yet: PlayerController::SpawnBlood"); }

void CameraMotionController::SittingInChair() { engine::log::info("not built yet: CameraMotionController::SittingInChair"); }

void CameraMotionController::EscapeKidnap() { engine::log::info("not built yet: CameraMotionController::EscapeKidnap"); }

void CameraMotionController::PlayDropDownAnim() { engine::log::info("not built yet: CameraMotionController::PlayDropDownAnim"); }
