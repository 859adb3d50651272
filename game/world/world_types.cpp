/*
 * Registers the world's component classes with the engine's type registry, pairing each class with
 * a string spelled like it. The one function runs straight through without conditions, so every
 * type is added whichever level is played. The includes provide the class definitions that the
 * template arguments name, and one header may supply several of them. Fields and methods are not
 * listed here: a component such as WallLamp names them in its own static describe, so a new field
 * leaves this list alone while a new class needs a line.
 */
#include "game/world/world_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/cctv_camera_system.hpp"
#include "game/world/door.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/door_bell.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/dynamic_object_plank.hpp"
#include "game/world/door_event_passer.hpp"
#include "game/world/dynamic_key.hpp"
#include "game/world/electric_puzzle.hpp"
#include "game/world/lever_angle.hpp"
#include "game/world/look_through_door_hole.hpp"
#include "game/world/side_cabinet.hpp"
#include "game/world/electricity.hpp"
#include "game/world/ctv_monitor.hpp"
#include "game/world/electric_puzzle_switch.hpp"
#include "game/world/keypad_button.hpp"
#include "game/world/letters_puzzle_board.hpp"
#include "game/world/letters_puzzle_manager.hpp"
#include "game/world/light_flicker.hpp"
#include "game/world/normal_lights.hpp"
#include "game/world/wall_lamp.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/elevator_control.hpp"
#include "game/world/key_name_tag.hpp"
#include "game/world/keypad.hpp"
#include "game/world/lamp.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/room_mesh_link.hpp"
#include "game/world/room_set.hpp"
#include "game/world/scene_object_searcher.hpp"
#include "game/world/senpai_body.hpp"
#include "game/world/apply_force.hpp"
#include "game/world/apply_force_head.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/letters_puzzle_manager.hpp"
#include "game/world/stair_trap.hpp"
#include "game/world/dynamic_object_controller.hpp"
#include "game/world/floor_traps.hpp"
#include "game/world/scare_props.hpp"
#include "game/world/scene_triggers.hpp"
#include "game/world/water_trigger.hpp"

