// The immediate-mode debug panel: what components draw on it each frame, kept as state (nothing is shown).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class UiSystem;

/// One call made on the panel: "beginHorizontal", "endHorizontal", "beginVertical", "endVertical",
/// "button" or "label", with the text of a button or label.
struct GuiControl {
    std::string kind;
    std::string text;
};

/// What one component drew in the last frame.
struct GuiPanel {
    Ref<Component> owner;
    /// The owner's object as a hierarchy path "A/B/C".
    std::string ownerPath;
    std::vector<GuiControl> controls;
};

/// Handed to GuiBehaviour::onGui. No one presses the panel's buttons here: they answer false.
class ImmediateGui {
public:
    void beginHorizontal() { open("beginHorizontal"); }
    void endHorizontal() { close("endHorizontal"); }
    void beginVertical() { open("beginVertical"); }
    void endVertical() { close("endVertical"); }
    /// True when the button was pressed this frame.
    bool button(std::string_view text);
    void label(std::string_view text);

private:
    friend class UiSystem;
    explicit ImmediateGui(std::vector<GuiControl>& controls) : controls_(controls) {}
    void open(const char* kind);
    void close(const char* kind);
    /// Groups left open at the end of a draw; closed with a warning.
    int openGroups() const { return depth_; }

    std::vector<GuiControl>& controls_;
    int depth_ = 0;
};

/// A component that draws on the debug panel: onGui runs once a frame, after the frame's other work,
/// while it is active and enabled.
class GuiBehaviour : public Behaviour {
public:
    virtual void onGui(ImmediateGui& gui) = 0;

    void onAttached() override;
    void onDetached() override;
};

}  // namespace engine
