/*
 * Recomputes the rows' alpha from how much of their height lies outside the frame or under
 * something drawn later. LateUpdate gathers the rows and then the covers into one list in drawing
 * order, and compares each row with what follows it. Rows that are inactive or lack a CanvasGroup,
 * a graphic or height stay out, so they neither fade nor hide others.
 */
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
    // LateUpdate divides by a row's height, so a flat one must not get through.
    if (rect.size.y <= 0) return std::nullopt;
    return Span{rect.min.y, rect.Max().y};
}

// Spans that lie apart give a negative difference, which counts as 0.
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
    struct Row {
        engine::Ref<engine::CanvasGroup> group;  ///< None for a cover.
        Span span;
    };
    // In drawing order: a row hides those drawn before it.
    std::vector<Row> rows;
    const auto collect = [&rows](const engine::SceneObject& parent, bool areCovers) {
        for (const engine::SceneObject* row : parent.Children()) {
            const auto group = areCovers ? nullptr : row->GetComponent<engine::CanvasGroup>();
            const auto span = row->ActiveInHierarchy() ? SpanOf(*row) : std::nullopt;
            if ((group || areCovers) && span) rows.push_back({group, *span});
        }
    };
    collect(*m_Rows, false);
    if (m_Covers) collect(*m_Covers, true);

    const engine::Rect frame = GetComponent<engine::RectTransform>()->WorldRect();
    // Covers sit at the end and have no group, so the first of them ends the loop.
    for (auto row = rows.begin(); row != rows.end() && row->group; ++row) {
        const Span& span = row->span;
        float hidden = std::max(frame.min.y - span.low, 0.0f) + std::max(span.high - frame.Max().y, 0.0f);
        // The largest overlap counts, not the sum, so two covers on the same strip are not counted
        // twice.
        for (auto above = row + 1; above != rows.end(); ++above) hidden = std::max(hidden, Covered(span, above->span));
        // With a height of 100 and a share of 0.25, 10 hidden gives 1 - 10 / 25 = 0.6; from 25 on
        // the result is 0 or below.
        row->group->SetAlpha(1 - hidden / ((span.high - span.low) * m_FadeShare));
    }
}

}  // namespace sablewing::QXJ
