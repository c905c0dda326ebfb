/*
 * Adds the level components to the registry it is given, one Add call for each type. It keeps no
 * state of its own and creates no component.
 */
#include "run/level/RegisterLevel.h"

#include "engine/content/Registry.h"
#include "run/level/ClipManager.h"
#include "run/level/ColorLevelBrick.h"
#include "run/level/FollowBezierPath.h"
#include "run/level/KeyLevelBrick.h"
#include "run/level/LevelBrick.h"
#include "run/level/LevelBuilder.h"
#include "run/level/LevelCreator.h"
#include "run/level/LevelGenerator.h"
#include "run/level/LevelInfo.h"
#include "run/level/LevelManager.h"
#include "run/level/RingColorLevelBrick.h"
#include "run/level/RingGroup.h"
#include "run/level/TutorialArrowsManager.h"

namespace sablewing::QXJ {

// Including a header registers nothing; a type is added by its line here. Records held inside a
// component, such as RingZColorLevelBrick::ColorObjects, have a Describe of their own but are not
// listed.
void RegisterLevel(engine::Registry& registry) {
    registry.Add<LevelManager>();
    registry.Add<LevelInfo>();
    registry.Add<LevelPerformance>();
    registry.Add<LevelCreator>();
    registry.Add<LevelGenerator>();
    registry.Add<LevelBuilder>();
    registry.Add<LevelBrick>();
    registry.Add<KeyLevelBrick>();
    registry.Add<BasicColorLevelBrick>();
    registry.Add<AdvancedColorLevelBrick>();
    registry.Add<RingColorLevelBrick>();
    registry.Add<RingZColorLevelBrick>();
    registry.Add<RingMainColorLevelBrick>();
    registry.Add<RingColorComputer>();
    registry.Add<RingGroup>();
    registry.Add<TutorialArrowsManager>();
    registry.Add<ClipManager>();
    registry.Add<CharacterInDanger>();
    registry.Add<FollowBezierPath>();
}

}  // namespace sablewing::QXJ
