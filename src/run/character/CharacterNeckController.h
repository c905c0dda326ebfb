#pragma once

#include "run/character/NeckController.h"

namespace sablewing::QXJ {

class CharacterHead;

/// The player's neck. In development builds the keys A and F add rings and R removes them, 50 at a time with shift.
class CharacterNeckController final : public NeckController {
public:
    static void Describe(engine::TypeInfo<CharacterNeckController>& type);
    /// Empty between levels.
    static engine::Ref<CharacterNeckController> Instance() { return s_Instance; }

    /// Once for every request, even one that changed nothing. A removal that fever refuses raises nothing.
    engine::Event<const RingNeckChange&> OnRingNeckChanged;

    engine::Ref<QXJ::CharacterHead> CharacterHead() const;

    void AddRingNeck(int count, bool force) override;
    bool TryRemoveRingNeck(int count, bool byObstacle) override;
    /// Puts the head on the top ring at once, so that the neck can hang from it.
    void StartZiplineMode();

    engine::Ref<SmoothDamper> m_HeadSmoother;  ///< Reversed: hangs the rings and the body from the head.
    engine::Ref<SmoothDamper> m_NeckSmoother;
    engine::Ref<SmoothDamper> m_FreeSmoother;

private:
    void HandleCreate() override;
    void Update() override;
    void InitializeLists(Followers& followers) override;
    void InitializeSmoother() override;
    void RingNeckUpdate(const RingNeckChange& change) override { OnRingNeckChanged.Raise(change); }

    static inline engine::Ref<CharacterNeckController> s_Instance;
};

}  // namespace sablewing::QXJ
