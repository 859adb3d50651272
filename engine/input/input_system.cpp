#include "engine/input/input_system.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/log.hpp"

namespace engine {

InputSystem::InputSystem(World& /*world*/)
    : keys_(static_cast<std::size_t>(static_cast<int>(allKeyCodes().back()) + 1)) {}

void InputSystem::startFrame(Press& p) {
    p.down = false;
    p.up = false;
    p.releaseDue = p.releaseNext;
    p.releaseNext = false;
}

void InputSystem::release(Press& p) {
    p.releaseNext = false;
    p.releaseDue = false;
    if (p.held) {
        p.held = false;
        p.up = true;
    }
}

// A key can go down and up within one latch (both are reported). The release of last frame's tap
// comes after this latch's changes, so a key held down by a script meanwhile stays down, and a
// second tap in a row reads as a second press.
void InputSystem::apply(Press& p, Change change) {
    switch (change) {
    case Change::Down:
        p.releaseDue = false;
        p.releaseNext = false;
        if (!p.held) {
            p.held = true;
            p.down = true;
        }
        break;
    case Change::Up:
        release(p);
        break;
    case Change::Tap:
        if (p.held && p.releaseDue) {
            p.up = true;
            p.down = true;
            p.releaseDue = false;
            p.releaseNext = true;
        } else if (!p.held) {
            p.held = true;
            p.down = true;
            p.releaseNext = true;
        }
        break;
    }
}

void InputSystem::finishFrame(Press& p) {
    if (p.releaseDue) release(p);
}

void InputSystem::touchKey(std::size_t index) {
    Press& p = keys_[index];
    if (p.touched) return;
    p.touched = true;
    touchedKeys_.push_back(index);
}

void InputSystem::beginFrame() {
    // Only keys with a flag to clear or a release due take part: a latch costs what changed.
    for (std::size_t k : touchedKeys_) startFrame(keys_[k]);
    for (Press& p : buttons_) startFrame(p);

    std::vector<Command> commands;
    commands.swap(latching_);
    commands.swap(queue_);
    for (const Command& c : commands) {
        switch (c.kind) {
        case CommandKind::Key: {
            const auto k = static_cast<std::size_t>(c.index);
            const bool wasHeld = keys_[k].held;
            apply(keys_[k], c.change);
            if (keys_[k].held != wasHeld) heldKeys_ = wasHeld ? heldKeys_ - 1 : heldKeys_ + 1;
            touchKey(k);
            break;
        }
        case CommandKind::Button:
            apply(buttons_[static_cast<std::size_t>(c.index)], c.change);
            break;
        case CommandKind::Axis:
            axes_.insert_or_assign(c.name, c.value);
            break;
        case CommandKind::MousePosition:
            mousePosition_ = c.position;
            break;
        case CommandKind::ReleaseAll:
            for (std::size_t k = 0; k < keys_.size() && heldKeys_ > 0; ++k) {
                if (!keys_[k].held) continue;
                release(keys_[k]);
                --heldKeys_;
                touchKey(k);
            }
            for (Press& p : buttons_) release(p);
            for (auto& entry : axes_) entry.second = 0.0f;
            break;
        }
    }

    commands.clear();
    latching_.swap(commands);

    for (std::size_t k : touchedKeys_) {
        Press& p = keys_[k];
        if (p.releaseDue && p.held) --heldKeys_;
        finishFrame(p);
    }
    for (Press& p : buttons_) finishFrame(p);
    // the next latch looks at those with a flag left to clear or a release to make
    std::erase_if(touchedKeys_, [this](std::size_t k) {
        Press& p = keys_[k];
        p.touched = p.pending();
        return !p.touched;
    });

    // The rig was hidden for this whole latch: whatever happened on it is not reported.
    if (!canvasEnabled_) {
        for (Press& p : buttons_) p.down = p.up = false;
    }
}

const InputSystem::Press* InputSystem::key(KeyCode code) const {
    const int value = static_cast<int>(code);
    if (value <= 0 || value >= static_cast<int>(keys_.size())) return nullptr;
    return &keys_[static_cast<std::size_t>(value)];
}

bool InputSystem::keyHeld(KeyCode code) const {
    const Press* p = key(code);
    return p && p->held;
}

bool InputSystem::keyWentDown(KeyCode code) const {
    const Press* p = key(code);
    return p && p->down;
}

bool InputSystem::keyWentUp(KeyCode code) const {
    const Press* p = key(code);
    return p && p->up;
}

bool InputSystem::anyKeyHeld() const { return heldKeys_ > 0; }

bool InputSystem::anyKeyWentDown() const {
    // a key that went down in this latch is on the list until the next one
    return std::any_of(touchedKeys_.begin(), touchedKeys_.end(), [this](std::size_t k) { return keys_[k].down; });
}

std::optional<float> InputSystem::fedAxis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> InputSystem::buttonIndex(std::string_view name) {
    // asked several times a frame: length and first letter rule out most names before a compare
    const auto& names = TouchControls::kButtonNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].size() == name.size() && !name.empty() && names[i].front() == name.front() && names[i] == name)
            return i;
    }
    return std::nullopt;
}

