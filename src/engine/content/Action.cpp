/*
 * Reads authored calls from content, binds them to operations and runs them when the action is
 * raised. `FromContent` passes each item to `ReadCall`, which either resolves a target at once or
 * keeps a type to search the world for later. `Raise` runs each call under its own guard, then the
 * handlers subscribed from code.
 */
#include "engine/content/Action.h"

#include <algorithm>

#include "engine/content/ObjectPaths.h"
#include "engine/content/Registry.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The component that a call is meant for, on the object that `target` names.
Ref<Component> ReadTarget(const Value& target, const Type& type) {
    // A label picks out one component, which must be of the type; without a label the object's
    // first component of that type is taken.
    if (!SplitLabel(target.Text()).second.empty()) {
        const auto labelled = target.As<Ref<Component>>();
        if (labelled->GetType().IsA(type)) return labelled;
    } else {
        for (Component* component : target.As<Ref<SceneObject>>()->Components()) {
            if (component->GetType().IsA(type)) return component;
        }
    }
    target.Fail(fmt::format("there is no {} at {}", type.FullName(), target.Text()));
}

}  // namespace

Action Action::FromContent(const Value& value) {
    Action action;
    // A single call written without a list is wrapped, so it reads as a list of one.
    for (const Value& item : value.IsList() || value.IsNull() ? value.Items() : std::vector{value}) {
        action.m_Calls.push_back(ReadCall(item));
    }
    return action;
}

Action::Call Action::ReadCall(const Value& value) {
    if (value.IsMap()) value.AllowOnly({"target", "call", "with"});
    const Value call = value.IsMap() ? value["call"] : value;
    const auto target = value.IsMap() ? value.Find("target") : std::nullopt;
    const auto argument = value.IsMap() ? value.Find("with") : std::nullopt;

    // Handled before the split at the dot, as it has no type in front. The downcast holds because
    // the target is read as a `SceneObject`.
    if (call.Text() == "SetActive") {
        const auto setActive = [active = value["with"].As<bool>()](Trackable& object) {
            static_cast<SceneObject&>(object).SetActive(active);
        };
        return {.target = value["target"].As<Ref<SceneObject>>(), .operation = setActive};
    }

    const std::size_t dot = call.Text().rfind('.');
    const Type* type = App().GetRegistry().FindType(call.Text().substr(0, dot));
    // Without a dot, `substr` keeps the whole text, so a bare type name would be found; the npos
    // test rejects it.
    if (!type || dot == std::string::npos) call.Fail(fmt::format("\"{}\" is not Type.Operation", call.Text()));

    Call result;
    try {
        result.operation = type->Bind(call.Text().substr(dot + 1), argument ? &*argument : nullptr);
    } catch (const ContentError& error) {
        call.Fail(error.what());
    }
    if (target) {
        result.target = ReadTarget(*target, *type);
    } else {
        // The component is looked up afresh at each raise, so it need not exist yet when the
        // content is read.
        result.searched = type;
    }
    return result;
}

void Action::Remap(const Remapper& remapper) {
    for (Call& call : m_Calls) remapper.Apply(call.target);
}

void Action::Raise() const {
    for (const Call& call : m_Calls) {
        log::Guard("an authored call", [&] {
            if (call.searched) {
                const auto isWanted = [&](const Component& c) { return c.GetType().IsA(*call.searched); };
                const auto found = World::Get().FindComponents(isWanted, Search::ActiveOnly);
                if (found.empty()) throw std::logic_error("There is no active " + call.searched->FullName());
                call.operation(*found.front());
            } else if (call.target) {
                // A target destroyed since reading is passed over silently, while a search that
                // finds nothing throws and is logged.
                call.operation(*call.target);
            }
        });
    }
    RaiseGuarded("a handler of an action");
}

}  // namespace engine
