#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace sablewing::QXJ {

/// Says on the lose screen what lost the level, so that a new player knows what to do next time. It hides the label
/// when the level was lost otherwise. It sits above the label, which it shows and hides.
///
///     LoseReason: {m_Label: ./Reason, m_HoleTextID: UI/Lose/Hole, m_PoolTextID: UI/Lose/Pool}
class LoseReason final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LoseReason>& type);

    engine::Ref<engine::Label> m_Label;
    std::string m_HoleTextID;  ///< A fall into a hole.
    std::string m_PoolTextID;  ///< A head under water.

private:
    void HandleEnable() override;
};

}  // namespace sablewing::QXJ
