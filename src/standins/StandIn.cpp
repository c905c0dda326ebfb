#include "standins/StandIn.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "services/sdk/Network.h"

namespace standins {
namespace {

std::string Joined(const std::string& call, const std::string& secret) {
    return secret.empty() ? call : call + " " + secret;
}

}  // namespace

void Journal::Add(std::string line) {
    // Drops the oldest line at 256, so Count sees just the lines still kept.
    if (m_Lines.size() == CAPACITY) m_Lines.pop_front();
    m_Lines.push_back(std::move(line));
}

int Journal::Count(std::string_view start) const {
    return static_cast<int>(std::ranges::count_if(m_Lines, [&](const auto& line) { return line.starts_with(start); }));
}

bool StandIn::IsOffline() const {
    return m_Condition == Condition::Offline || !engine::Service<Tarnwell::sdk::Network>().IsReachable();
}

void StandIn::Record(const std::string& call, const std::string& secret) {
    m_Calls.Add(Joined(call, secret));
    if (engine::App().IsDevelopmentBuild()) engine::log::Info("[{} stand-in] {}", m_Name, call);
}

void StandIn::Deliver(const std::string& event, bool allowed, const std::string& secret) {
    Record(event, secret);
    // The call is on record even when the service fails, so a test can tell an attempt from an
    // arrival.
    if (allowed && Succeeds()) m_Delivered.Add(Joined(event, secret));
}

void StandIn::AnswerAfter(float seconds, std::function<void()> answer) {
    engine::System<PendingAnswers>().Add(this, seconds, std::move(answer));
}

void PendingAnswers::Add(engine::Ref<StandIn> sender, float delay, std::function<void()> answer) {
    m_Pending.push_back({sender, engine::Time::FrameCount(), engine::Time::Real() + delay, std::move(answer)});
}

void PendingAnswers::DeliverDue() {
    // Empties the queue before walking it, because an answer may ask for another one and so append
    // to m_Pending.
    for (Pending& pending : std::exchange(m_Pending, {})) {
        // The frame check holds back an answer with no delay until a later frame.
        if (pending.frame == engine::Time::FrameCount() || pending.dueTime > engine::Time::Real()) {
            m_Pending.push_back(std::move(pending));
        } else if (pending.sender) {
            engine::log::Guard("a stand-in's answer", pending.answer);
        }
    }
}

}  // namespace standins
