// A tab of a group: hover and press colours, and a held colour that stays until another tab is clicked.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class TabButton : public engine::Behaviour,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerDownHandler {
public:
    /// The other tabs of the group.
    std::vector<engine::Ref<TabButton>> tabButtons;
    bool holdColor = false;
    engine::Color NormalColor = engine::Color::white();
    engine::Color HoverColor = engine::Color::white();
    engine::Color PressedColor = engine::Color::white();
    engine::Color HoldColor = engine::Color::white();
    engine::Color TextNormalColor = engine::Color::white();
    engine::Color TextHoverColor = engine::Color::white();
    engine::Color TextPressedColor = engine::Color::white();
    engine::Color TextHoldColor = engine::Color::white();
    engine::Ref<engine::Image> btnImg;
    engine::Ref<engine::Text> btnTxt;

    void onCreate() override;
    void onPointerClick(const engine::PointerEventData& eventData) override;
    void onPointerEnter(const engine::PointerEventData& eventData) override;
    void onPointerExit(const engine::PointerEventData& eventData) override;
    void onPointerDown(const engine::PointerEventData& eventData) override;

    /// Back to the normal colours, no longer held.
    void Unhold();

    static void describe(engine::TypeInfo<TabButton>& t);

private:
    void paint(const engine::Color& image, const engine::Color& text);
};
