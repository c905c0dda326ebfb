/*
 * Adds the tweener component, the tween widgets and the timeline types to the registry that the
 * caller passes in.
 */
#include "presentation/tweening/RegisterTweening.h"

#include "engine/content/Registry.h"
#include "presentation/timeline/DOTweenDirector.h"
#include "presentation/timeline/DOTweenTimelineClip.h"
#include "presentation/tweening/DOTweener.h"
#include "presentation/tweening/TweenWidgets.h"

namespace Tarnwell {

// The registry is only borrowed for the call. Each type is added on its own, so a new widget or
// clip needs a line here too.
void RegisterTweening(engine::Registry& registry) {
    registry.Add<DOTweeners::DOTweener>();

    using namespace Brackenmill::Animation;
    // The using directive above ends with this function, so its names do not leak into the rest of
    // the namespace.
    registry.Add<DOTweenWidgets::DoTweenAppear>();
    registry.Add<DOTweenWidgets::DoTweenDisappear>();
    registry.Add<DOTweenWidgets::DoTweenColor>();
    registry.Add<DOTweenWidgets::DoTweenPunchScale>();
    registry.Add<Tweening::DOTweenDirector>();
    registry.Add<Tweening::DOTweenTimelineAsset>();
    registry.Add<Tweening::DOTweenPlayableTrack>();
    registry.Add<Tweening::DOTweenTimelineClip>();
    registry.Add<Tweening::DOTweenTimelineAudioTriggerClip>();
    registry.Add<Tweening::DOTweenTimelineParticleTriggerClip>();
}

}  // namespace Tarnwell
