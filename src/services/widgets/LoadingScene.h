#pragma once

#include "engine/ui/Image.h"
#include "services/toolkit/MobileToolkitManager.h"

namespace Tarnwell::SplashScreen {

/// Fills the bar of the start-up screen: `LoadingScene: {m_LoadingBar: ./Bar/Fill}`.
class LoadingScene final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LoadingScene>& type) {
        type.Field("m_LoadingBar", &LoadingScene::m_LoadingBar);
    }

    engine::Ref<engine::Image> m_LoadingBar;

private:
    void Update() override {
        m_LoadingBar->SetFillAmount(MobileToolkit::MobileToolkitManager::Instance()->LoadingProgress());
    }
};

}  // namespace Tarnwell::SplashScreen
