/*
 * Turns the press, moves and release of one pointer into a line, with an edge collider if wanted.
 * A press inside the allowed region claims the pointer and makes a copy of the template; later
 * moves of that pointer add points to it, and the release frees the claim. With standalone
 * controls the component joins the ControlManager in Start and pumps it in Update. Otherwise an
 * owner has to do both.
 */
#include "geometry/effects/DrawLine.h"

#include "core/controls/ControlManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwell::DrawLine {

using Controls::ControlManager;
using engine::Vec2;
using engine::Vec3;

void DrawLine::Describe(engine::TypeInfo<DrawLine>& type) {
    type.Field("m_Use2DCollider", &DrawLine::m_Use2DCollider);
    type.Field("m_EraseOnNewDraw", &DrawLine::m_EraseOnNewDraw);
    type.Field("m_EraseOnRelease", &DrawLine::m_EraseOnRelease);
    type.Field("m_StandaloneControls", &DrawLine::m_StandaloneControls);
    type.Field("m_ScreenRegion", &DrawLine::m_ScreenRegion);
    type.Field("m_LineTemplate", &DrawLine::m_LineTemplate);
    type.Field("m_Material", &DrawLine::m_Material);
    type.Field("m_Camera", &DrawLine::m_Camera);
    type.Operation("Clear", &DrawLine::Clear);
}

void DrawLine::HandleCreate() {
    if (!m_Camera) m_Camera = engine::Camera::Main();
}

void DrawLine::HandleDestroy() {
    // The hub was given a pointer to this object, so it must be taken back before the object goes.
    // The check covers a component that never joined or has already left.
    if (ControlManager::Instance().IsRegistered(this)) StopControls();
}

void DrawLine::Start() {
    // A camera of the same scene is not yet enabled when this is created.
    if (!m_Camera) m_Camera = engine::Camera::Main();
    if (m_StandaloneControls) StartControls();
}

void DrawLine::Update() {
    if (m_StandaloneControls) ControlManager::Instance().ManualUpdate();
}

void DrawLine::StartControls() {
    ControlManager::Instance().AddControllable(this);
}

void DrawLine::StopControls() {
    ControlManager::Instance().RemoveControllable(this);
}

void DrawLine::Clear() {
    // Takes every child of this object, so keep nothing but lines beneath it.
    for (engine::SceneObject* line : Object().Children()) engine::Destroy(line);
}

void DrawLine::NotifyInputPressed(int inputId, Vec2 position, float) {
    // The first pointer wins until its release. A press outside the region claims nothing, so that
    // pointer draws nothing even if it slides in later.
    if (m_InputID != NO_INPUT || !IsInputAllowed(position)) return;
    m_InputID = inputId;
    // Must come before CreateLine, or the new line would be cleared with the old ones.
    if (m_EraseOnNewDraw) Clear();
    CreateLine(ToWorld(position));
}

void DrawLine::NotifyInputMoved(int inputId, Vec2 position, Vec2, float) {
    // The line may have been cleared away under the finger.
    if (inputId != m_InputID || !m_LineRenderer || !IsInputAllowed(position)) return;
    const Vec2 point = ToWorld(position);
    // Measured from the last point kept, so slow movement adds up: two moves of 0.06 in one
    // direction make 0.12 and add a point. After a detour outside the region, a straight segment
    // joins the last point to the next accepted one.
    if (glm::distance(point, m_FingerPositions.back()) > MIN_SEGMENT_LENGTH) UpdateLine(point);
}

void DrawLine::NotifyInputReleased(int inputId, Vec2, float) {
    // The region is not asked here, so a finger lifted outside it still frees the claim.
    if (inputId != m_InputID) return;
    m_InputID = NO_INPUT;
    if (m_EraseOnRelease) Clear();
}

bool DrawLine::IsInputAllowed(const Vec2& screenPosition) const {
    if (!m_ScreenRegion) return true;
    const engine::SceneObject& region = m_ScreenRegion->Object();
    const auto canvas = region.GetComponentInParent<engine::Canvas>();
    if (!canvas || canvas->Mode() == engine::CanvasMode::Overlay)
        return m_ScreenRegion->ContainsScreenPoint(screenPosition);

    // On other canvases the rectangle stands in the scene, so the pointer's ray is cut with its
    // plane and the hit is tested in the rectangle's own frame. A ray that misses the plane is
    // refused.
    const engine::Ray ray = m_Camera->ScreenPointToRay(screenPosition);
    const auto distance = engine::Plane{region.Forward(), region.Position()}.Raycast(ray);
    return distance && m_ScreenRegion->LocalRect().Contains(region.InverseTransformPoint(ray.At(*distance)));
}

Vec2 DrawLine::ToWorld(const Vec2& screenPosition) const {
    return m_Camera->ScreenToWorldPoint(Vec3(screenPosition, 0));
}

void DrawLine::CreateLine(const Vec2& point) {
    m_CurrentLine =
        engine::Instantiate(*m_LineTemplate, {.parent = Object(), .position = Vec3(), .rotation = engine::Quat()});
    m_LineRenderer = m_CurrentLine->GetComponent<engine::LineRenderer>();
    m_EdgeCollider = m_CurrentLine->GetComponent<engine::EdgeCollider2D>();
    if (m_Material) m_LineRenderer->SetSharedMaterial(m_Material);

    // It starts as a segment of no length.
    m_FingerPositions = {point};
    m_LineRenderer->m_Points = {Vec3(point, 0)};
    // Adds the same point again, so the collider has two points from the start.
    UpdateLine(point);
}

void DrawLine::UpdateLine(const Vec2& point) {
    m_FingerPositions.push_back(point);
    m_LineRenderer->m_Points.emplace_back(point, 0);
    if (m_Use2DCollider) m_EdgeCollider->SetPoints(m_FingerPositions);
}

}  // namespace Tarnwell::DrawLine
