/*
 * Places one sphere at each point that the path on the same object works out. This happens once,
 * at the start, so later changes to the path or the spacing do not move the beads.
 */
#include "devtools/demos/BezierCurveDemo.h"

#include "core/bezier/BezierPath.h"
#include "engine/content/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Tarnwell::Bezier::Demo {

void BezierCurveDemo::Describe(engine::TypeInfo<BezierCurveDemo>& type) {
    type.Field("m_Spacing", &BezierCurveDemo::m_Spacing);
    type.Field("m_Resolution", &BezierCurveDemo::m_Resolution);
}

void BezierCurveDemo::Start() {
    const auto sphere = engine::LoadAsset<engine::Mesh>("models/sphere");
    // The object must carry a BezierPath, as the result is used without a test.
    for (const engine::Vec3& point : GetComponent<BezierPath>()->CalculateEvenlySpacedPoints(m_Spacing, m_Resolution)) {
        engine::SceneObject& bead = engine::CreateObject("Sphere");
        bead.SetPosition(point);
        // With the default spacing of 0.1 the scale is 0.05, so a sphere one unit wide leaves a
        // gap of about 0.05 to the next.
        bead.SetLocalScale(engine::Vec3(m_Spacing / 2));
        bead.AddComponent<engine::MeshRenderer>().SetSharedMesh(sphere);
    }
}

}  // namespace Tarnwell::Bezier::Demo
