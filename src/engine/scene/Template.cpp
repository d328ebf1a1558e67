/*
 * Keeps the build functions by name and turns them into node trees. BuildDormant does the building
 * for both uses: Instantiate wakes the result, while Prototype leaves it asleep on a shelf and
 * hands out the same tree again.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace julienne {

namespace {

struct Catalogue {
    std::unordered_map<std::string, std::shared_ptr<const Template::Build>> builds;
    std::unordered_map<std::string, Ref<Node>> prototypes;
    Ref<Node> shelf;
};

}  // namespace

Template::Template(std::string name, Build build)
    : _name(std::move(name)), _build(std::make_shared<const Build>(std::move(build))) {}

// The first registration of a name keeps its place in the catalogue. A second one is logged, yet
// the returned template still builds with its own function, while Named finds the first.
Template Template::Register(std::string name, Build build) {
    Template result(std::move(name), std::move(build));
    if (!Service<Catalogue>().builds.emplace(result._name, result._build).second) {
        Log::Error("The template \"{}\" is registered twice", result._name);
    }
    return result;
}

Template Template::Named(std::string name) {
    Template result;
    result._name = std::move(name);
    return result;
}

std::vector<std::string> Template::Names() {
    std::vector<std::string> names;
    for (const auto& [name, build] : Service<Catalogue>().builds) names.push_back(name);
    // The map has no order of its own, so the names are sorted to give a stable list.
    std::sort(names.begin(), names.end());
    return names;
}

// A template's own function wins over the catalogue. The pointer is borrowed from whichever of the
// two holds it.
const Template::Build* Template::FindBuild() const {
    if (_build) return _build.get();
    const auto& builds = Service<Catalogue>().builds;
    const auto found = builds.find(_name);
    return found == builds.end() ? nullptr : found->second.get();
}

Node* Template::BuildDormant(Node* parent) const {
    const Build* build = FindBuild();
    if (!build) {
        Log::Error("There is no template \"{}\"", _name);
        return nullptr;
    }
    // A template looks the same wherever it is put, so it does not take its parent's layer.
    Node& root = Node::CreateDormant(_name, parent).SetLayer(0);
    (*build)(root);
    return &root;
}

const Node* Template::Prototype() const {
    // Checked first, so that asking for a missing template logs nothing and leaves no entry
    // behind.
    if (!*this) return nullptr;
    Catalogue& catalogue = Service<Catalogue>();
    if (!catalogue.shelf) {
        catalogue.shelf = &Node::CreateDormant("Prototypes");
        // Persistent, so that LoadNow does not destroy the prototypes with the old scene.
        catalogue.shelf->MakePersistent();
    }
    // This reference stays valid if the build asks for other prototypes, since an unordered_map
    // does not move its elements when it grows.
    Ref<Node>& prototype = catalogue.prototypes[_name];
    if (!prototype) prototype = BuildDormant(catalogue.shelf);
    return prototype;
}

Node* Instantiate(const Template& source, Node* parent) {
    Node* root = source.BuildDormant(parent);
    if (root) root->Wake();
    return root;
}

Node* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Node* parent) {
    Node* root = source.BuildDormant(parent);
    // The pose is set before Wake, so creation hooks already see the final place.
    if (root) root->SetPose(position, rotation).Wake();
    return root;
}

}  // namespace julienne
