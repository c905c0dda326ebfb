/*
 * Names the kinds of brick and sorts them into the groups that the level's creator works with. The
 * tests are constexpr and build on each other, so a kind added to a smaller group also joins the
 * wider one.
 */
#pragma once

#include "engine/base/Enum.h"

namespace sablewing::QXJ {

enum class LevelBrickType {
    Start,
    End,
    Ring,
    RingZ,
    Wall,
    PropellerRotate,
    SwimmingPool,
    Zipline,
    SimpleColorChanger,
    DoubleColorChanger,
    Key,
    Hammer,
    FlipFlop,
    Serpent,
    RotatePlatformObstacle,
    Bumper,
    RingBig,
    ZigZagRing,
    MicroMovementRing,
    Diamond,
    RotatePlatformRing,
    LateralMoveRing,
    RotatePlatformCurrency,
    CurrencyZ,
    CurrencyPattern,
    RotatePlatformPropeller,
    PropellerUpDown,
    HammerSingle,
    WallSimple,
};
// Repeats the enum's list by hand, so a new kind has to be added to both.
ENGINE_ENUM(LevelBrickType, Start, End, Ring, RingZ, Wall, PropellerRotate, SwimmingPool, Zipline, SimpleColorChanger,
            DoubleColorChanger, Key, Hammer, FlipFlop, Serpent, RotatePlatformObstacle, Bumper, RingBig, ZigZagRing,
            MicroMovementRing, Diamond, RotatePlatformRing, LateralMoveRing, RotatePlatformCurrency, CurrencyZ,
            CurrencyPattern, RotatePlatformPropeller, PropellerUpDown, HammerSingle, WallSimple)

/// The plain ring bricks, the only ones that count towards a level's right rings.
constexpr bool IsCountedRingType(LevelBrickType type) {
    return type == LevelBrickType::Ring || type == LevelBrickType::RingZ;
}

// A kind in this group is spawned with the road's colours. One left out gets none from the creator
// unless its spawn has a case of its own.
constexpr bool IsRingPatternType(LevelBrickType type) {
    using enum LevelBrickType;
    return type == RingBig || type == ZigZagRing || type == MicroMovementRing || type == RotatePlatformRing ||
           type == LateralMoveRing;
}

constexpr bool IsRingType(LevelBrickType type) {
    return IsCountedRingType(type) || IsRingPatternType(type);
}

// The creator uses this to keep one kind of gate from directly following the other.
constexpr bool IsColorGateType(LevelBrickType type) {
    return type == LevelBrickType::SimpleColorChanger || type == LevelBrickType::DoubleColorChanger;
}

}  // namespace sablewing::QXJ
