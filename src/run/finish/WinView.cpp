/*
 * Starts on a win, if the walk past the monuments is over, and then reshapes the camera's
 * projection in every late update. Each frame goes from the camera's own projection through a lift
 * of the viewpoint to a zoom and shift, all eased by the same blend from no change to full effect.
 */
#include "run/finish/WinView.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "run/character/CharacterModel.h"
#include "run/finish/SizeComparer.h"
#include "run/finish/SizeObjectiveAsset.h"
#include "run/flow/Library.h"
#include "run/flow/StateManager.h"

namespace sablewing::QXJ {
namespace {

using engine::Vec3;

// Below this the picture shrinks no further, even if the monument then overruns the room.
constexpr float LEAST_ZOOM = 0.3f;

/// Of the runner, or of the monument that it did not reach.
float HeightToShow(const SizeComparer& row) {
    // In a row of five, index 2 gives monument 3, while index 4 gives 5, the size of the row, and
    // so the runner's own height.
    const std::size_t next = row.ObjectiveToReach() + 1;
    if (next == row.SizeObjectives().size()) return Library::GetPlayerHeight();
    return row.SizeObjectives().at(next)->VisualHeightByScaleAndPositionYOffsetByScale();
}

}  // namespace

void WinView::Describe(engine::TypeInfo<WinView>& type) {
    type.Field("m_Canvas", &WinView::m_Canvas);
    type.Field("m_BottomMargin", &WinView::m_BottomMargin);
    type.Field("m_TopMargin", &WinView::m_TopMargin);
    type.Field("m_Duration", &WinView::m_Duration);
    type.Field("m_Confetti", &WinView::m_Confetti);
}

void WinView::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &WinView::HandleStateChange);
}

void WinView::HandleStateChange() {
    const State state = StateManager::Instance()->GetState();
    if (state == State::MENU) m_Confetti->StopAndClear();
    // A camera already held means that the effect is running, so a repeated change must not
    // restart it or the confetti.
    if (state != State::WIN || m_Camera) return;

    // A level can also be skipped, far from the monuments.
    const auto row = engine::FindComponent<SizeComparer>();
    if (!row || !row->IsWalkOver()) return;
    m_Row = row;
    m_Camera = engine::Camera::Main();
    m_Elapsed = 0;
    m_Confetti->Play();
}

void WinView::LateUpdate() {
    if (!m_Camera || !m_Row) return;
    m_Elapsed += engine::Time::UnscaledDelta();
    const float blend = glm::smoothstep(0.0f, m_Duration, m_Elapsed);
    const Vec3 feet = CharacterModel::Instance()->Object().Position();

    // Seen from lower down, the runner would seem to top a taller monument, which stands further back.
    const engine::SceneObject& eye = m_Camera->Object();
    const float lift = (feet.y + Library::GetPlayerHeight() - eye.Position().y) * blend;
    // Last frame's lift and zoom are still in the projection; without the reset they would pile
    // up.
    m_Camera->ResetProjection();
    m_Camera->SetProjection(m_Camera->Projection() *
                            engine::Compose(eye.InverseTransformDirection(engine::UP * -lift), {}, engine::ONE));

    const float bottom = m_Camera->WorldToScreenPoint(feet).y;
    const float top = m_Camera->WorldToScreenPoint(feet + engine::UP * HeightToShow(*m_Row)).y;

    const float screen = m_Camera->PixelHeight();
    const float floor = m_BottomMargin * m_Canvas->ScaleFactor();
    const float room = screen - m_TopMargin * m_Canvas->ScaleFactor() - floor;

    // Room for 600 pixels and a height of 1000 give 0.6. The picture is never enlarged, and the
    // lower bound of one pixel keeps the division from failing.
    const float zoom = engine::Lerp(1.0f, engine::Clamp(room / std::max(top - bottom, 1.0f), LEAST_ZOOM, 1.0f), blend);
    const auto toDevice = [screen](float pixel) { return 2 * pixel / screen - 1; };
    // Zooming works about the screen's centre, so the feet must be put back. With a screen of
    // 1000, feet at 200 (-0.6), a floor of 300 (-0.4) and a zoom of 0.5, the shift is -0.1 at full
    // blend.
    const float shift = toDevice(engine::Lerp(bottom, floor, blend)) - toDevice(bottom) * zoom;
    m_Camera->SetProjection(engine::Compose({0, shift, 0}, {}, {zoom, zoom, 1}) * m_Camera->Projection());
}

}  // namespace sablewing::QXJ