const InputSystem::Press* InputSystem::button(std::string_view name) const {
    if (!canvasEnabled_) return nullptr;
    auto index = buttonIndex(name);
    return index ? &buttons_[*index] : nullptr;
}

bool InputSystem::buttonHeld(std::string_view name) const {
    const Press* p = button(name);
    return p && p->held;
}

bool InputSystem::buttonWentDown(std::string_view name) const {
    const Press* p = button(name);
    return p && p->down;
}

bool InputSystem::buttonWentUp(std::string_view name) const {
    const Press* p = button(name);
    return p && p->up;
}

float InputSystem::touchAxis(std::string_view name) const {
    if (!canvasEnabled_) return 0.0f;
    const auto& names = TouchControls::kAxisNames;
    if (std::find(names.begin(), names.end(), name) == names.end()) return 0.0f;
    return fedAxis(name).value_or(0.0f);
}

void InputSystem::setCanvasEnabled(bool enabled) {
    // Changes latched while it was off must not surface as fresh presses once it is back.
    if (enabled && !canvasEnabled_) {
        for (Press& p : buttons_) p.down = p.up = false;
    }
    canvasEnabled_ = enabled;
}

bool InputSystem::queueKey(KeyCode code, Change change) {
    if (code == KeyCode::None || !isKeyCode(code)) {
        log::warning("Input feed: " + std::to_string(static_cast<int>(code)) + " is not a key code; ignored.");
        return false;
    }
    Command c;
    c.kind = CommandKind::Key;
    c.change = change;
    c.index = static_cast<int>(code);
    queue_.push_back(std::move(c));
    return true;
}

bool InputSystem::queueButton(std::string_view name, Change change) {
    auto index = buttonIndex(name);
    if (!index) {
        log::warning("Input feed: \"" + std::string(name) + "\" is not a touch-control button; ignored.");
        return false;
    }
    Command c;
    c.kind = CommandKind::Button;
    c.change = change;
    c.index = static_cast<int>(*index);
    queue_.push_back(std::move(c));
    return true;
}

void InputSystem::queueAxis(std::string name, float value) {
    Command c;
    c.kind = CommandKind::Axis;
    c.name = std::move(name);
    c.value = value;
    queue_.push_back(std::move(c));
}

void InputSystem::queueMousePosition(Vector2 position) {
    Command c;
    c.kind = CommandKind::MousePosition;
    c.position = position;
    queue_.push_back(std::move(c));
}

void InputSystem::queueReleaseAll() {
    Command c;
    c.kind = CommandKind::ReleaseAll;
    queue_.push_back(std::move(c));
}

}  // namespace engine
