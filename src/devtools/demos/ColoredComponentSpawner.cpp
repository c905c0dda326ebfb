/*
 * Makes a copy of a template object when a key is pressed or the SpawnObject operation is called.
 */
#include "devtools/demos/ColoredComponentSpawner.h"

#include "engine/input/Input.h"

void DEMO_ColoredComponentSpawner::Describe(engine::TypeInfo<DEMO_ColoredComponentSpawner>& type) {
    type.Field("m_SpawnKey", &DEMO_ColoredComponentSpawner::m_SpawnKey);
    type.Field("m_ObjectToSpawn", &DEMO_ColoredComponentSpawner::m_ObjectToSpawn);
    type.Field("m_SpawnRoot", &DEMO_ColoredComponentSpawner::m_SpawnRoot);
    type.Operation("SpawnObject", &DEMO_ColoredComponentSpawner::SpawnObject);
}

void DEMO_ColoredComponentSpawner::Update() {
    if (engine::Input::KeyDown(m_SpawnKey)) SpawnObject();
}

void DEMO_ColoredComponentSpawner::SpawnObject() {
    if (!m_ObjectToSpawn) return;
    // The root may be unset, so it is tested before it is dereferenced. The place is read anew for
    // each copy, so a root or spawner that has moved affects the next copy.
    const engine::SceneObject& place = m_SpawnRoot ? *m_SpawnRoot : Object();
    engine::Instantiate(*m_ObjectToSpawn,
                        {.parent = m_SpawnRoot, .position = place.Position(), .rotation = place.Rotation()});
}
