/*
 * Numbers property names and keeps a block's values in a vector sorted by those numbers. The name
 * table is shared by the whole process and guarded by a mutex, while blocks take no lock of their
 * own. Getters search with Find and fall back to zero or null; setters go through FindOrAdd, which
 * inserts what is missing.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace julienne {
namespace {

/// Names are interned for the life of the process, so ids stay valid across runs.
struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> indices;
    std::vector<const std::string*> names;
};

PropertyNames& Names() {
    // Never deleted, so names can still be looked up while other static objects are being
    // destroyed.
    static PropertyNames* names = new PropertyNames();
    return *names;
}

}  // namespace

PropertyId::PropertyId(const std::string& name) {
    PropertyNames& table = Names();
    const std::lock_guard lock(table.mutex);
    // The next free number is the count of names so far; a name already known ignores it and keeps
    // its own.
    const auto [found, isNew] = table.indices.try_emplace(name, static_cast<int>(table.names.size()));
    // Keys of an unordered_map stay where they are when it grows, so a pointer to one remains
    // valid.
    if (isNew) table.names.push_back(&found->first);
    _index = found->second;
}

const std::string& PropertyId::Name() const {
    PropertyNames& table = Names();
    const std::lock_guard lock(table.mutex);
    // The lock covers the vector, which may be growing; the string itself neither moves nor
    // changes once the lock is gone.
    return *table.names[static_cast<std::size_t>(_index)];
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : Vector4{};
}

TexturePtr PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    return found != _entries.end() && found->id == id ? &*found : nullptr;
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(PropertyId id) {
    // Kept sorted by id: equal blocks compare equal whatever the order in which they were filled.
    const auto found = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    if (found != _entries.end() && found->id == id) return *found;
    // The reference holds only until the next insertion or Clear, as the vector may move its
    // entries.
    return *_entries.insert(found, Entry{id, {}, nullptr});
}

}  // namespace julienne
