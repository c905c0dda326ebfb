#pragma once

#include "devtools/cheats/HideEntityCheat.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Tarnwell::Cheats {

/// Shows and hides one thing about its object. One whose component is missing does nothing.
class ICheatHider : public engine::Component {
public:
    virtual void Toggle(bool enable) = 0;

private:
    void Start() override { Toggle(HideEntityCheat::UIShown()); }
};

class CheatHider_SceneObject final : public ICheatHider {
public:
    void Toggle(bool enable) override { Object().SetActive(enable); }
};

/// Hides a component by switching it off.
template <class Target>
class SwitchingHider final : public ICheatHider {
public:
    void Toggle(bool enable) override {
        if (const auto target = GetComponent<Target>()) target->SetEnabled(enable);
    }
};

/// Hides a component by making it transparent, and shows it in the colour that it first had.
template <class Target>
class FadingHider final : public ICheatHider {
public:
    void Toggle(bool enable) override {
        // Not left to Start, which comes too late on an object that is hidden from the first.
        if (!m_Target) {
            m_Target = GetComponent<Target>();
            if (!m_Target) return;
            m_Color = m_Target->GetColor();
        }
        m_Target->SetColor(enable ? m_Color : engine::WHITE.WithAlpha(0));
    }

private:
    engine::Ref<Target> m_Target;
    engine::Color m_Color;
};

using CheatHider_MeshRenderer = SwitchingHider<engine::MeshRenderer>;
using CheatHider_Canvas = SwitchingHider<engine::Canvas>;
using CheatHider_Graphics = FadingHider<engine::Graphic>;
using CheatHider_Shadow = SwitchingHider<engine::Shadow>;
using CheatHider_SpriteRenderer = FadingHider<engine::SpriteRenderer>;
using CheatHider_LineRenderer = SwitchingHider<engine::LineRenderer>;

}  // namespace Tarnwell::Cheats
