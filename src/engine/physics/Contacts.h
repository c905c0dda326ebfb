#pragma once

#include <algorithm>
#include <map>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"

namespace engine {

enum class ContactStage { Enter, Stay, Exit };

/// Calls the contact hooks of every component on a collider's object.
class ContactHooks {
public:
    static void Tell(Collider& receiver, ContactStage stage, Collider& trigger);
    static void Tell(Collider& receiver, ContactStage stage, const Collision& collision);
    static void Tell(Collider2D& receiver, ContactStage stage, Collider2D& trigger);
    static void Tell(Collider2D& receiver, ContactStage stage, const Collision2D& collision);

private:
    template <class Argument>
    using Hooks = std::array<void (Component::*)(Argument), 3>;

    template <class Argument>
    static void Tell(SceneObject& object, void (Component::*hook)(Argument), std::type_identity_t<Argument> argument);
};

/// Remembers which pairs of colliders touched in the last step, and tells both sides what changed. Pairs are told in
/// the order of their colliders' ages, the older collider first.
template <class ColliderType, class CollisionType>
class ContactLedger {
public:
    struct Contact {
        Ref<ColliderType> older;
        Ref<ColliderType> younger;
        bool isTrigger = true;
        CollisionType seenByOlder;
        CollisionType seenByYounger;
    };
    using Contacts = std::map<std::pair<int, int>, Contact>;

    /// The entry of a pair, added if it is new.
    static Contact& Note(Contacts& contacts, ColliderType& a, ColliderType& b) {
        if (a.InstanceId() > b.InstanceId()) return Note(contacts, b, a);
        const Contact fresh{a, b, a.IsTrigger() || b.IsTrigger(), {.collider = b}, {.collider = a}};
        return contacts.try_emplace({a.InstanceId(), b.InstanceId()}, fresh).first->second;
    }

    const Contacts& Touching() const { return m_Touching; }

    /// A collider that is switched off leaves its contacts without an exit.
    void Forget(const ColliderType& collider) {
        std::erase_if(m_Touching, [id = collider.InstanceId()](const auto& entry) {
            return entry.first.first == id || entry.first.second == id;
        });
    }

    /// Hooks may switch colliders off meanwhile, so this works from copies.
    void Report(const Contacts& now) {
        const Contacts before = std::exchange(m_Touching, now);
        for (const auto& [pair, contact] : before) {
            if (!now.contains(pair)) Tell(contact, ContactStage::Exit);
        }
        for (const auto& [pair, contact] : now) {
            Tell(contact, before.contains(pair) ? ContactStage::Stay : ContactStage::Enter);
        }
    }

private:
    static void Tell(const Contact& contact, ContactStage stage) {
        ColliderType* older = contact.older.Get();
        ColliderType* younger = contact.younger.Get();
        if (!older || !younger || !older->IsActiveAndEnabled() || !younger->IsActiveAndEnabled()) return;
        if (contact.isTrigger) {
            ContactHooks::Tell(*older, stage, *younger);
            if (older->IsAlive()) ContactHooks::Tell(*younger, stage, *older);
        } else {
            ContactHooks::Tell(*older, stage, contact.seenByOlder);
            if (older->IsAlive()) ContactHooks::Tell(*younger, stage, contact.seenByYounger);
        }
    }

    Contacts m_Touching;
};

}  // namespace engine
