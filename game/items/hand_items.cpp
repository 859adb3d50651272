/*
 * Gives the hand items clip control that tolerates a missing player, lookups from the rig's root,
 * one shared rule for the light key, and checked reading of saved numbers. Loading goes through
 * readRecord first, and the numbers are then read from the object it returns. An empty result
 * tells the caller to keep the value it has, so one bad entry need not spoil the others.
 */
#include "game/items/hand_items.hpp"

#include <cmath>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/script_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"

namespace hand_items {

bool clipsPlaying(const engine::Animation* animation) {
    return animation != nullptr && animation->isActiveAndEnabled() && animation->isPlaying();
}

void playClip(engine::Animation* animation, const std::string& name) {
    if (animation != nullptr) animation->play(name);
}

void setClipSpeed(engine::Animation* animation, const std::string& name, float speed) {
    if (animation == nullptr) return;
    if (engine::AnimationState* state = animation->state(name)) state->speed = speed;
}

ScriptManager* rigRegistry(const engine::Component& item) {
    return item.transform().root().gameObject().getComponentInChildren<ScriptManager>(true);
}

ItemSwitcher* rigSwitcher(const engine::Component& item) {
    return item.transform().root().gameObject().getComponentInChildren<ItemSwitcher>(true);
}

bool takeLightKey(bool allowed, Inventory* inventory, ItemSwitcher* switcher, int recordID, int switcherID,
                  engine::KeyCode key, const engine::Animation* clips, bool& isPressed) {
    const bool current = allowed && inventory != nullptr && switcher != nullptr && inventory->CheckItemIDInventory(recordID) &&
                         switcherID == switcher->currentLightObject;
    // If the key went down on two frames running, the first press would be taken and set
    // isPressed, and the second refused and clear it.
    const bool taken = current && engine::Input::getKeyDown(key) && !clipsPlaying(clips) && !isPressed;
    isPressed = taken;
    return taken;
}

SaveHelper* saveHelper(const engine::Component& item) { return item.getComponent<SaveHelper>(); }

std::optional<engine::Json> readRecord(std::string_view text, std::string_view item) {
    engine::Json record = engine::Json::parse(text, nullptr, false);
    // Parsing is asked not to throw, so broken text comes back as a discarded value. Valid JSON
    // such as 5 or [1] is refused too, because the keys are looked up in an object.
    if (record.is_discarded() || !record.is_object()) {
        engine::log::warning(std::string(item) + ": the saved record is not a JSON object; the values are left as they are");
        return std::nullopt;
    }
    return record;
}

std::optional<float> readNumber(const engine::Json& record, std::string_view key, std::string_view item) {
    const auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        engine::log::warning(std::string(item) + ": the saved \"" + std::string(key) + "\" is not a number; it is left as it is");
        return std::nullopt;
    }
    return it->get<float>();
}

std::optional<float> readNumberIn(const engine::Json& record, std::string_view key, std::string_view item, float low,
                                  float high) {
    const auto it = record.find(key);
    if (it != record.end() && it->is_number()) {
        const double value = it->get<double>();
        // The range test is negated so that a NaN, which fails both comparisons, is refused too.
        // With 0 to 100, 100 passes and 100.5 is logged and left out.
        if (!(value >= low && value <= high)) {
            std::ostringstream line;
            line << item << ": the saved \"" << key << "\" " << value << " is outside " << low << " to " << high
                 << "; it is left as it is";
            engine::log::warning(line.str());
            return std::nullopt;
        }
    }
    // An absent key or a value that is no number also ends up here, so readNumber alone decides
    // about those and logs them once.
    return readNumber(record, key, item);
}

}  // namespace hand_items
