#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "services/sdk/Mediation.h"

namespace standins {

/// The point of a rectangle that an ad position names, from (0, 0) at the bottom left to (1, 1).
engine::Vec2 AnchorOf(Tarnwell::sdk::AdPosition position);

/// The root of a drawn stand-in ad. Its buttons are bound to `Click` and `Close`.
///
///     PlaceholderAd: {m_Body: ./Body, m_Duration: 3, m_Progress: ./Body/Bar, m_Countdown: ./Body/Seconds}
class PlaceholderAd final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PlaceholderAd>& type);

    /// Makes a copy of a template of templates/standins that outlives scene changes.
    static PlaceholderAd& Show(std::string_view name);

    void Click() { OnClicked.Raise(); }
    void Close();
    /// Keeps the body's pivot on that point of the rectangle, given in shares of its size, however the screen changes.
    void PinTo(engine::RectTransform& place, engine::Vec2 point);

    engine::Event<> OnClicked;
    engine::Event<> OnPlayedThrough;
    engine::Event<> OnClosed;

    engine::Ref<engine::Image> m_Body;
    float m_Duration = 0;                            ///< Real seconds after which it closes by itself; 0 for never.
    engine::Ref<engine::Image> m_Progress;           ///< Optional.
    engine::Ref<engine::Label> m_Countdown;          ///< Optional.
    engine::Ref<engine::SceneObject> m_CloseButton;  ///< Optional.
    float m_CloseButtonDelay = 0;                    ///< Real seconds before it appears.

private:
    void Update() override;
    void LateUpdate() override;

    float m_Elapsed = 0;
    engine::Ref<engine::RectTransform> m_Place;
    engine::Vec2 m_PlacePoint;
};

/// The root of a drawn message box. Any of its buttons closes it.
///
///     PlaceholderDialog: {m_Title: //Title, m_Message: //Message, m_Buttons: [//Buttons/*]}
class PlaceholderDialog final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PlaceholderDialog>& type);

    /// Makes a copy of a template of templates/standins that outlives scene changes.
    static PlaceholderDialog& Show(std::string_view name);

    /// The title, the message, and a caption for each button that is to stay.
    void SetTexts(std::span<const std::string> texts);

    /// With the index of the button.
    engine::Event<int> OnAnswered;

private:
    void HandleCreate() override;

    engine::Ref<engine::Label> m_Title;
    engine::Ref<engine::Label> m_Message;
    std::vector<engine::Ref<engine::Button>> m_Buttons;
};

}  // namespace standins
