#pragma once

#include "core/base/Singletons.h"
#include "meta/templates/BaseGameManager.h"

namespace engine {
class Canvas;
}

namespace Tarnwell::Templates::Core {

/// A screen. It is shown exactly while its canvas is enabled; its object stays active. While it opens or closes, input
/// is locked under the object's name, and further requests are dropped.
class BaseCanvas : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BaseCanvas>& type);

    /// Hides the screen, the first time.
    void Initialize();
    void Show();
    void Hide();

    engine::Canvas& _Canvas() const;
    bool _Shown() const;

protected:
    BaseCanvas() = default;

    void HandleCreate() override { Initialize(); }
    /// The screen's own animations. They run on the interface manager, and so must not touch the screen after a wait.
    virtual engine::Routine _Show() { co_return; }
    virtual engine::Routine _Hide() { co_return; }

private:
    static engine::Routine Co_Show(engine::Ref<BaseCanvas> screen);
    static engine::Routine Co_Hide(engine::Ref<BaseCanvas> screen);
    void BeginSequence();
    void SetShown(bool shown);
    void EndSequence();

    bool m_LockInputsDuringSequence = true;
    bool m_BroadcastMessages = false;  ///< Tells the children "OnShow" and "OnHide".

    bool m_SequenceInProgress = false;
    bool m_Initialized = false;
    mutable engine::Ref<engine::Canvas> m_Canvas;
};

/// Hands each new state to the host's table of screens. Its object, with the screens under it, is the main UI that
/// input locks block.
class BaseInterfaceManager : public Tarnwell::Core::Singletons::ProtectedSceneSingleton<BaseInterfaceManager> {
public:
    static void Describe(engine::TypeInfo<BaseInterfaceManager>& type);

    static engine::Ref<BaseInterfaceManager> Instance() { return _Instance(); }

    engine::Ref<BaseCanvas> CNV_SHOP() const { return m_CNV_SHOP; }

protected:
    void HandleCreate() override;
    virtual void Load(State state) = 0;

    engine::Ref<BaseCanvas> m_CNV_MENU;
    engine::Ref<BaseCanvas> m_CNV_INGAME;
    engine::Ref<BaseCanvas> m_CNV_SETTINGS;
    engine::Ref<BaseCanvas> m_CNV_COINS;
    engine::Ref<BaseCanvas> m_CNV_SHOP;
};

}  // namespace Tarnwell::Templates::Core
