// Keeps the action title of a door, drawer, lever, lamp or light switch for whoever shows it.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class DynamicObject;
class Lamp;
class LightSwitch;

class UIObjectInfo : public engine::Behaviour {
public:
    /// The action titles by state.
    struct Titles {
        std::string DoorOpen = "Open Door";
        std::string DoorClose = "Close Door";
        std::string DoorLock = "Lock Door";
        std::string DrawerOpen = "Open Drawer";
        std::string DrawerClose = "Close Drawer";
        std::string SwitchOn = "Switch On";
        std::string SwitchOff = "Switch Off";

        static void describe(engine::TypeInfo<Titles>& t);
    };

    /// The object's current action title.
    std::string objectTitle;
    /// Keep the title current from the object's state.
    bool autoObjectTitle = false;
    bool isUppercased = false;
    Titles titles;
    /// Companions found at the first frame.
    engine::Ref<DynamicObject> dynamicObject;
    engine::Ref<Lamp> lamp;
    engine::Ref<LightSwitch> lightSwitch;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<UIObjectInfo>& t);
};
