#include "engine/core/Service.h"

#include <vector>

namespace julienne {

namespace {

std::vector<std::shared_ptr<void>>& Kept() {
    // Never destroyed: static destructors must not run services after the engine has gone.
    static auto* kept = new std::vector<std::shared_ptr<void>>();
    return *kept;
}

}  // namespace

void Services::Keep(std::shared_ptr<void> service) { Kept().push_back(std::move(service)); }

void Services::DestroyAll() {
    // A destructor may use another service and so add to the list.
    while (!Kept().empty()) {
        const std::shared_ptr<void> newest = std::move(Kept().back());
        Kept().pop_back();
    }
}

}  // namespace julienne
