// The door, drawer, lever, valve or movable: its type table and the key query.
#include "game/world/dynamic_object.hpp"

#include "game/items/inventory.hpp"

bool DynamicObject::CheckHasKey() {
    if (keyType == Type_Key::Script) return hasKey;
    Inventory* inv = inventory.get();
    return inv != nullptr && inv->CheckItemIDInventory(keyID);
}

void DynamicObject::describe(engine::TypeInfo<DynamicObject>& t) {
    t.method("UseObject", &DynamicObject::UseObject);
    t.method("ChangeToUnlockDoor", &DynamicObject::ChangeToUnlockDoor);
    t.field("dynamicType", &DynamicObject::dynamicType);
    t.field("useType", &DynamicObject::useType);
    t.field("interactType", &DynamicObject::interactType);
    t.field("isOpened", &DynamicObject::isOpened);
    t.field("isLocked", &DynamicObject::isLocked);
    t.field("isUp", &DynamicObject::isUp);
    t.field("isHolding", &DynamicObject::isHolding);
    t.field("Hold", &DynamicObject::Hold);
    t.field("isInvoked", &DynamicObject::isInvoked);
    t.field("Angle", &DynamicObject::Angle);
    t.field("rotateValue", &DynamicObject::rotateValue);
    t.field("loadDisabled", &DynamicObject::loadDisabled);
    t.field("reverseMove", &DynamicObject::reverseMove);
    t.field("attachedDoor", &DynamicObject::attachedDoor);
    t.field("isBroken", &DynamicObject::isBroken);
    t.field("keyType", &DynamicObject::keyType);
    t.field("keyID", &DynamicObject::keyID);
    t.field("hasKey", &DynamicObject::hasKey);
    t.field("inventory", &DynamicObject::inventory);
    t.field("FoundLocked", &DynamicObject::FoundLocked);
    t.field("isDoor", &DynamicObject::isDoor);
    t.field("isReallyClosed", &DynamicObject::isReallyClosed);
    t.method("CheckHasKey", &DynamicObject::CheckHasKey);
    t.method("LockAndUnlockObject", &DynamicObject::LockAndUnlockObject);
    t.method("BreakDownDoor", &DynamicObject::BreakDownDoor);
    t.method("JamDoor", &DynamicObject::JamDoor);
    t.method("BrokenDoor", &DynamicObject::BrokenDoor);
    t.method("ForceOpenDoor", &DynamicObject::ForceOpenDoor);
    t.method("UnlockDoor", &DynamicObject::UnlockDoor);
    t.method("ShakeDoor", &DynamicObject::ShakeDoor);
    t.method("UnjamDoor", &DynamicObject::UnjamDoor);
}
