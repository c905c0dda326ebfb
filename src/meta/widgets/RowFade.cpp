#include "meta/widgets/RowFade.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace sablewing::QXJ {
namespace {

/// Heights only: the rows of a list share their width.
struct Span {
    float low;
    float high;
};

std::optional<Span> SpanOf(const engine::SceneObject& row) {
    const auto graphic = row.GetComponentInChildren<engine::Graphic>();
    if (!graphic) return std::nullopt;
    const engine::Rect rect = graphic->GetComponent<engine::RectTransform>()->WorldRect();
    if (rect.size.y <= 0) return std::nullopt;
    return Span{rect.min.y, rect.Max().y};
}

float Covered(const Span& row, const Span& cover) {
    return std::max(0.0f, std::min(row.high, cover.high) - std::max(row.low, cover.low));
}

}  // namespace

void RowFade::Describe(engine::TypeInfo<RowFade>& type) {
    type.Field("m_Rows", &RowFade::m_Rows);
    type.Field("m_Covers", &RowFade::m_Covers);
    type.Field("m_FadeShare", &RowFade::m_FadeShare);
}

void RowFade::LateUpdate() {
    const engine::Rect frame = GetComponent<engine::RectTransform>()->WorldRect();
    std::vector<Span> covers;
    if (m_Covers) {
        for (const engine::SceneObject* cover : m_Covers->Children()) {
            if (!cover->ActiveInHierarchy()) continue;
            if (const auto span = SpanOf(*cover)) covers.push_back(*span);
        }
    }
    for (const engine::SceneObject* row : m_Rows->Children()) {
        const auto group = row->GetComponent<engine::CanvasGroup>();
        const auto span = SpanOf(*row);
        if (!group || !span) continue;
        const float height = span->high - span->low;
        float hidden = std::max(frame.min.y - span->low, 0.0f) + std::max(span->high - frame.Max().y, 0.0f);
        for (const Span& cover : covers) hidden = std::max(hidden, Covered(*span, cover));
        group->SetAlpha(1 - hidden / (height * m_FadeShare));
    }
}

}  // namespace sablewing::QXJ
