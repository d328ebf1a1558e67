/*
 * Keeps a table of search functions by class name and runs the one that matches `scriptName`,
 * logging an error for an unregistered name.
 */
#include "foundation/singleton/ScriptFinder.h"

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {
struct Finders {
    std::map<std::string, ScriptFinder::Finder, std::less<>> byName;
};
}  // namespace

void ScriptFinder::AddFinder(std::string name, Finder finder) {
    // Registering a name again replaces its finder.
    Service<Finders>().byName[std::move(name)] = std::move(finder);
}

void ScriptFinder::FindScrips() {
    const auto& finders = Service<Finders>().byName;
    const auto finder = finders.find(scriptName);
    if (finder == finders.end()) return Log::Error("Error type name");
    for (Node* node : finder->second()) _objectsDict.try_emplace(scriptName, node);
}

}  // namespace julienne
