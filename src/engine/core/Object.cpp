#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Log.h"

namespace julienne {

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    // Never destroyed: static objects may hold or test handles until the process ends.
    static auto* table = new SlotTable();
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        Handle::generations = table.generations.data();
    }
    _handle.slot = table.freeSlots.back();
    _handle.generation = table.generations[_handle.slot];
    table.freeSlots.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
    if (!_handle.IsAlive()) return;
    SlotTable& table = Slots();
    // A slot whose generations have run out is retired.
    if (++table.generations[_handle.slot] != 0) table.freeSlots.push_back(_handle.slot);
}

void FailOnEmptyRef() { Fatal("an empty Ref was used: its object was never set or has been destroyed"); }

void FailOnForeignRef() { Fatal("a Ref can only point to an Object"); }

}  // namespace julienne
