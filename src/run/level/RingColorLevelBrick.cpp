/*
 * Deals the three ring colours of a brick onto lanes, layouts or slots, then has the brick's rings
 * counted. The shared SetColors asks virtual methods for the lanes and for placing a colour, so
 * the Z brick can swap whole layouts instead of moving objects. Pattern bricks instead switch on
 * one slot per colour. Random choices come from LayoutRandom, so the number and order of draws are
 * part of a level's layout. Counting comes last, because its result is kept and hidden rings must
 * stay out of it.
 */
#include "run/level/RingColorLevelBrick.h"

#include "run/elements/Ring.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

using engine::Vec3;
using Tarnwell::SeededRandom::SeededRandomExtensions::Shuffle;

void RingColorComputer::Describe(engine::TypeInfo<RingColorComputer>& type) {
    type.Field("m_MaxRingCount", &RingColorComputer::m_MaxRingCount);
}

void RingColorComputer::ComputeAllRingColorCount() {
    // A second pass would add every ring again and double the totals.
    if (std::exchange(m_Initialized, true)) return;
    for (const auto& ring : Object().GetComponentsInChildren<Ring>()) {
        m_RingsColorCount.at(IndexOf(ring->Color())) += ring->RingValue();
    }
    if (m_MaxRingCount == NO_LIMIT) return;
    // The cap applies to each colour by itself: with a maximum of 5, counts of 3, 8 and 0 become
    // 3, 5 and 0.
    for (int& count : m_RingsColorCount) count = engine::Clamp(count, 0, m_MaxRingCount);
}

// Counts on first use, so a brick that never had its colours set still gives an answer.
const PerColor<int>& RingColorComputer::GetRingsColorCount() {
    ComputeAllRingColorCount();
    return m_RingsColorCount;
}

void RingColorLevelBrick::Describe(engine::TypeInfo<RingColorLevelBrick>& type) {
    type.Base<ColorLevelBrick>();
    type.Field("m_RootTransform", &RingColorLevelBrick::m_RootTransform);
    type.Field("m_RightPosition", &RingColorLevelBrick::m_RightPosition);
    type.Field("m_LeftPosition", &RingColorLevelBrick::m_LeftPosition);
    type.Field("m_HideSecondUselessColor", &RingColorLevelBrick::m_HideSecondUselessColor);
    type.Field("m_HideLastUselessColor", &RingColorLevelBrick::m_HideLastUselessColor);
    type.Field("m_RingColorComputer", &RingColorLevelBrick::m_RingColorComputer);
}

void RingColorLevelBrick::SetColors(OptionalColor color1, OptionalColor color2) {
    std::vector<Vec3> lanes;
    SetAvailablePositions(lanes);
    std::size_t nextLane = 0;
    // The colours not yet dealt with; both helpers below remove the one they handle.
    std::vector left(ALL_GAMEPLAY_COLORS.begin(), ALL_GAMEPLAY_COLORS.end());

    const auto place = [&](GameplayColors color) {
        SetPosition(color, lanes.at(nextLane++));
        std::erase(left, color);
    };
    const auto placeOrHideNext = [&](float hidePercent) {
        const GameplayColors color = left.at(0);
        // At 25 percent a draw of 30 places the colour and a draw of 25 hides it. A hidden colour
        // uses up no lane, so the next one placed gets the lane it would have had.
        if (LayoutRandom().Range(0, 100) > hidePercent) return place(color);
        std::erase(left, color);
        Hide(color);
    };

    if (color1) place(*color1);
    if (color2) {
        place(*color2);
    } else if (color1) {
        // With one colour asked for, the other two are each drawn for, first against this
        // percentage and then against the last one.
        placeOrHideNext(m_HideSecondUselessColor);
    }

    if (color1 || color2) {
        placeOrHideNext(m_HideLastUselessColor);
    } else {
        // With no colour asked for, all three are placed and none can be hidden. The loop runs
        // over the constant list because place() erases from the other.
        for (GameplayColors color : ALL_GAMEPLAY_COLORS) place(color);
    }
    m_RingColorComputer->ComputeAllRingColorCount();
}

Vec3 RingColorLevelBrick::Lane(float x) const {
    const Vec3& root = m_RootTransform->LocalPosition();
    return {x, root.y, root.z};
}

