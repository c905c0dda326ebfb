/*
 * Varies a spawned brick by changing the parts listed in m_TransformsToFlip. Flip is the entry: it
 * draws from the level's random and calls the steps that the brick's flags allow, each working on
 * what the one before it left. The order and number of draws decide the level, so a step moved or
 * added changes all that follows.
 */
#include "run/level/LevelBrick.h"

namespace sablewing::QXJ {

using engine::Quat;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {

struct Pose {
    Vec3 position;
    Quat rotation;
};

// Copies the poses before any part moves, so the callers can write to the parts without losing a
// pose still to be handed out.
std::vector<Pose> ShuffledPoses(const std::vector<Ref<SceneObject>>& parts, LevelBrick::LehmerRandom& random) {
    std::vector<Pose> poses;
    for (const auto& part : parts) poses.push_back({part->Position(), part->Rotation()});
    Tarnwell::SeededRandom::SeededRandomExtensions::Shuffle(poses, &random);
    return poses;
}

}  // namespace

void LevelBrick::Describe(engine::TypeInfo<LevelBrick>& type) {
    type.Field("m_LevelBrickType", &LevelBrick::m_LevelBrickType);
    type.Field("m_EndBrickPosition", &LevelBrick::m_EndBrickPosition);
    type.Field("m_EndBrickRotation", &LevelBrick::m_EndBrickRotation);
    type.Field("m_UseRotate", &LevelBrick::m_UseRotate);
    type.Field("m_UseNegativeScale", &LevelBrick::m_UseNegativeScale);
    type.Field("m_UseInverse", &LevelBrick::m_UseInverse);
    type.Field("m_UseInverseX", &LevelBrick::m_UseInverseX);
    type.Field("m_UseEnable", &LevelBrick::m_UseEnable);
    type.Field("m_TransformsToFlip", &LevelBrick::m_TransformsToFlip);
}

void LevelBrick::Flip(LehmerRandom& lehmerRandom) {
    // Stands before the coin toss, so a brick with this flag shows a single part whichever way the
    // toss falls.
    if (m_UseEnable) SetEnable(lehmerRandom);
    // Drawn even by a brick that allows no variation.
    if (lehmerRandom.Range(0.0f, 1.0f) < 0.5f) return;
    if (m_UseRotate) SetRotate();
    if (m_UseNegativeScale) SetNegativeScale();
    if (m_UseInverse) SetInverse(lehmerRandom);
    if (m_UseInverseX) SetInverseX(lehmerRandom);
}

void LevelBrick::SetEnable(LehmerRandom& lehmerRandom) {
    for (const auto& part : m_TransformsToFlip) part->SetActive(false);
    // Needs at least one part in the list, as one is picked from it.
    m_TransformsToFlip[lehmerRandom.Index(m_TransformsToFlip.size())]->SetActive(true);
}

void LevelBrick::SetRotate() {
    for (const auto& part : m_TransformsToFlip) part->SetLocalEulerAngles(part->LocalEulerAngles() + Vec3(0, 180, 0));
}

void LevelBrick::SetNegativeScale() {
    for (const auto& part : m_TransformsToFlip) part->SetLocalScale(part->LocalScale() * Vec3(-1, 1, 1));
}

void LevelBrick::SetInverse(LehmerRandom& lehmerRandom) {
    const auto poses = ShuffledPoses(m_TransformsToFlip, lehmerRandom);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        m_TransformsToFlip[i]->SetPosition(poses[i].position);
        m_TransformsToFlip[i]->SetRotation(poses[i].rotation);
    }
}

void LevelBrick::SetInverseX(LehmerRandom& lehmerRandom) {
    const auto poses = ShuffledPoses(m_TransformsToFlip, lehmerRandom);
    // Parts at x -5, 0 and 5 may end at 5, -5 and 0, while each keeps its own height, depth and
    // rotation.
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Vec3 own = m_TransformsToFlip[i]->Position();
        m_TransformsToFlip[i]->SetPosition({poses[i].position.x, own.y, own.z});
    }
}

}  // namespace sablewing::QXJ
