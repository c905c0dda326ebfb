/*
 * Hands the demonstration components to the engine's registry by type, in a single call, and
 * leaves one piece of audio set-up for the registry's start callback.
 */
#include "devtools/demos/RegisterPackageDemos.h"

#include "devtools/demos/AudioDemos.h"
#include "devtools/demos/BezierCurveDemo.h"
#include "devtools/demos/ColoredComponentSpawner.h"
#include "devtools/demos/ControlLibDemo.h"
#include "devtools/demos/GraffitiDemo.h"
#include "devtools/demos/InputRecorderDemo.h"
#include "devtools/demos/PoolDemos.h"
#include "devtools/demos/WidgetDemos.h"
#include "engine/content/Registry.h"

namespace Tarnwell {

void RegisterPackageDemos(engine::Registry& registry) {
    registry.Add<Controls::Demo::ControlLibDemo>();
    registry.Add<InputRecorderDemo>();
    registry.Add<Widgets::DEMO_CountingText>();
    registry.Add<Widgets::Demo::DEMO_MaterialSwitcher>();
    registry.Add<Widgets::Demo::DEMO_Shaker>();
    registry.Add<Widgets::Demo::SpriteBurstDemo>();
    registry.Add<Audio::Demo::DEMO_AudioController>();
    registry.Add<Audio::Demo::DEMO_AudioTrigger2D>();
    registry.Add<Audio::Demo::DEMO_AudioTrigger3D>();
    registry.Add<Pooling::Demo::DEMO_ObjectPool>();
    // Registered beside the class derived from it, because each is a component in its own right
    // and adding one does not add the other here.
    registry.Add<Pooling::Demo::DEMO_ParticlePool>();
    registry.Add<Bezier::Demo::BezierCurveDemo>();
    registry.Add<DEMO_ColoredComponentSpawner>();
    registry.Add<Graffiti::Demo::GraffitiDemo>();
    // Only the function's address is passed, so registration itself marks nothing.
    registry.OnStart(&Audio::AudioEnumAttribute::Mark<Audio::Demo::DEMO_AudioEvents>);
}

}  // namespace Tarnwell
