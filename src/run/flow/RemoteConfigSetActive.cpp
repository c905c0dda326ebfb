/*
 * Leaves active at most the object whose index equals the number of the remote variant. Start
 * makes the choice at once if the remote store is initialised, and otherwise leaves it to the
 * store's OnInitialize event, which runs the same ActiveObjects.
 */
#include "run/flow/RemoteConfigSetActive.h"

#include "run/flow/RemoteManager.h"
#include "services/analytics/RemoteSettings.h"

namespace sablewing::QXJ {

namespace RemoteSettings = Tarnwell::MobileToolkit::Analytics::RemoteSettings;

void RemoteConfigSetActive::Describe(engine::TypeInfo<RemoteConfigSetActive>& type) {
    type.Field("m_Objects", &RemoteConfigSetActive::m_Objects);
}

void RemoteConfigSetActive::Start() {
    if (RemoteSettings::Initialized()) {
        ActiveObjects();
    } else {
        RemoteSettings::OnInitialize.Subscribe(this, &RemoteConfigSetActive::ActiveObjects);
    }
}

void RemoteConfigSetActive::ActiveObjects() {
    // All are hidden first, so that whatever was active in the scene does not stay beside the
    // chosen one.
    ActiveAllObjects(false);
    ActiveObjectIndex(true, GetSelectedRemoteConfigIndex());
}

void RemoteConfigSetActive::ActiveAllObjects(bool active) {
    for (int i = 0; i < std::ssize(m_Objects); ++i) ActiveObjectIndex(active, i);
}

void RemoteConfigSetActive::ActiveObjectIndex(bool active, int index) {
    // An index outside the list or an empty entry is passed over, so a variant without an object
    // leaves everything hidden.
    if (index >= 0 && index < std::ssize(m_Objects) && m_Objects[index]) m_Objects[index]->SetActive(active);
}

int RemoteConfigSetActive::GetSelectedRemoteConfigIndex() {
    return static_cast<int>(RemoteManager::GetRingUnderstanding());
}

std::vector<std::string> RemoteConfigSetActive::GetRemoteConfigNames() {
    std::vector<std::string> names;
    for (const auto& entry : engine::EnumInfoOf<RingUnderstanding>().entries) names.emplace_back(entry.name);
    return names;
}

}  // namespace sablewing::QXJ
