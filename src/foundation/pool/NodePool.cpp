#include "foundation/pool/NodePool.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "foundation/pool/PoolManager.h"

namespace julienne {

namespace {
bool IsPlaying() { return Application::Current().isPlaying; }
}  // namespace

void NodePool::Start(std::string ident, PoolSettings settings) {
    _identifier = std::move(ident);
    _settings = settings;
    _clock.Start(_settings);
    if (_settings.Prewarm()) Reset();
}

void NodePool::OnStart() {
    if (_settings.Prewarm()) Reset();
}

void NodePool::SetSettings(const PoolSettings& settings) {
    _settings = settings;
    _settings.Validate();
}

PoolManager* NodePool::Manager() {
    if (!_cachedManager) _cachedManager = Get<PoolManager>();
    return _cachedManager.Get();
}

void NodePool::Log(std::string_view message) const { PoolClock::Log(_settings, _identifier, Count(), message); }

void NodePool::Push(Node* object) {
    Log("Push " + PooledNodes::TextOf(object));
    // Storing a node twice would hand it to two callers later.
    if (!object || _objects.Contains(*object)) return;
    _objects.Append(*object);
    PooledNodes::PlaceOnPush(*object, GetNode(), _settings);
}

void NodePool::Reset() {
    if (!IsPlaying()) return;
    FillToMinimum();
    while (Count() > _settings.Threshold()) _objects.TakeFirst()->Destroy();
    Log("Prewarm/Reset");
}

void NodePool::Tick() {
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
            if (!CreateStored()) break;
        }
    }
}

void NodePool::Clear() {
    Log("Clear");
    _objects.DestroyAll();
}

}  // namespace julienne
