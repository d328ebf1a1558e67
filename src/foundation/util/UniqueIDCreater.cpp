/*
 * Draws random identifiers and redraws while the result is already taken. UniqueIDCreater keeps
 * its list in a shared service, so its calls see the same identifiers until Clear, while each
 * IDRandomizer checks only its own preparedIds.
 */
#include "foundation/util/UniqueIDCreater.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/math/Random.h"

namespace julienne {

namespace {
struct Registry {
    std::vector<int> createdIds;
};

std::vector<int>& CreatedIds() { return Service<Registry>().createdIds; }

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }
}  // namespace

int UniqueIDCreater::GetNewID() {
    std::vector<int>& ids = CreatedIds();
    int id = Random::Range(0, 10'000'000);
    while (Contains(ids, id)) id = Random::Range(0, 10'000'000);
    ids.push_back(id);
    return id;
}

bool UniqueIDCreater::AddID(int id) {
    std::vector<int>& ids = CreatedIds();
    if (Contains(ids, id)) {
        Log::Error("----[UniqueIDCreater] ID already [{}] Exist!!!", id);
        return false;
    }
    ids.push_back(id);
    return true;
}

void UniqueIDCreater::Clear() { CreatedIds().clear(); }

// The result is not reserved: until the caller passes it to AddID, a later call may return it
// again.
int IDRandomizer::GetFreeID() const {
    int id = Random::Range(0, 1'000'000);
    while (Contains(preparedIds, id)) id = Random::Range(0, 1'000'000);
    return id;
}

void IDRandomizer::AddID(int id) {
    if (!Contains(preparedIds, id)) preparedIds.push_back(id);
}

// Erases every equal entry, so the identifier is free even if preparedIds was filled directly with
// duplicates.
void IDRandomizer::RemoveID(int id) { std::erase(preparedIds, id); }

}  // namespace julienne
