// Levers at run time: the per-frame tracking and the events and sound after an animated lever's clip.
#include "game/world/dynamic_object.hpp"

void DynamicObject::trackLever() {
    if (interactType != Type_Interact::Animation) return;
    // A lever loaded in its up position reports it once, unless its save asked it not to.
    if (isUp && !isInvoked && !isOpened) {
        if (!loadDisabled) startSequence("WaitEventInvoke", WaitEventInvoke());
        isOpened = true;
    }
}

engine::Sequence DynamicObject::WaitEventInvoke() {
    co_await engine::whileTrue([this] { return animationPlaying(); });
    if (isInvoked) {
        DisabledEvent.invoke();
        loadDisabled = false;
        isInvoked = false;
        isUp = false;
    } else {
        InteractEvent.invoke();
        isInvoked = true;
        isUp = true;
    }
}

engine::Sequence DynamicObject::LeverSound() {
    co_await engine::whileTrue([this] { return animationPlaying(); });
    playAt(LeverUpSound);
}
