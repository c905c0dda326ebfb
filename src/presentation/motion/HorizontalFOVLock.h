#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::Widgets {

/// Makes the camera of its object show the same width on any screen.
class HorizontalFOVLock final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<HorizontalFOVLock>& type);

    float HorizontalSize() const { return m_HorizontalSize; }
    void SetHorizontalSize(float size);
    void Refresh();

private:
    void HandleCreate() override { Refresh(); }

    float m_HorizontalFoV = 45;        ///< Degrees.
    float m_HorizontalSize = 10;       ///< Half the width, for an orthographic camera.
    bool m_UseReferenceRatio = false;  ///< A screen wider than the reference keeps the height instead.
    engine::Vec2 m_ReferenceRatio{1080, 1920};
};

}  // namespace Tarnwell::Widgets
