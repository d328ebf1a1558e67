#include "foundation/pool/TemplatePool.h"

#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "foundation/pool/TemplatePoolableObject.h"

namespace julienne {

namespace {
bool IsPlaying() { return Application::Current().isPlaying; }
}  // namespace

void TemplatePool::Initialize(std::string ident, PoolSettings settings, std::vector<Template> templates) {
    _templates = std::move(templates);
    Start(std::move(ident), settings);
}

Node* TemplatePool::Create() {
    if (_templates.empty()) return nullptr;
    const Template& source = _templates[Random::Range(0, static_cast<int>(_templates.size()))];
    const Node* prototype = source.Prototype();
    if (!prototype) return nullptr;
    // The template's own placement, taken as a world pose.
    Node* object = Instantiate(source, prototype->LocalPosition(), prototype->LocalRotation(), &GetNode());
    if (!object) return nullptr;
    // Callers and debug lines know a pooled node by its template's name.
    object->SetName(prototype->Name());
    object->GetOrAdd<TemplatePoolableObject>().Initialize(*this);
    if (_settings.AutoEnableDisable()) object->SetActive(false);
    return object;
}

Node* TemplatePool::Pop(Node* parent) {
    Node* object = _objects.TakeFirst();
    if (!object) {
        if (!_settings.AutoCreate() && IsPlaying()) return nullptr;
        Log("Auto create item");
        object = Create();
    }
    if (!object) return nullptr;
    PooledNodes::PlaceOnPop(*object, parent, _settings);
    Log("Pop " + PooledNodes::TextOf(object));
    return object;
}

bool TemplatePool::CreateStored() {
    Node* object = Create();
    if (!object) return false;
    _objects.Append(*object);
    return true;
}

void TemplatePool::FillToMinimum() {
    while (Count() < _settings.MinItems()) {
        if (!CreateStored()) break;
    }
}

void TemplatePoolableObject::ReturnToPool() {
    if (TemplatePool* pool = _cachedPool.Get()) pool->Push(&GetNode());
}

void TemplatePoolableObject::CopyFrom(const Component& source, const CopyMap& map) {
    _cachedPool = map(static_cast<const TemplatePoolableObject&>(source)._cachedPool);
}

}  // namespace julienne
