#pragma once

#include "engine/ui/layout/Layout.h"

namespace Tarnwell::Widgets {

/// Lays its object out in every `Update`, ahead of the frame's own layout.
class AutoLayoutRebuilder : public engine::Component {
public:
    static void Describe(engine::TypeInfo<AutoLayoutRebuilder>& type) {
        type.Operation("RebuildLayout", &AutoLayoutRebuilder::RebuildLayout);
    }

    /// Once more, at the end of this frame.
    void RebuildLayout() { StartRoutine(Rebuild()); }

private:
    void Update() override { engine::RebuildLayout(Object()); }

    engine::Routine Rebuild() {
        co_await engine::EndOfFrame();
        engine::RebuildLayout(Object());
    }
};

}  // namespace Tarnwell::Widgets

namespace Brackenmill::UI::WidgetsButton {

class AutoLayoutRebuilder final : public Tarnwell::Widgets::AutoLayoutRebuilder {};

}  // namespace Brackenmill::UI::WidgetsButton
