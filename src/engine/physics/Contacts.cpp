/*
 * Delivers a contact to the components of one object. The public overloads pick a hook by stage
 * and hand it to the template, which calls it on the components in turn, with `log::Guard` around
 * each call.
 */
#include "engine/physics/Contacts.h"

namespace engine {

template <class Argument>
void ContactHooks::Tell(SceneObject& object, void (Component::*hook)(Argument),
                        std::type_identity_t<Argument> argument) {
    // A hook may add or remove components, which would upset a loop over the object's own list.
    const std::vector<Component*> components(object.Components().begin(), object.Components().end());
    for (Component* component : components) {
        // Asked again before each call, because an earlier hook may have destroyed this component
        // or switched the object off.
        if (!component->IsAlive() || !object.ActiveInHierarchy()) continue;
        log::Guard(component->GetType().FullName(), [&] { (component->*hook)(argument); });
    }
}

void ContactHooks::Tell(Collider& receiver, ContactStage stage, Collider& trigger) {
    // Indexed by `ContactStage`, so the order has to stay Enter, Stay, Exit; Exit is 2 and picks
    // the third hook. The other three tables follow the same rule.
    constexpr Hooks<Collider&> HOOKS{&Component::HandleTriggerEnter, &Component::HandleTriggerStay,
                                     &Component::HandleTriggerExit};
    Tell(receiver.Object(), HOOKS[static_cast<int>(stage)], trigger);
}

void ContactHooks::Tell(Collider& receiver, ContactStage stage, const Collision& collision) {
    constexpr Hooks<const Collision&> HOOKS{&Component::HandleCollisionEnter, &Component::HandleCollisionStay,
                                            &Component::HandleCollisionExit};
    Tell(receiver.Object(), HOOKS[static_cast<int>(stage)], collision);
}

void ContactHooks::Tell(Collider2D& receiver, ContactStage stage, Collider2D& trigger) {
    constexpr Hooks<Collider2D&> HOOKS{&Component::HandleTriggerEnter2D, &Component::HandleTriggerStay2D,
                                       &Component::HandleTriggerExit2D};
    Tell(receiver.Object(), HOOKS[static_cast<int>(stage)], trigger);
}

void ContactHooks::Tell(Collider2D& receiver, ContactStage stage, const Collision2D& collision) {
    constexpr Hooks<const Collision2D&> HOOKS{&Component::HandleCollisionEnter2D, &Component::HandleCollisionStay2D,
                                              &Component::HandleCollisionExit2D};
    Tell(receiver.Object(), HOOKS[static_cast<int>(stage)], collision);
}

}  // namespace engine
