#include "foundation/pool/TemplatePool.h"

#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePoolableObject.h"

namespace julienne {

namespace {
bool IsPlaying() { return Application::Current().isPlaying; }
}  // namespace

void TemplatePool::Initialize(std::string ident, PoolSettings settings, std::vector<Template> templates) {
    _identifier = std::move(ident);
    _settings = settings;
    _templates = std::move(templates);
    _clock.Start(_settings);
    if (_settings.Prewarm()) Reset();
}

void TemplatePool::OnStart() {
    if (_settings.Prewarm()) Reset();
}

void TemplatePool::SetSettings(const PoolSettings& settings) {
    _settings = settings;
    _settings.Validate();
}

PoolManager* TemplatePool::Manager() {
    if (!_cachedManager) _cachedManager = Get<PoolManager>();
    return _cachedManager.Get();
}

void TemplatePool::Log(std::string_view message) const { PoolClock::Log(_settings, _identifier, Count(), message); }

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

void TemplatePool::Push(Node* object) {
    Log("Push " + PooledNodes::TextOf(object));
    // Storing a node twice would hand it to two callers later.
    if (!object || _objects.Contains(*object)) return;
    _objects.Append(*object);
    PooledNodes::PlaceOnPush(*object, GetNode(), _settings);
}

void TemplatePool::Reset() {
    if (!IsPlaying()) return;
    while (Count() < _settings.MinItems()) {
        Node* object = Create();
        // Without templates nothing can be made, and the pool stays short.
        if (!object) break;
        _objects.Append(*object);
    }
    while (Count() > _settings.Threshold()) _objects.TakeFirst()->Destroy();
    Log("Prewarm/Reset");
}

void TemplatePool::Tick() {
    if (!IsPlaying()) return;
    const int periods = _clock.TakePeriods(_settings);
    if (periods <= 0) return;
    if (Count() > _settings.Threshold()) {
        for (int i = std::min(periods, Count() - _settings.Threshold()); i > 0; --i) {
            Log("Threshold exceeded: Deleting item");
            _objects.TakeFirst()->Destroy();
        }
    } else if (Count() < _settings.MinItems()) {
        for (int i = std::min(periods, _settings.MinItems() - Count()); i > 0; --i) {
            Log("Below MinItems: Adding item");
            Node* object = Create();
            if (!object) break;
            _objects.Append(*object);
        }
    }
}

void TemplatePool::Clear() {
    Log("Clear");
    _objects.DestroyAll();
}

void TemplatePoolableObject::ReturnToPool() {
    if (TemplatePool* pool = _cachedPool.Get()) pool->Push(&GetNode());
}

void TemplatePoolableObject::CopyFrom(const Component& source, const CopyMap& map) {
    _cachedPool = map(static_cast<const TemplatePoolableObject&>(source)._cachedPool);
}

}  // namespace julienne
