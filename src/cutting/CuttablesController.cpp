/*
 * Keeps one shared list of cuttables in a service, so that the static functions here work on the
 * same registry.
 */
#include "cutting/CuttablesController.h"

#include <algorithm>

#include "cutting/Cuttable.h"
#include "engine/core/Service.h"

namespace julienne {
namespace {

struct Registry {
    std::vector<Ref<Cuttable>> cuttables;
};

std::vector<Ref<Cuttable>>& List() { return Service<Registry>().cuttables; }

}  // namespace

const std::vector<Ref<Cuttable>>& CuttablesController::Cuttables() { return List(); }

void CuttablesController::Register(Cuttable* cuttable) {
    std::vector<Ref<Cuttable>>& list = List();
    // Null and an already listed cuttable are ignored, so a single Unregister is enough however
    // often it was registered.
    if (cuttable && std::find(list.begin(), list.end(), cuttable) == list.end()) list.push_back(cuttable);
}

void CuttablesController::Unregister(Cuttable* cuttable) { std::erase(List(), cuttable); }

void CuttablesController::Clear() { List().clear(); }

}  // namespace julienne
