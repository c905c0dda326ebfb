#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace standins {

/// The latest lines of something, oldest first.
class Journal {
public:
    static constexpr std::size_t CAPACITY = 256;

    void Add(std::string line);
    void Clear() { m_Lines.clear(); }

    std::vector<std::string> Lines() const { return {m_Lines.begin(), m_Lines.end()}; }
    /// How many lines start with this text.
    int Count(std::string_view start = {}) const;

private:
    std::deque<std::string> m_Lines;
};

enum class Condition { Working, Failing, Offline };

/// Takes the place of an outside service, and sends nothing anywhere. A test reaches one as
/// `engine::System<MediationStandIn>()`, to read its journals or to make it slow, failing or offline.
class StandIn : public engine::Trackable {
public:
    Condition m_Condition = Condition::Working;
    float m_Latency = 0.2f;  ///< Real seconds to an answer.

    Journal m_Calls;
    Journal m_Delivered;  ///< The events that the real service would have received.

protected:
    explicit StandIn(std::string_view name) : m_Name(name) {}

    /// By its own condition, or because the device has no network.
    bool IsOffline() const;
    bool Succeeds() const { return m_Condition == Condition::Working && !IsOffline(); }

    /// A development build also logs the call, but never the `secret`: a key, a token or a unit id.
    void Record(const std::string& call, const std::string& secret = {});
    /// Records an event, which arrives unless the service is out of order or not `allowed` to send.
    void Deliver(const std::string& event, bool allowed = true, const std::string& secret = {});

    /// After `m_Latency`.
    void Answer(std::function<void()> answer) { AnswerAfter(m_Latency, std::move(answer)); }
    /// Never in this frame, even after 0 s.
    void AnswerAfter(float seconds, std::function<void()> answer);

private:
    std::string_view m_Name;
};

/// The stand-ins' answers on their way. They arrive at the start of a frame, as a real service's would.
class PendingAnswers {
public:
    void Add(engine::Ref<StandIn> sender, float delay, std::function<void()> answer);
    void DeliverDue();

private:
    struct Pending {
        engine::Ref<StandIn> sender;
        int frame;
        float dueTime;
        std::function<void()> answer;
    };

    std::vector<Pending> m_Pending;
};

}  // namespace standins