void RingColorLevelBrick::SetAvailablePositions(std::vector<Vec3>& positions) {
    positions.insert(positions.end(), {Lane(m_LeftPosition), Lane(0), Lane(m_RightPosition)});
    Shuffle(positions, &LayoutRandom());
}

void RingColorLevelBrick::SetPosition(GameplayColors color, const Vec3& position) {
    GetColorObject(color)->SetLocalPosition(position);
}

void RingColorLevelBrick::Hide(GameplayColors color) {
    GetColorObject(color)->SetActive(false);
}

void RingZColorLevelBrick::ColorObjects::Describe(engine::TypeInfo<ColorObjects>& type) {
    type.Field("m_DiagonalRings", &ColorObjects::m_DiagonalRings);
    type.Field("m_ExternalRings", &ColorObjects::m_ExternalRings);
    type.Field("m_MiddleRings", &ColorObjects::m_MiddleRings);
}

void RingZColorLevelBrick::Describe(engine::TypeInfo<RingZColorLevelBrick>& type) {
    type.Base<RingColorLevelBrick>();
    type.Field("m_OrangeColors", &RingZColorLevelBrick::m_OrangeColors);
    type.Field("m_GreenColors", &RingZColorLevelBrick::m_GreenColors);
    type.Field("m_BlueColors", &RingZColorLevelBrick::m_BlueColors);
}

const RingZColorLevelBrick::ColorObjects& RingZColorLevelBrick::GetColorObjects(GameplayColors color) const {
    // The table must follow the order of IndexOf. It is a temporary, but it holds pointers to
    // members, so the returned reference outlives it.
    return *PerColor<const ColorObjects*>{&m_OrangeColors, &m_GreenColors, &m_BlueColors}.at(IndexOf(color));
}

void RingZColorLevelBrick::SetAvailablePositions(std::vector<Vec3>& positions) {
    positions.insert(positions.end(), {Lane(0), Lane(m_RightPosition)});
    Shuffle(positions, &LayoutRandom());
    // Put in front after the shuffle, so that only the other two lanes trade places.
    positions.insert(positions.begin(), Lane(m_LeftPosition));
}

// Nothing is moved: the sign of x picks the one layout to show. This relies on the left lane being
// negative and the right one positive, as with the defaults of -1.5 and 1.5.
void RingZColorLevelBrick::SetPosition(GameplayColors color, const Vec3& position) {
    const ColorObjects& layouts = GetColorObjects(color);
    layouts.m_DiagonalRings->SetActive(position.x < 0);
    layouts.m_ExternalRings->SetActive(position.x > 0);
    layouts.m_MiddleRings->SetActive(position.x == 0);
}

void RingMainColorLevelBrick::Describe(engine::TypeInfo<RingMainColorLevelBrick>& type) {
    type.Field("m_OrangeColors", &RingMainColorLevelBrick::m_OrangeColors);
    type.Field("m_GreenColors", &RingMainColorLevelBrick::m_GreenColors);
    type.Field("m_BlueColors", &RingMainColorLevelBrick::m_BlueColors);
    type.Field("m_RingColorComputer", &RingMainColorLevelBrick::m_RingColorComputer);
}

void RingMainColorLevelBrick::SetColors(OptionalColor color1, OptionalColor color2) {
    if (color1) ActivateColor(*color1);
    if (color2) ActivateColor(*color2);

    // A copy, because ActivateColor erases from m_RemainingColors while the loop runs.
    std::vector<GameplayColors> others = m_RemainingColors;
    Shuffle(others, &LayoutRandom());
    for (GameplayColors color : others) ActivateColor(color);
    m_RingColorComputer->ComputeAllRingColorCount();
}

void RingMainColorLevelBrick::ActivateColor(GameplayColors color) {
    const Slots& slots = *PerColor<const Slots*>{&m_OrangeColors, &m_GreenColors, &m_BlueColors}.at(IndexOf(color));
    // The first colour shows its slot 0, the second its slot 1, and so on, with its other slots
    // off. A colour with no slot at the index ends up entirely hidden.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetActive(i == m_AvailableIndex);
    ++m_AvailableIndex;
    std::erase(m_RemainingColors, color);
}

}  // namespace sablewing::QXJ
