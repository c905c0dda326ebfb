#pragma once

#include <map>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "run/ScreenTexts.h"
#include "run/character/Head.h"
#include "run/character/RingNeck.h"
#include "run/finish/DoorRequirement.h"
#include "run/finish/FinishDoor.h"
#include "run/finish/ShrinkNearCamera.h"
#include "support/Game.h"

namespace sablewing::QXJ {

/// What a player sees of the doors that the neck is too short for, look after look. The neck passes under a board
/// or in front of it, never behind it, where the board would cut across it with the head standing above; and each
/// struck-out number is seen whole, its mark popped up across it, while the door is still ahead of the runner or
/// beside it.
class MissedDoors {
public:
    void Look(const engine::Camera& camera, std::map<std::string, std::string>& faults) {
        using namespace screen_texts;
        const auto& neck = support::Game::Neck();
        const auto box = NeckOnScreen(camera);
        if (!box) return;
        // Which of two upright things is in front is told by their depths along the ground: along the line of sight,
        // the top of a board just behind the head would seem nearer than the head.
        const Vec3 eye = camera.Object().Position();
        Vec3 ahead = camera.Object().Forward();
        ahead.y = 0;
        const auto depth = [&](const Vec3& point) { return glm::dot(point - eye, ahead); };
        const float neckDepth = depth(neck.m_Head->Object().Position());
        const float feet = support::Game::Feet().z;
        for (const auto& door : engine::FindComponents<DoorRequirement>()) {
            const engine::SceneObject& object = door->Object();
            const int need = DoorRequirement::RingsToReach(door->m_Gate->Position().y - object.Position().y);
            if (neck.RingCount() >= need || door->m_Door->m_DoorValidated->ActiveSelf()) continue;
            Sight& sight = m_Doors[object.Path()];
            if (!sight.isPassed && object.Position().z < feet) sight.isPassed = true;

            for (const auto& wing : door->m_Gate->Find("Wings")->GetComponentsInChildren<engine::MeshRenderer>()) {
                if (!wing->IsActiveAndEnabled()) continue;
                const engine::Bounds bounds = wing->WorldBounds();
                if (camera.WorldToScreenPoint(bounds.center).z <= camera.m_Near || depth(bounds.center) >= neckDepth)
                    continue;
                const Rect board = OnScreen(camera, bounds);
                // A wing shrunk to nothing is not there.
                if (board.size.x >= 1 && board.size.y >= 1 && Overlap(board, *box)) {
                    faults.try_emplace(wing->Object().Path() + " cuts across the neck",
                                       fmt::format("at {}, over the neck of {} rings at {}", Show(board),
                                                   neck.RingCount(), Show(*box)));
                }
            }

            if (sight.isSeen || sight.isPassed) continue;
            const engine::SceneObject& mark = *door->m_TooShort;
            if (!mark.ActiveInHierarchy() || mark.LocalScale() != Vec3(1)) continue;
            const auto text = ScreenBox(camera, door->m_Label->Object(), door->m_Label->TextRect());
            const auto bar = ScreenBox(camera, mark, mark.GetComponent<engine::RectTransform>()->LocalRect());
            const auto image = mark.GetComponent<engine::Image>();
            sight.isSeen = text && bar && SeenAlpha(*door->m_Label) >= 0.9f && SeenAlpha(*image) >= 0.9f &&
                           Covers(Picture(), *text) && Covers(Picture(), *bar);
        }
    }

    /// The doors whose struck-out number was never seen whole before the runner had passed them.
    void FindUnseen(std::map<std::string, std::string>& faults) const {
        for (const auto& [path, sight] : m_Doors) {
            if (sight.isPassed && !sight.isSeen)
                faults.try_emplace(path, "its number was never seen struck out, whole, while it was ahead");
        }
    }

private:
    static std::optional<engine::Rect> NeckOnScreen(const engine::Camera& camera) {
        std::optional<engine::Rect> box;
        const auto add = [&](const engine::MeshRenderer& mesh) {
            if (!mesh.IsActiveAndEnabled()) return;
            const engine::Rect seen = screen_texts::OnScreen(camera, mesh.WorldBounds());
            box =
                box ? engine::Rect::FromCorners(glm::min(box->min, seen.min), glm::max(box->Max(), seen.Max())) : seen;
        };
        const auto& neck = support::Game::Neck();
        for (const auto& ring : neck.RingNecks()) {
            if (!ring->IsShown() || !ring->Object().ActiveInHierarchy()) continue;
            if (const auto mesh = ring->Object().GetComponentInChildren<engine::MeshRenderer>()) add(*mesh);
        }
        for (const auto& mesh : neck.m_Head->Object().GetComponentsInChildren<engine::MeshRenderer>()) add(*mesh);
        return box;
    }

    struct Sight {
        bool isPassed = false;  ///< By a neck too short for it.
        bool isSeen = false;
    };
    std::map<std::string, Sight> m_Doors;
};

}  // namespace sablewing::QXJ
