#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/content/Type.h"

namespace engine {

/// An event that content can bind as well as code. Authored calls run first, and a copy carries only those.
///
///     onClick:
///       - InterfaceManager.RequestAd                           # on the first active one in the scene
///       - {target: ../Panel, call: SettingsUI.Show, with: true}
///       - {target: ../Panel, call: SetActive, with: false}     # the one operation of objects themselves
class Action : public Event<> {
public:
    static Action FromContent(const Value& value);
    void Remap(const Remapper& remapper);

    /// An exception ends one call or handler and is logged.
    void Raise() const;

    bool HasSubscribers() const { return !m_Calls.empty() || Event::HasSubscribers(); }

private:
    struct Call {
        Ref<Trackable> target;
        const Type* searched = nullptr;  ///< Set in place of a target.
        Type::BoundOperation operation;
    };

    static Call ReadCall(const Value& value);

    std::vector<Call> m_Calls;
};

}  // namespace engine
