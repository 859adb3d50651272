/*
 * Finds the Button on its own object at creation and can switch the reel to its locked look, while
 * describe() publishes the fields by name.
 */
#include "game/presentation/reel_button.hpp"

#include "engine/core/field_codecs.hpp"

void ReelButton::onCreate() { button = gameObject().getComponent<engine::Button>(); }

void ReelButton::SetupLocked(std::shared_ptr<engine::Sprite> lockImg) {
    if (engine::GameObject* overlay = lockImage.get()) overlay->setActive(true);
    // A null lockImg would clear the picture; without a mainImage the reel is still marked locked.
    if (engine::Image* image = mainImage.get()) image->sprite = std::move(lockImg);
    isLocked = true;
}

void ReelButton::describe(engine::TypeInfo<ReelButton>& t) {
    t.field("mainImage", &ReelButton::mainImage);
    t.field("lockImage", &ReelButton::lockImage);
    t.field("button", &ReelButton::button);
    t.field("videoName", &ReelButton::videoName);
    t.field("videoSubtitleIndex", &ReelButton::videoSubtitleIndex);
    t.field("isLocked", &ReelButton::isLocked);
    t.field("bundleName", &ReelButton::bundleName);
    t.field("description", &ReelButton::description);
}
