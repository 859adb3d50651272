/*
 * Fills the type registry with the UI structs and components after the render types, then adds the
 * font loader. Each registration pairs a C++ type with the string by which data refers to it, so
 * the strings have to stay in step with scene files.
 */
#include "engine/ui/ui_types.hpp"

#include "engine/core/asset_types.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/render_types.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

void registerUiTypes() {
    registerRenderTypes();
    // Structs used as field values come before the components; PersistentCall is the element type
    // that eventField exposes for a widget event.
    TypeRegistry::add<PersistentCall>("PersistentCall");
    TypeRegistry::add<ColorBlock>("ColorBlock");
    TypeRegistry::add<Navigation>("Navigation");
    TypeRegistry::add<DropdownOption>("DropdownOption");
    TypeRegistry::add<EventTriggerEntry>("EventTriggerEntry");

    // PersistentCall::component holds one of these names, so renaming a type here breaks the scene
    // calls that name it.
    TypeRegistry::add<Canvas>("Canvas");
    TypeRegistry::add<RectTransform>("RectTransform");
    TypeRegistry::add<CanvasGroup>("CanvasGroup");
    TypeRegistry::add<Graphic>("Graphic");
    TypeRegistry::add<Text>("Text");
    TypeRegistry::add<Image>("Image");
    TypeRegistry::add<RawImage>("RawImage");
    TypeRegistry::add<TextLabel>("TextLabel");
    TypeRegistry::add<Selectable>("Selectable");
    TypeRegistry::add<Button>("Button");
    TypeRegistry::add<Toggle>("Toggle");
    TypeRegistry::add<ToggleGroup>("ToggleGroup");
    TypeRegistry::add<Slider>("Slider");
    TypeRegistry::add<Dropdown>("Dropdown");
    TypeRegistry::add<EventSystem>("EventSystem");
    TypeRegistry::add<EventTrigger>("EventTrigger");

    // Only the function's address is passed; no font is loaded here.
    AssetTypes::add("Font", &Font::load);
}

}  // namespace engine
