#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Fades the rows of a scrolling list where they would show cut: across the edges of its object's rectangle, which
/// masks them, and under a row drawn over them, of the list or held over it. So a row shows whole, or hardly at all.
///
///     RowFade: {m_Rows: ./List, m_Covers: ./Lifted, m_FadeShare: 0.25}
///
/// Each row needs a `CanvasGroup`; its extent is that of its first graphic, its background.
class RowFade final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RowFade>& type);

private:
    void LateUpdate() override;

    engine::Ref<engine::SceneObject> m_Rows;    ///< Whose children are the rows.
    engine::Ref<engine::SceneObject> m_Covers;  ///< Whose children lie over the rows; may be empty.
    float m_FadeShare = 0.25f;                  ///< Of a row's height hidden, at which it is gone.
};

}  // namespace sablewing::QXJ
