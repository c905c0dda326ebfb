/*
 * Makes the interface known to a registry: its component types, its two systems and, once the
 * start callbacks run, the function that draws the canvases.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/content/Registry.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/draw/DrawCanvases.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/InlineSprites.h"

namespace engine {

void RegisterUi(Registry& registry) {
    registry.Add<RectTransform>();
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<Mask>();

    // A base and the types derived from it are added one by one: Label is a Graphic and still has
    // a line of its own.
    registry.Add<Graphic>();
    registry.Add<Image>();
    registry.Add<RawImage>();
    registry.Add<Label>();
    registry.Add<Shadow>();
    registry.Add<InlineSprites>();

    registry.Add<HorizontalLayout>();
    registry.Add<VerticalLayout>();
    registry.Add<GridLayout>();
    registry.Add<IgnoreLayout>();

    registry.Add<EventTrigger>();
    registry.Add<Button>();
    registry.Add<Toggle>();
    registry.Add<ToggleGroup>();
    registry.Add<Slider>();
    registry.Add<TextField>();
    registry.Add<Dropdown>();
    registry.Add<ScrollView>();

    // Pointer events and layout run in separate phases, so what an event handler marks stale is
    // left for `LayOut` to take up.
    registry.AddSystem(Phase::Input, &EventSystem::ProcessInput);
    registry.AddSystem(Phase::Layout, &Canvases::LayOut);
    // Drawing is no system of a phase: the overlay gets it as a source, and not before the start.
    registry.OnStart([] { AddOverlaySource(DrawCanvases); });
}

}  // namespace engine
