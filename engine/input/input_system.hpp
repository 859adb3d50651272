// Per-world input state: queued feed changes, latched once a frame into down/held/up states and axes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

/// Holds one world's keyboard, mouse and touch-rig state. Changes from the feed are queued and take
/// effect in phase 1 of the next frame, so a "went down" state lasts exactly that one frame.
class InputSystem : public WorldSystem {
public:
    /// How a queued change moves a key or button.
    enum class Change { Down, Up, Tap };

    explicit InputSystem(World& world);
    int order() const override { return -100; }
    void beginFrame() override;

    // -- latched keys (mouse buttons are the keys Mouse0..Mouse6) --
    bool keyHeld(KeyCode code) const;
    bool keyWentDown(KeyCode code) const;
    bool keyWentUp(KeyCode code) const;
    bool anyKeyHeld() const;
    bool anyKeyWentDown() const;
    /// Screen pixels; z is always 0.
    Vector2 mousePosition() const { return mousePosition_; }

    // -- latched axes --
    /// The value last fed for the axis; nothing when it was never fed.
    std::optional<float> fedAxis(std::string_view name) const;

    // -- touch rig; reads are masked while the canvas is disabled --
    bool buttonHeld(std::string_view name) const;
    bool buttonWentDown(std::string_view name) const;
    bool buttonWentUp(std::string_view name) const;
    /// Fed value of a touch axis; 0 for other names or while the canvas is disabled.
    float touchAxis(std::string_view name) const;
    bool canvasEnabled() const { return canvasEnabled_; }
    /// Takes effect at once. Presses and releases made while disabled are never reported later.
    void setCanvasEnabled(bool enabled);

    // -- cursor, set by game code and read back at once --
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    CursorLockMode lockState() const { return lockState_; }
    void setLockState(CursorLockMode mode) { lockState_ = mode; }

    // -- queued changes, applied at the next latch in call order --
    /// False (and a warning) for a value that is no key code or None.
    bool queueKey(KeyCode code, Change change);
    /// False (and a warning) for a name that is no button of the touch rig.
    bool queueButton(std::string_view name, Change change);
    void queueAxis(std::string name, float value);
    void queueMousePosition(Vector2 position);
    /// Releases every held key and button and returns every fed axis to 0.
    void queueReleaseAll();

private:
    struct Press {
        bool held = false;
        bool down = false;
        bool up = false;
        bool releaseNext = false;  // tapped in this latch: goes up at the next one
        bool releaseDue = false;   // tapped in the previous latch: goes up in this one
        bool touched = false;      // on the list of keys the next latch looks at
        /// Whether the next latch has anything to clear or release on it.
        bool pending() const { return down || up || releaseNext || releaseDue; }
    };
    enum class CommandKind { Key, Button, Axis, MousePosition, ReleaseAll };
    struct Command {
        CommandKind kind = CommandKind::Key;
        Change change = Change::Down;
        int index = 0;
        std::string name;
        float value = 0.0f;
        Vector2 position;
    };

    static void startFrame(Press& p);
    static void apply(Press& p, Change change);
    static void finishFrame(Press& p);
    static void release(Press& p);
    static std::optional<std::size_t> buttonIndex(std::string_view name);
    const Press* key(KeyCode code) const;
    /// Puts a key on the list the next latch looks at.
    void touchKey(std::size_t index);
    const Press* button(std::string_view name) const;

    std::vector<Press> keys_;  // indexed by key-code value
    std::vector<std::size_t> touchedKeys_;  // the keys whose flags a latch changes; the rest stay as they are
    std::size_t heldKeys_ = 0;
    std::array<Press, TouchControls::kButtonNames.size()> buttons_{};
    std::map<std::string, float, std::less<>> axes_;
    Vector2 mousePosition_;
    std::vector<Command> queue_;
    std::vector<Command> latching_;  // the commands of the latch running, in a reused buffer
    bool canvasEnabled_ = true;
    bool cursorVisible_ = true;
    CursorLockMode lockState_ = CursorLockMode::None;
};

}  // namespace engine
