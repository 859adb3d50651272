// Registers the UI module's component types and asset kinds.
#pragma once

namespace engine {

/// Component types (Canvas, RectTransform, CanvasGroup, Text, Image, RawImage, TextLabel, Button,
/// Toggle, ToggleGroup, Slider, Dropdown, EventSystem, EventTrigger, and the abstract-looking bases
/// Graphic and Selectable), their structs, and the asset kind "Font". Registers the render types
/// first. Safe to call more than once.
void registerUiTypes();

}  // namespace engine
