#pragma once

#include <vector>

#include "run/level/ColorLevelBrick.h"

namespace sablewing::QXJ {

/// Adds up what the visible rings of a brick are worth, by colour.
class RingColorComputer final : public engine::Component {
public:
    static constexpr int NO_LIMIT = -1;

    static void Describe(engine::TypeInfo<RingColorComputer>& type);

    /// Only the first call counts.
    void ComputeAllRingColorCount();
    const PerColor<int>& GetRingsColorCount();

    int m_MaxRingCount = NO_LIMIT;  ///< For a brick whose rings cannot all be taken in one pass.

private:
    bool m_Initialized = false;
    PerColor<int> m_RingsColorCount{};
};

/// Three groups of rings, one for each colour, dealt onto three lanes. Colours that were not asked for may stay away.
class RingColorLevelBrick : public ColorLevelBrick, public ILevelBrickColored {
public:
    static void Describe(engine::TypeInfo<RingColorLevelBrick>& type);

    void SetColors(OptionalColor color1, OptionalColor color2) override;

    engine::Ref<engine::SceneObject> m_RootTransform;  ///< Its local position gives the lanes their y and z.
    float m_RightPosition = 1.5f;
    float m_LeftPosition = -1.5f;
    float m_HideSecondUselessColor = 12.5f;  ///< Percent.
    float m_HideLastUselessColor = 25;       ///< Percent.
    engine::Ref<RingColorComputer> m_RingColorComputer;

protected:
    /// Adds the lanes, in the order in which they are dealt.
    virtual void SetAvailablePositions(std::vector<engine::Vec3>& positions);
    virtual void SetPosition(GameplayColors color, const engine::Vec3& position);
    virtual void Hide(GameplayColors color);

    engine::Vec3 Lane(float x) const;
};

/// A ring brick whose lanes are three layouts. The first colour always gets the diagonal one.
class RingZColorLevelBrick final : public RingColorLevelBrick {
public:
    /// The layouts of one colour.
    struct ColorObjects {
        static void Describe(engine::TypeInfo<ColorObjects>& type);

        engine::Ref<engine::SceneObject> m_DiagonalRings;  ///< Stands for the left lane.
        engine::Ref<engine::SceneObject> m_ExternalRings;  ///< Stands for the right lane.
        engine::Ref<engine::SceneObject> m_MiddleRings;
    };

    static void Describe(engine::TypeInfo<RingZColorLevelBrick>& type);

    const ColorObjects& GetColorObjects(GameplayColors color) const;

    ColorObjects m_OrangeColors;  ///< For red.
    ColorObjects m_GreenColors;
    ColorObjects m_BlueColors;  ///< For yellow.

private:
    void SetAvailablePositions(std::vector<engine::Vec3>& positions) override;
    void SetPosition(GameplayColors color, const engine::Vec3& position) override;
};

/// A ring pattern of several slots, each built once in every colour. The colours asked for take the first slots, and
/// the others what is left.
class RingMainColorLevelBrick final : public engine::Component, public ILevelBrickColored {
public:
    using Slots = std::vector<engine::Ref<engine::SceneObject>>;

    static void Describe(engine::TypeInfo<RingMainColorLevelBrick>& type);

    void SetColor(GameplayColors color) override { SetColors(color, std::nullopt); }
    void SetColors(OptionalColor color1, OptionalColor color2) override;

    Slots m_OrangeColors;  ///< For red.
    Slots m_GreenColors;
    Slots m_BlueColors;  ///< For yellow.
    engine::Ref<RingColorComputer> m_RingColorComputer;

private:
    void ActivateColor(GameplayColors color);

    std::size_t m_AvailableIndex = 0;  ///< The first free slot.
    std::vector<GameplayColors> m_RemainingColors{ALL_GAMEPLAY_COLORS.begin(), ALL_GAMEPLAY_COLORS.end()};
};

}  // namespace sablewing::QXJ
