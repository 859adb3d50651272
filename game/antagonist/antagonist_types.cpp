/*
 * Enters the antagonist's mind, controller, face, voice, detection and map-point classes in the
 * engine's type registry with one call. Each entry ties a class to a string, and here each string
 * equals the class name. The headers above are needed because the registry's add is instantiated
 * with each class.
 */
#include "game/antagonist/antagonist_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/darozur_sounds.hpp"
#include "game/antagonist/mind/eye_blink_controller.hpp"
#include "game/antagonist/mind/lip_sync_voice.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/debug_point.hpp"
#include "game/antagonist/mind/hide_behind.hpp"
#include "game/antagonist/mind/key_points_in_room.hpp"
#include "game/antagonist/mind/patrol_point.hpp"
#include "game/antagonist/mind/room_point.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"

// The strings are the lasting names and the C++ identifiers are not: a class may be renamed in
// code while its string stays, but data written under an old string no longer matches once the
// string changes. A new component needs both its header above and a line here before it can be
// found by name.
void registerAntagonistTypes() {
    engine::TypeRegistry::add<NPCDetectionTag>("NPCDetectionTag");
    engine::TypeRegistry::add<DarozurAI>("DarozurAI");
    engine::TypeRegistry::add<DarozurMoodController>("DarozurMoodController");
    engine::TypeRegistry::add<NPCTagManager>("NPCTagManager");
    engine::TypeRegistry::add<DarozurController>("DarozurController");
    engine::TypeRegistry::add<LipSyncVoice>("LipSyncVoice");
    engine::TypeRegistry::add<DarozurFacialControl>("DarozurFacialControl");
    engine::TypeRegistry::add<NareiChooser>("NareiChooser");
    engine::TypeRegistry::add<MultiNPCDirector>("MultiNPCDirector");
    engine::TypeRegistry::add<CustomTag>("CustomTag");
    engine::TypeRegistry::add<Waypoint>("Waypoint");
    engine::TypeRegistry::add<WaypointGroup>("WaypointGroup");
    engine::TypeRegistry::add<StalkPoint>("StalkPoint");
    engine::TypeRegistry::add<StalkPointGroup>("StalkPointGroup");
    engine::TypeRegistry::add<PatrolPoint>("PatrolPoint");
    engine::TypeRegistry::add<KeyPointsInRoom>("KeyPointsInRoom");
    engine::TypeRegistry::add<RoomPoint>("RoomPoint");
    engine::TypeRegistry::add<DebugPoint>("DebugPoint");
    engine::TypeRegistry::add<HideBehind>("HideBehind");
    engine::TypeRegistry::add<DarozurSounds>("DarozurSounds");
    engine::TypeRegistry::add<EyeBlinkController>("EyeBlinkController");
}
