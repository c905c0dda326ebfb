#include "engine/base/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

/// An empty reference names slot 0 in generation 0, which never comes.
constinit detail::LifeSlot g_NoSlots[] = {{nullptr, 1}};

struct LifeTable {
    std::vector<detail::LifeSlot> slots{g_NoSlots[0]};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: static references and events may be looked at until the process ends.
LifeTable& Table() {
    static LifeTable& table = *new LifeTable;
    return table;
}

}  // namespace

constinit detail::LifeSlot* detail::g_LifeSlots = g_NoSlots;

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("Used an empty or destroyed reference to " + FullTypeName(type));
}

Trackable::Trackable() {
    LifeTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        detail::g_LifeSlots = table.slots.data();
    }
    const std::uint32_t slot = table.free.back();
    table.free.pop_back();
    table.slots[slot].owner = this;
    m_Life = {slot, table.slots[slot].generation};
}

Trackable::~Trackable() {
    Revoke();
}

void Trackable::Revoke() {
    if (!IsAlive()) return;
    LifeTable& table = Table();
    table.slots[m_Life.slot] = {nullptr, m_Life.generation + 1};
    table.free.push_back(m_Life.slot);
}

}  // namespace engine
