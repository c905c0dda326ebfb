#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Tarnwell::Widgets {

/// Lets the back key (Escape) click the button of its object, while a finger could. Every such button fires.
class AndroidBackButton final : public engine::Component {
public:
    /// Whether all the canvases around it are on.
    bool CanvasIsActive() const;
    void Action();

private:
    void HandleCreate() override;
    void Update() override;

    engine::Ref<engine::Button> m_ButtonToClick;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    std::vector<engine::Ref<engine::Canvas>> m_Canvases;
};

}  // namespace Tarnwell::Widgets
