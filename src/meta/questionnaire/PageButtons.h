/*
 * Declares the small components that make up the questionnaire's buttons. A footer button holds a
 * display for its title and a status for its look, and sets both together. An answer button
 * announces its text through a static event, so that footers, page bodies and other answers can
 * react without a link to it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace sablewing::QXJ {

/// Switches a button between two looks.
class ButtonStatus final : public engine::Component {
public:
    // Names only the look. Clickability is passed separately, because answers need the two to
    // differ: an unchosen one is NoActive but clickable, a chosen one Active but not.
    enum class Status { Active, NoActive };

    static void Describe(engine::TypeInfo<ButtonStatus>& type);

    void SetStatus(Status status, bool interactable);
    void Initialization(bool active, bool interactable) {
        SetStatus(active ? Status::Active : Status::NoActive, interactable);
    }
    void SetStatusToActive(bool interactable) { SetStatus(Status::Active, interactable); }
    void SetStatusToNoActive(bool interactable) { SetStatus(Status::NoActive, interactable); }

private:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::SceneObject> m_NoActiveContainer;
    engine::Ref<engine::SceneObject> m_ActiveContainer;
};

/// Puts a button's title on each of its looks.
class ButtonDisplay final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ButtonDisplay>& type);

    void Initialization(const std::string& title) { SetTitle(title); }
    void SetTitle(const std::string& title);

private:
    std::vector<engine::Ref<engine::Label>> m_Titles;
};

/// A button of the footer.
class ButtonFlow final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ButtonFlow>& type);

    void Initialization(const std::string& title, bool active);
    void Active() { m_ButtonStatus->SetStatusToActive(true); }

private:
    engine::Ref<ButtonDisplay> m_ButtonDisplay;
    engine::Ref<ButtonStatus> m_ButtonStatus;
};

/// One of a page's answers, of which one at a time is chosen.
class ButtonAnswer final : public engine::Component {
public:
    // Carries the chosen answer's text. All answer buttons share it, so a pick deselects others
    // wherever they are, not just on the same page.
    static inline engine::Event<const std::string&> OnAnswerSelected;

    static void Describe(engine::TypeInfo<ButtonAnswer>& type);

    void Select();

private:
    void HandleCreate() override;
    // Clickable again, so that a dropped answer can be picked anew.
    void Deselect() { m_ButtonStatus->SetStatusToNoActive(true); }

    engine::Ref<engine::Label> m_Answer;
    // Looked up in HandleCreate instead of being described, so the button's object has to carry a
    // ButtonStatus.
    engine::Ref<ButtonStatus> m_ButtonStatus;
};

}  // namespace sablewing::QXJ
