#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

/// Makes objects that take their colours from the palette as they arrive: `gallery palette`.
class DEMO_ColoredComponentSpawner final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DEMO_ColoredComponentSpawner>& type);

    /// Does nothing without a template.
    void SpawnObject();

private:
    void Update() override;

    engine::Key m_SpawnKey = engine::Key::Space;
    engine::Ref<engine::SceneObject> m_ObjectToSpawn;
    engine::Ref<engine::SceneObject> m_SpawnRoot;  ///< Without one, copies start where the spawner is, with no parent.
};
