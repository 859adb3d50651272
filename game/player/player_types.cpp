/*
 * Binds each player component class to a string equal to its class name in the engine's type
 * registry. The string is written out separately from the template argument, so renaming a class
 * leaves its registered name unchanged. All the registrations sit in one function, and a name can
 * be resolved through the registry only after that function has run.
 */
#include "game/player/player_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/collide_trigger.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_functions.hpp"
#include "game/player/breath_anim.hpp"
#include "game/player/camera_blood_effect.hpp"
#include "game/player/default_time_scale.hpp"
#include "game/player/heal.hpp"
#include "game/player/heart_beat.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "game/player/stabilize_kickback.hpp"
#include "game/player/stamina_meter.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/player/event_passer.hpp"
#include "game/player/jumpscare.hpp"
#include "game/player/jumpscare_effects.hpp"

// A new player component needs both its header included above and a line here. Changing an
// existing string breaks whatever still refers to the component by the old name, even though the
// code compiles.
void registerPlayerTypes() {
    engine::TypeRegistry::add<HealthManager>("HealthManager");
    engine::TypeRegistry::add<PlayerController>("PlayerController");
    engine::TypeRegistry::add<MouseLook>("MouseLook");
    engine::TypeRegistry::add<PlayerVoiceBox>("PlayerVoiceBox");
    engine::TypeRegistry::add<EventPasser>("EventPasser");
    engine::TypeRegistry::add<Jumpscare>("Jumpscare");
    engine::TypeRegistry::add<JumpscareEffects>("JumpscareEffects");
    engine::TypeRegistry::add<CameraMotionController>("CameraMotionController");
    engine::TypeRegistry::add<Footsteps>("Footsteps");
    engine::TypeRegistry::add<CollideTrigger>("CollideTrigger");
    engine::TypeRegistry::add<PlayerFunctions>("PlayerFunctions");
    engine::TypeRegistry::add<Heal>("Heal");
    engine::TypeRegistry::add<HeartBeat>("HeartBeat");
    engine::TypeRegistry::add<HeartSpeedController>("HeartSpeedController");
    engine::TypeRegistry::add<CameraBloodEffect>("CameraBloodEffect");
    engine::TypeRegistry::add<StaminaMeter>("StaminaMeter");
    engine::TypeRegistry::add<BreathAnim>("BreathAnim");
    engine::TypeRegistry::add<StabilizeKickback>("StabilizeKickback");
    engine::TypeRegistry::add<DefaultTimeScale>("DefaultTimeScale");
}
