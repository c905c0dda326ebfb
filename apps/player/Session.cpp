/*
 * Drives the game frame by frame with a simulated player and measures each run. Boot comes first
 * and ends in the open menu, which is where each Play begins and ends. Both work through RunUntil,
 * which alternates one action of the player with one frame until a condition holds or time runs
 * out. RunFrame adds its measurements to the shared m_Attempt and to the run's own lists; Play
 * clears these at its start, so frames from booting do not count, and turns them into the final
 * figures at its end.
 */
#include "player/Session.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "core/pooling/ObjectPool.h"
#include "core/save/Save.h"
#include "engine/host/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/finish/SizeComparer.h"
#include "run/flow/DataLimits.h"
#include "run/flow/StateManager.h"
#include "run/level/LevelBrick.h"
#include "standins/DeviceStandIns.h"
#include "standins/MediationStandIn.h"

namespace player {
namespace {

using namespace sablewing::QXJ;
using Brackenmill::GameTemplate::State;
using Brackenmill::SaveSystem::Save;
namespace Time = engine::Time;

/// Real seconds of the game's clock; no run or chain of screens takes this long.
constexpr float PATIENCE = 240;

/// Of this thread alone, so that a busy machine does not count against the game.
double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

State CurrentState() {
    const auto states = StateManager::Instance();
    return states ? states->GetState() : State::MENU;
}

}  // namespace

std::string Attempt::ToJson() const {
    std::string types;
    for (const auto& type : brickTypes) types += fmt::format("{}\"{}\"", types.empty() ? "" : ", ", type);
    return fmt::format(
        R"({{"level": {}, "outcome": "{}", "rings": {}, "monument": {}, "seconds": {:.1f}, "coins": {}, )"
        R"("errors": {}, "objects": {}, "draw_calls_max": {}, "triangles_max": {}, )"
        R"("draw_calls_anywhere": {}, "frame_ms_median": {:.3f}, "frame_ms_max": {:.2f}, )"
        R"("lookups_per_frame": {:.0f}, "pool_growths": {}, "lost_to": "{}", "brick_types": [{}]}})",
        level, won ? "win" : "lose", rings, monument, seconds, coins, errors, objects, drawCallsMax, trianglesMax,
        drawCallsAnywhere, frameMsMedian, frameMsMax, lookupsPerFrame, poolGrowths, lostTo, types);
}

void Cause(Trouble trouble) {
    using standins::Condition;
    engine::System<standins::NetworkStandIn>().m_Condition =
        trouble == Trouble::offline ? Condition::Offline : Condition::Working;
    engine::System<standins::MediationStandIn>().m_Condition = trouble == Trouble::no_ads        ? Condition::Offline
                                                               : trouble == Trouble::failing_ads ? Condition::Failing
                                                                                                 : Condition::Working;
}

Session::Session(platform::HeadlessHost& device, Style style, std::uint64_t seed)
    : m_Player(*device.window, style, seed) {}

void Session::Boot(std::optional<int> level) {
    if (level) {
        Data& record = Save::Load<Data>();
        // Levels count from 1 outside and from 0 in the record, so 5 is stored as 4. The long long
        // keeps the subtraction from overflowing before the clamp.
        record.level = LimitOf(&Data::level).Clamp(*level - 1LL);
        Save::Store(record);
    }
    // Loaded after the record is stored, so that the scene can start from the new level.
    engine::Scenes::LoadNow(engine::App().Settings().scenes.at(0));
    ReturnToMenu();
}

Attempt Session::Play() {
    const int errorsBefore = engine::log::ErrorCount();
    const std::uint64_t growthsBefore = Tarnwell::Pooling::ObjectPool::AllGrowths();
    m_Attempt = {};
    m_RunFrameMs.clear();
    m_RunLookups = 0;

    PlayUntil([] { return CurrentState() == State::INGAME; });
    m_Attempt.level = Data::Current().level + 1;
    const float start = Time::Now();

    // Where each brick starts; one counts as met once the runner's feet have passed its start.
    std::vector<std::pair<float, LevelBrickType>> bricks;
    for (const auto& brick : engine::FindComponents<LevelBrick>())
        bricks.emplace_back(brick->Object().Position().z, brick->m_LevelBrickType);
    float farthest = -engine::INFINITE;

    bool hasFinished = false;
    bool hasFallen = false;
    const engine::Trackable listener;
    // The handlers write to locals of this call, so they must not run after it returns; that is
    // why the listener they are subscribed with is a local too.
    FinishLineBehaviour::OnFinishLineReached.Subscribe(listener, [&] { hasFinished = true; });
    CharacterModel::OnCharacterFall.Subscribe(listener, [&] { hasFallen = true; });
    PlayUntil([&] {
        const auto neck = CharacterNeckController::Instance();
        // The count freezes at the finish line, so what happens to the rings beyond it does not
        // change the figure.
        if (neck && !hasFinished) m_Attempt.rings = neck->RingCount();
        if (const auto runner = CharacterModel::Instance())
            farthest = std::max(farthest, runner->Object().Position().z);
        return CurrentState() != State::INGAME;
    });
    m_Attempt.seconds = Time::Now() - start;
    m_Attempt.won = CurrentState() == State::WIN;
    // The runner loses only by a hole, which makes it fall, or by a head under water.
    if (!m_Attempt.won) m_Attempt.lostTo = hasFallen ? "hole" : "water";
    std::set<LevelBrickType> met;
    for (const auto& [z, type] : bricks) {
        // With bricks starting at 0, 20 and 40 and a runner that got to 25, the first two count.
        // The set drops repeated types and keeps the rest in enum order.
        if (z <= farthest) met.insert(type);
    }
    for (const LevelBrickType type : met) m_Attempt.brickTypes.push_back(engine::EnumName(type));
    // Read before going back to the menu, while the scene of the win is still up. A lost run keeps
    // -1.
    if (m_Attempt.won) m_Attempt.monument = engine::FindComponent<SizeComparer>()->ObjectiveToReach();

    // Coins, objects, errors and pool growths are read after this, so they include the way back to
    // the menu.
    ReturnToMenu();
    const auto middle = m_RunFrameMs.begin() + std::ssize(m_RunFrameMs) / 2;
    // This puts the middle value in its place without a full sort: the third of five, or the
    // fourth of six. With no frames the iterator is the end and is not read.
    std::ranges::nth_element(m_RunFrameMs, middle);
    m_Attempt.frameMsMedian = m_RunFrameMs.empty() ? 0 : *middle;
    m_Attempt.lookupsPerFrame =
        m_RunFrameMs.empty() ? 0 : static_cast<double>(m_RunLookups) / static_cast<double>(m_RunFrameMs.size());
    m_Attempt.coins = Data::Current().coins;
    m_Attempt.objects = engine::ObjectCount();
    m_Attempt.errors = engine::log::ErrorCount() - errorsBefore;
    m_Attempt.poolGrowths = Tarnwell::Pooling::ObjectPool::AllGrowths() - growthsBefore;
    return m_Attempt;
}

void Session::PlayUntil(const std::function<bool()>& condition) {
    RunUntil(condition, &Player::Act);
    m_Player.LetGo();
}

void Session::ReturnToMenu() {
    // The old level lingers for a frame, and a dialog may still be on its way: the menu must stay open for a moment.
    constexpr float SETTLING_TIME = 0.5f;
    float lastClosed = Time::Real();
    const auto hasSettled = [&] {
        // A menu found closed restarts the half second, so one that opens and closes again does
        // not count as settled.
        if (!Player::IsMenuOpen()) lastClosed = Time::Real();
        return Time::Real() - lastClosed >= SETTLING_TIME;
    };
    RunUntil(hasSettled, &Player::ActUntilMenu);
}

void Session::RunUntil(const std::function<bool()>& condition, void (Player::*act)()) {
    const float deadline = Time::Real() + PATIENCE;
    // Checked before acting, so a condition that already holds costs no frame, and one met just as
    // time runs out still counts.
    while (!condition()) {
        if (Time::Real() > deadline) {
            throw std::runtime_error(fmt::format("The game makes no progress: scene {}, state {}",
                                                 engine::Scenes::ActiveName(), engine::EnumName(CurrentState())));
        }
        (m_Player.*act)();
        RunFrame();
    }
}

void Session::RunFrame() {
    engine::Application& application = engine::App();
    const bool drewFrames = application.DrawsFrames();
    // Drawing is off while the frame is timed, which keeps its cost out of the figures; the
    // earlier setting is put back afterwards.
    application.SetDrawsFrames(false);
    const std::uint64_t lookupsBefore = engine::ComponentsLookedAt();
    const double start = ProcessorMilliseconds();
    application.RunFrame();
    const double spent = ProcessorMilliseconds() - start;
    const std::uint64_t lookups = engine::ComponentsLookedAt() - lookupsBefore;
    application.SetDrawsFrames(drewFrames);

    // Read after the frame, so the frame that starts the run counts toward it and the one that
    // ends it does not.
    const bool inRun = CurrentState() == State::INGAME;
    m_Attempt.frameMsMax = std::max(m_Attempt.frameMsMax, spent);
    if (inRun) {
        m_RunFrameMs.push_back(spent);
        m_RunLookups += lookups;
    }

    if (countsDraws) {
        application.Draw();
        const engine::RenderStats& stats = engine::graphics::Stats();
        m_Attempt.drawCallsAnywhere = std::max(m_Attempt.drawCallsAnywhere, stats.drawCalls);
        if (inRun) {
            m_Attempt.drawCallsMax = std::max(m_Attempt.drawCallsMax, stats.drawCalls);
            m_Attempt.trianglesMax = std::max(m_Attempt.trianglesMax, stats.triangles);
        }
    }
    // Comes after the timed part, so a slow callback, such as one saving a screenshot, adds
    // nothing to the frame's milliseconds.
    if (afterEachFrame) afterEachFrame();
}

}  // namespace player
