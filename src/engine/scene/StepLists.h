#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Registry;

/// The components that want each step, in the order they get it: by their type's rank, then as they were enabled.
class StepLists {
public:
    /// Works out the ranks of types from the precedences that were declared. Throws on a cycle.
    void Order(const Registry& registry);
    int Rank(const Component& component, Hook hook) const { return RecordOf(component).rank[Index(hook)]; }

    void Enlist(Component& component);
    /// Notes that a type does not override a step, so that its components stay off that list.
    void MarkIdle(const Component& component, Hook hook);

    /// Also starts what those `Start`s enable.
    void RunStarts();
    void Run(Hook hook);
    /// How many components the next run of a step will visit.
    std::size_t CountOf(Hook hook) const {
        return m_Lists[Index(hook)].running.size() + m_Lists[Index(hook)].joining.size();
    }

private:
    struct TypeRecord {
        std::array<int, HOOK_COUNT> rank{};
        std::array<bool, HOOK_COUNT> idle{};
    };

    struct Entry {
        Ref<Component> component;
        int rank;
    };

    struct List {
        std::vector<Entry> running;
        std::vector<Entry> joining;
    };

    static std::size_t Index(Hook hook) { return static_cast<std::size_t>(hook); }
    static std::uint8_t Bit(Hook hook) { return static_cast<std::uint8_t>(1u << Index(hook)); }

    const TypeRecord& RecordOf(const Component& component) const;
    TypeRecord& EditRecord(const Type& type);
    bool Wants(const Component& component, Hook hook) const;
    static void Call(Component& component, Hook hook);

    std::vector<TypeRecord> m_Types;
    std::array<List, HOOK_COUNT> m_Lists;
};

}  // namespace engine
