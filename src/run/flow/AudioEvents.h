/*
 * Gives each sound a fixed number and a name, both of which are used outside the code, and passes
 * the same names to the engine's enum macro.
 */
#pragma once

#include "engine/base/Enum.h"

namespace sablewing::QXJ {

/// The game's sounds. The names are the keys of assets/audio/events.yaml; widgets are authored with the numbers.
enum class AudioEvents {
    // Zero, so a value-initialised AudioEvents is None. Numbers are written out because authored
    // widgets hold them: inserting a sound midway and renumbering the rest would make those
    // widgets play others. A new one takes an unused number.
    None = 0,
    Coin_Collect = 1,
    Coin_Spawn = 2,
    AmbienceMusic = 3,
    Ring_Collect = 4,
    Ring_WrongColor = 5,
    Obstacle_LostRings = 6,
    Win = 7,
    Lose = 8,
    ColorChangerTrigger = 9,
    MultiplierReached = 10,
    Zipline = 11,
    FeverMode_Activation = 12,
    FeverMode_End = 13,
    FeverMode_Loop = 14,
    WaterSplash = 15,
    Diamonds_Collect = 16,
    Applause = 17,
    Ring_WrongColorBreak = 18,
    Key_Spawn = 19,
    Key_Collect = 20,
    ChestRoom_BestReward = 21,
    ChestRoom_OpenChest = 22,
    Gift = 23,
    ClickButton = 24,
    BackButton = 25,
    Bumper = 26,
    Character_Jump = 27,
    Character_Land = 28,
    CristalExplosion = 29,
    SpeedUp = 30,
    LeaderboardValidation = 31,
};
// Repeats the enumerators by hand, so a sound added or renamed above must be changed here too.
ENGINE_ENUM(AudioEvents, None, Coin_Collect, Coin_Spawn, AmbienceMusic, Ring_Collect, Ring_WrongColor,
            Obstacle_LostRings, Win, Lose, ColorChangerTrigger, MultiplierReached, Zipline, FeverMode_Activation,
            FeverMode_End, FeverMode_Loop, WaterSplash, Diamonds_Collect, Applause, Ring_WrongColorBreak, Key_Spawn,
            Key_Collect, ChestRoom_BestReward, ChestRoom_OpenChest, Gift, ClickButton, BackButton, Bumper,
            Character_Jump, Character_Land, CristalExplosion, SpeedUp, LeaderboardValidation)

}  // namespace sablewing::QXJ