// A new component needs its definition included above and an add call here. The string is a plain
// literal that the compiler does not compare with the class, so a mistyped name still builds, and
// renaming a class in C++ does not rename its entry.
void registerWorldTypes() {
    engine::TypeRegistry::add<CCTVCameraSystem>("CCTVCameraSystem");
    engine::TypeRegistry::add<AIRoom>("AIRoom");
    // Its room field refers to an AIRoom. This function resolves no such reference; it only makes
    // the types known by name.
    engine::TypeRegistry::add<SceneObjectSearcher>("SceneObjectSearcher");
    engine::TypeRegistry::add<RoomMeshLink>("RoomMeshLink");
    engine::TypeRegistry::add<RoomSet>("RoomSet");
    engine::TypeRegistry::add<AIRoomManager>("AIRoomManager");
    engine::TypeRegistry::add<AIInteractibleObject>("AIInteractibleObject");
    engine::TypeRegistry::add<DynamicObject>("DynamicObject");
    engine::TypeRegistry::add<Door>("Door");
    engine::TypeRegistry::add<Keypad>("Keypad");
    engine::TypeRegistry::add<Lamp>("Lamp");
    engine::TypeRegistry::add<LightSwitch>("LightSwitch");
    // Its stairDrop field is a reference to a Transform and has nothing to do with the StairDrop
    // class registered further down.
    engine::TypeRegistry::add<StairTrap>("StairTrap");
    engine::TypeRegistry::add<Electricity>("Electricity");
    engine::TypeRegistry::add<DynamicNode>("DynamicNode");
    engine::TypeRegistry::add<DoorAndKeyManager>("DoorAndKeyManager");
    engine::TypeRegistry::add<KeyNameTag>("KeyNameTag");
    engine::TypeRegistry::add<DoorBell>("DoorBell");
    engine::TypeRegistry::add<Elevator>("Elevator");
    engine::TypeRegistry::add<ElevatorControl>("ElevatorControl");
    engine::TypeRegistry::add<ElevatorBtn>("ElevatorBtn");
    engine::TypeRegistry::add<ElevatorCallPanel>("ElevatorCallPanel");
    engine::TypeRegistry::add<ElevatorLedPanel>("ElevatorLedPanel");
    engine::TypeRegistry::add<ElevatorCloseTrigger>("ElevatorCloseTrigger");
    engine::TypeRegistry::add<ApartmentElevatorController>("ApartmentElevatorController");
    engine::TypeRegistry::add<SenpaiBody>("SenpaiBody");
    engine::TypeRegistry::add<DeadBody>("DeadBody");
    engine::TypeRegistry::add<ApplyForce>("ApplyForce");
    engine::TypeRegistry::add<ApplyForceHead>("ApplyForceHead");
    engine::TypeRegistry::add<LettersPuzzleManager>("LettersPuzzleManager");
    engine::TypeRegistry::add<DynamicObjectPlank>("DynamicObjectPlank");
    engine::TypeRegistry::add<DoorEventPasser>("DoorEventPasser");
    engine::TypeRegistry::add<DynamicKey>("DynamicKey");
    engine::TypeRegistry::add<DynamicObjectController>("DynamicObjectController");
    engine::TypeRegistry::add<GlassTrap>("GlassTrap");
    // This class is defined in string_trap.hpp, which the list above does not name, so it has to
    // arrive through another header. Dropping an include that looks unrelated can therefore break
    // this line.
    engine::TypeRegistry::add<StringTrap>("StringTrap");
    engine::TypeRegistry::add<StairDrop>("StairDrop");
    // WaterFoamClass, the record held in this component's WaterFoams list, has a describe of its
    // own but no entry here, as it is not a Behaviour and cannot be attached to an object.
    engine::TypeRegistry::add<WaterTrigger>("WaterTrigger");
    engine::TypeRegistry::add<HeadlessBody>("HeadlessBody");
    engine::TypeRegistry::add<BreakSelf>("BreakSelf");
    engine::TypeRegistry::add<ObjectRotator>("ObjectRotator");
    // This trigger and the next three come from scene_triggers.hpp. The modes enum of TriggerEvent
    // is made known there by NAREI_ENUM, not by an add call.
    engine::TypeRegistry::add<TriggerAnimation>("TriggerAnimation");
    engine::TypeRegistry::add<TriggerAnimSound>("TriggerAnimSound");
    engine::TypeRegistry::add<TriggerSound>("TriggerSound");
    engine::TypeRegistry::add<TriggerEvent>("TriggerEvent");
    engine::TypeRegistry::add<LookThroughDoorHole>("LookThroughDoorHole");
    // The cabinet it forwards to is a DynamicObject, which has its own entry above.
    engine::TypeRegistry::add<SideCabinet>("SideCabinet");
    engine::TypeRegistry::add<LeverAngle>("LeverAngle");
    engine::TypeRegistry::add<ElectricPuzzle>("ElectricPuzzle");
    engine::TypeRegistry::add<CTVMonitor>("CTVMonitor");
    engine::TypeRegistry::add<ElectricPuzzleSwitch>("ElectricPuzzleSwitch");
    engine::TypeRegistry::add<KeypadButton>("KeypadButton");
    engine::TypeRegistry::add<LettersPuzzleBoard>("LettersPuzzleBoard");
    engine::TypeRegistry::add<LettersPuzzleManager>("LettersPuzzleManager");
    engine::TypeRegistry::add<LightFlicker>("LightFlicker");
    engine::TypeRegistry::add<NormalLights>("NormalLights");
    // The string names the component type only; LightState and the lamp's fields get their names
    // in WallLamp::describe.
    engine::TypeRegistry::add<WallLamp>("WallLamp");
}
