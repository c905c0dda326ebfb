#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Tarnwell::Widgets {

/// Writes the application's version on the label of its object.
class VersionText final : public engine::Component {
private:
    void Start() override;
};

}  // namespace Tarnwell::Widgets

namespace Brackenmill::UI::WidgetsText {

/// Writes the application's version on a chosen label: `Brackenmill.VersionText: {text: ., m_Prefix: "V "}`.
class VersionText final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<VersionText>& type);

private:
    void Start() override;

    engine::Ref<engine::Label> text;
    std::string m_Prefix = "V ";
};

}  // namespace Brackenmill::UI::WidgetsText
