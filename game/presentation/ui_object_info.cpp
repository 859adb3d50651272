/*
 * Derives an object's action title from its current state. The first frame looks for one companion
 * component, and each later frame turns that companion's state into one of the texts in titles.
 * With autoObjectTitle off the title stays as it was set, apart from the optional upper-casing.
 */
#include "game/presentation/ui_object_info.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/lamp.hpp"
#include "game/world/light_switch.hpp"

void UIObjectInfo::Titles::describe(engine::TypeInfo<Titles>& t) {
    t.field("DoorOpen", &Titles::DoorOpen);
    t.field("DoorClose", &Titles::DoorClose);
    t.field("DoorLock", &Titles::DoorLock);
    t.field("DrawerOpen", &Titles::DrawerOpen);
    t.field("DrawerClose", &Titles::DrawerClose);
    t.field("SwitchOn", &Titles::SwitchOn);
    t.field("SwitchOff", &Titles::SwitchOff);
}

void UIObjectInfo::describe(engine::TypeInfo<UIObjectInfo>& t) {
    t.field("objectTitle", &UIObjectInfo::objectTitle);
    t.field("autoObjectTitle", &UIObjectInfo::autoObjectTitle);
    t.field("isUppercased", &UIObjectInfo::isUppercased);
    t.field("titles", &UIObjectInfo::titles);
    t.field("dynamicObject", &UIObjectInfo::dynamicObject);
    t.field("lamp", &UIObjectInfo::lamp);
    t.field("lightSwitch", &UIObjectInfo::lightSwitch);
}

void UIObjectInfo::onFirstFrame() {
    // The search happens only if the flag is set by now; switching it on later works with whatever
    // references are already filled.
    if (!autoObjectTitle) return;
    // The first match wins, so an object with both a DynamicObject and a Lamp takes its title from
    // the DynamicObject.
    if (DynamicObject* dynamic = getComponent<DynamicObject>()) {
        dynamicObject = dynamic;
        // The reference is kept despite the error, and onFrame then leaves the title unchanged for
        // as long as the type is not Animation.
        if (dynamic->interactType != Type_Interact::Animation) {
            engine::log::error("Object Info is only available for Animation Interact Type");
        }
    } else if (Lamp* l = getComponent<Lamp>()) {
        lamp = l;
    } else if (LightSwitch* s = getComponent<LightSwitch>()) {
        lightSwitch = s;
    }
}

void UIObjectInfo::onFrame() {
    if (autoObjectTitle) {
        if (DynamicObject* dynamic = dynamicObject.get()) {
            if (dynamic->interactType == Type_Interact::Animation) {
                switch (dynamic->dynamicType) {
                case Type_Dynamic::Door:
                    // The lock is tested first, so it decides the title whether or not the door is
                    // open. Otherwise the title names the next action: an opened door gives "Close
                    // Door" by default.
                    objectTitle = dynamic->isLocked ? titles.DoorLock : dynamic->isOpened ? titles.DoorClose : titles.DoorOpen;
                    break;
                case Type_Dynamic::Drawer:
                    objectTitle = dynamic->isOpened ? titles.DrawerClose : titles.DrawerOpen;
                    break;
                case Type_Dynamic::Lever:
                    // A raised lever counts as on and so offers SwitchOff.
                    objectTitle = dynamic->isUp ? titles.SwitchOff : titles.SwitchOn;
                    break;
                case Type_Dynamic::Valve:
                case Type_Dynamic::MovableInteract:
                    break;  // they have no title of their own: the previous one stays
                }
            }
        } else if (Lamp* l = lamp.get()) {
            objectTitle = l->isOn ? titles.SwitchOff : titles.SwitchOn;
        } else if (LightSwitch* s = lightSwitch.get()) {
            objectTitle = s->isOn ? titles.SwitchOff : titles.SwitchOn;
        }
    }
    if (isUppercased) {
        // Repeated each frame because the code above writes the title afresh in its own case. The
        // unsigned char parameter matters, since std::toupper is undefined for negative values
        // other than EOF.
        std::transform(objectTitle.begin(), objectTitle.end(), objectTitle.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
}
