#include "foundation/pool/AssetRefPool.h"

#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/util/ArrayExtention.h"

namespace julienne {

namespace {
bool IsPlaying() { return Application::Current().isPlaying; }
}  // namespace

void AssetRefPool::Initialize(std::string ident, PoolSettings settings, std::vector<AssetReference> references) {
    _identifier = std::move(ident);
    _settings = settings;
    _references = std::move(references);
    _clock.Start(_settings);
    if (_settings.Prewarm()) Reset();
}

void AssetRefPool::OnStart() {
    if (_settings.Prewarm()) Reset();
}

void AssetRefPool::SetSettings(const PoolSettings& settings) {
    _settings = settings;
    _settings.Validate();
}

PoolManager* AssetRefPool::Manager() {
    if (!_cachedManager) _cachedManager = Get<PoolManager>();
    return _cachedManager.Get();
}

void AssetRefPool::Log(std::string_view message) const { PoolClock::Log(_settings, _identifier, Count(), message); }

void AssetRefPool::Create(Completion completion) {
    if (_references.empty()) return;
    const AssetReference reference = ArrayExtention::RandomObject(_references);
    // Runs only while this pool lives: the spawner's callbacks are owned by it.
    LoadAndSpawn(reference, [this, completion = std::move(completion)](Node* instance) {
        if (!instance) return Call(completion, nullptr);
        instance->GetOrAdd<AssetRefPoolableObject>().Initialize(*this);
        instance->SetParent(&GetNode(), true);
        if (_settings.AutoEnableDisable()) instance->SetActive(false);
        Call(completion, instance);
    });
}

AssetRefPoolCallbackPtr AssetRefPool::Pop(Node* parent) {
    auto callback = std::make_shared<AssetRefPoolCallback>();
    const auto deliver = [this, callback, hasParent = parent != nullptr, parentRef = Ref<Node>(parent)](Node* node) {
        if (node) {
            // A parent that died meanwhile leaves the node at the scene's root.
            PooledNodes::PlaceOnPop(*node, hasParent ? parentRef.Get() : nullptr, _settings);
            Log("Pop " + PooledNodes::TextOf(node));
        }
        callback->Invoke(node);
    };
    if (Node* stored = _objects.TakeFirst()) {
        deliver(stored);
    } else if (_settings.AutoCreate() || !IsPlaying()) {
        Log("Auto create item");
        Create(deliver);
    }
    return callback;
}

void AssetRefPool::Push(Node* object) {
    Log("Push " + PooledNodes::TextOf(object));
    if (!object || _objects.Contains(*object)) return;
    _objects.Append(*object);
    PooledNodes::PlaceOnPush(*object, GetNode(), _settings);
}

void AssetRefPool::CreateStored() {
    Create([this](Node* instance) {
        if (instance) _objects.Append(*instance);
    });
}

void AssetRefPool::Reset() {
    if (!IsPlaying()) return;
    for (int missing = _settings.MinItems() - Count(); missing > 0; --missing) CreateStored();
    while (Count() > _settings.Threshold()) _objects.TakeFirst()->Destroy();
    Log("Prewarm/Reset");
}

void AssetRefPool::Tick() {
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
            CreateStored();
        }
    }
}

void AssetRefPool::Clear() {
    Log("Clear");
    _objects.DestroyAll();
}

}  // namespace julienne
