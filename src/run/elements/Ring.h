#pragma once

#include "run/elements/Collectible.h"
#include "run/flow/GameplayColors.h"

namespace engine {
class MeshRenderer;
}

namespace sablewing::QXJ {

class RingSkinAsset;

/// A ring on the track. One of the runner's colour joins the neck; any other costs as much as it is worth.
class Ring final : public Collectible {
public:
    static void Describe(engine::TypeInfo<Ring>& type);

    GameplayColors Color() const { return m_Color; }
    int RingValue() const { return m_RingValue; }

    GameplayColors m_Color = GameplayColors::Red;
    int m_RingValue = 1;
    engine::Ref<engine::MeshRenderer> m_MeshFilter;  ///< Shows the mesh of the equipped ring skin.

private:
    void HandleCreate() override;
    void OnTriggerWithCharacter(CharacterModel& model, CharacterNeckController& neck) override;
    void SetRingSkin(const RingSkinAsset& skin);
};

}  // namespace sablewing::QXJ
