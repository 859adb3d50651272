// Small helpers the hand items share: their clips, their rig lookups and their saved records.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/json_fwd.hpp"

#include "engine/input/key_code.hpp"

class ScriptManager;
class ItemSwitcher;
class Inventory;
class SaveHelper;

namespace hand_items {

/// A clip of the model's player is running. A model that is hidden plays nothing, so a hand item
/// put away at once never waits on a clip that cannot advance.
bool clipsPlaying(const engine::Animation* animation);
/// Plays the named clip; nothing without a player.
void playClip(engine::Animation* animation, const std::string& name);
/// Sets a clip's playback speed; a clip the player lacks is left alone.
void setClipSpeed(engine::Animation* animation, const std::string& name, float speed);

/// The rig's registry and switcher, found among the children of the component's root object.
ScriptManager* rigRegistry(const engine::Component& item);
ItemSwitcher* rigSwitcher(const engine::Component& item);

/// The "Flashlight" key of a hand light, taken when the light may answer (`allowed`), its record
/// `recordID` is held, it is the switcher's current light, the key goes down, its clips are still
/// and the key was not taken the frame before. `isPressed` is set for the frame after a press taken
/// and cleared in any other frame.
bool takeLightKey(bool allowed, Inventory* inventory, ItemSwitcher* switcher, int recordID, int switcherID,
                  engine::KeyCode key, const engine::Animation* clips, bool& isPressed);

/// The SaveHelper beside the hand item, when it has one.
SaveHelper* saveHelper(const engine::Component& item);
/// The record an "OnLoad" carries; none, with a log line naming the item, when it is not a JSON object.
std::optional<engine::Json> readRecord(std::string_view text, std::string_view item);
/// A finite number stored under the key; none (the value is kept) when absent, and a log line when
/// the key holds something else.
std::optional<float> readNumber(const engine::Json& record, std::string_view key, std::string_view item);
/// Far above any height scale or light intensity a hand item takes: a bound for stored ones.
inline constexpr float kLargestStoredScale = 100.0f;
/// The same, within [low, high]: a number outside is left out with a log line naming the range.
std::optional<float> readNumberIn(const engine::Json& record, std::string_view key, std::string_view item, float low,
                                  float high);

}  // namespace hand_items
