#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace sablewing::QXJ {

/// Gives the first character of a label a size of its own.
class ChangePrefixSize final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ChangePrefixSize>& type);

    void ChangeSizePrefix();

private:
    void Start() override { ChangeSizePrefix(); }

    engine::Ref<engine::Label> m_Text;
    float m_PrefixRatio = 1;  ///< Of the font size.
};

}  // namespace sablewing::QXJ
