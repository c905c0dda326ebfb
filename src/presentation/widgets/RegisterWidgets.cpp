/*
 * Adds the component types of the widgets, buttons, motion helpers and palettes to the engine's
 * registry in one call. They come from the Widgets and ColorPalette namespaces and from an older
 * UI namespace that repeats some of the class names. Most are added by type alone, while a few are
 * given a name as a string, and a changed string changes the name under which the type is
 * registered.
 */
#include "presentation/widgets/RegisterWidgets.h"

#include "engine/content/Registry.h"
#include "presentation/buttons/AndroidBackButton.h"
#include "presentation/buttons/ButtonAnimation.h"
#include "presentation/buttons/PerspectiveButton.h"
#include "presentation/motion/FollowTransform.h"
#include "presentation/motion/HorizontalFOVLock.h"
#include "presentation/motion/Movers.h"
#include "presentation/motion/WindZone2D.h"
#include "presentation/palette/ColorPaletteLinker.h"
#include "presentation/palette/ColorPaletteManager.h"
#include "presentation/widgets/AnimatorGroup.h"
#include "presentation/widgets/AutoLayoutRebuilder.h"
#include "presentation/widgets/CanvasBannerMessage.h"
#include "presentation/widgets/CountingText.h"
#include "presentation/widgets/FlashEffect.h"
#include "presentation/widgets/FloatingTextSpawner.h"
#include "presentation/widgets/FollowingHandUI.h"
#include "presentation/widgets/MaterialSwitcher.h"
#include "presentation/widgets/ScreenshotRegion.h"
#include "presentation/widgets/Shaker.h"
#include "presentation/widgets/ShinyEffect.h"
#include "presentation/widgets/SpriteBurstSpawner.h"
#include "presentation/widgets/VersionText.h"

namespace Tarnwell {

void RegisterWidgets(engine::Registry& registry) {
    registry.Add<Widgets::CountingText>();
    registry.Add<Widgets::SliderText>();
    registry.Add<Widgets::VersionText>();
    // The spawner's template object carries this component, so it has an entry of its own beside
    // the spawner's.
    registry.Add<Widgets::FloatingText>();
    registry.Add<Widgets::FloatingTextSpawner>();
    registry.Add<Widgets::FlashEffect>();
    registry.Add<Widgets::CanvasBannerMessage>();
    registry.Add<Widgets::Shaker>();
    registry.Add<Widgets::ShinyEffect>();
    registry.Add<Widgets::ShinyStar>();
    registry.Add<Widgets::SpriteBurstSpawner>();
    registry.Add<Widgets::FollowingHandUI>();
    // RendererLinker has no entry here: MaterialSwitcher adds it from code to the objects of its
    // renderers, and it has no authored fields.
    registry.Add<Widgets::MaterialSwitcher>();
    registry.Add<Widgets::AutoLayoutRebuilder>();
    registry.Add<Widgets::ScreenshotRegion>();
    registry.Add<Widgets::ButtonEventTrigger>();
    registry.Add<Widgets::PerspectiveButton>();
    registry.Add<Widgets::AndroidBackButton>();
    registry.Add<Widgets::FollowTransform>();
    registry.Add<Widgets::SmoothFollow>();
    registry.Add<Widgets::HorizontalFOVLock>();
    registry.Add<Widgets::WindZone2D>();
    // These two have their names spelled out, with a prefix, instead of leaving the name to the
    // type.
    registry.Add<Widgets::MoveForward>("Widgets.MoveForward");
    registry.Add<Widgets::MoveLateral>("Widgets.MoveLateral");

    registry.Add<ColorPalette::ColorPaletteData>();
    registry.Add<ColorPalette::ColorPaletteManager>();
    registry.Add<ColorPalette::ColorPaletteLinker>();

    namespace older = Brackenmill::UI;
    // The alias above does not touch this one: without a qualifier the name is looked up from
    // Tarnwell outwards, not in Widgets.
    registry.Add<AnimatorGroup>();
    registry.Add<older::ButtonAnimation::ButtonAnimation>();
    // This class and the three after it have namesakes among the Widgets entries above. The prefix
    // in the string keeps the two sets apart, so both can be registered side by side.
    registry.Add<older::WidgetsButton::ButtonEventTrigger>("Brackenmill.ButtonEventTrigger");
    registry.Add<older::WidgetsButton::PerspectiveButton>("Brackenmill.PerspectiveButton");
    registry.Add<older::WidgetsButton::AutoLayoutRebuilder>("Brackenmill.AutoLayoutRebuilder");
    registry.Add<older::WidgetsText::VersionText>("Brackenmill.VersionText");
}

}  // namespace Tarnwell
