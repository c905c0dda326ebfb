#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Shows the one of its objects that belongs to the remote `RingUnderstanding` variant. It chooses once.
class RemoteConfigSetActive final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RemoteConfigSetActive>& type);

    static int GetSelectedRemoteConfigIndex();
    static std::vector<std::string> GetRemoteConfigNames();

    void ActiveObjects();
    void ActiveAllObjects(bool active);
    void ActiveObjectIndex(bool active, int index);

    std::vector<engine::Ref<engine::SceneObject>> m_Objects;  ///< By variant; entries may be empty.

private:
    void Start() override;
};

}  // namespace sablewing::QXJ
