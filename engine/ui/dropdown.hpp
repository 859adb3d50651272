// A choice among listed options; the caption shows the chosen one, and a change notifies once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;

    static void describe(TypeInfo<DropdownOption>& t);
};

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Called with the new index, only when the index changes.
    UiEvent<int> onValueChanged{this, "onValueChanged"};
    std::vector<DropdownOption> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;

    int value() const { return value_; }
    /// Clamped to the options; setting the current index, or any index with no options, does
    /// nothing and notifies nobody. The caption follows.
    void setValue(int index);
    void setValueWithoutNotify(int index);

    void addOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<DropdownOption>& list);
    void addOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    /// Drops every option; the index goes to 0 without notifying.
    void clearOptions();
    /// The caption shows the chosen option's text and image.
    void refreshShownValue();

    /// The list of options is open (a click opens it, another closes it).
    bool isExpanded() const { return expanded_; }
    void show();
    void hide();

    void onPointerClick(const PointerEventData& eventData) override;
    void onSubmit(const BaseEventData& eventData) override;
    /// Values written by name are re-clamped without notifying.
    void onFieldsChanged() override;
    void onDisable() override;

    static void describe(TypeInfo<Dropdown>& t);

private:
    void set(int index, bool sendCallback);

    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
