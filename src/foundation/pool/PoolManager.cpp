#include "foundation/pool/PoolManager.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "foundation/pool/AssetRefPool.h"
#include "foundation/pool/TemplatePool.h"

namespace julienne {

TemplatePool* PoolManager::GetTemplatePool(const std::string& identifier, std::vector<Template> templates) {
    EnsureInitialized();
    if (IPool* pool = FindNamedPool(identifier)) return dynamic_cast<TemplatePool*>(pool);
    return _autoCreatePools ? CreateTemplatePool(identifier, std::nullopt, std::move(templates)) : nullptr;
}

TemplatePool* PoolManager::CreateTemplatePool(const std::string& name, std::optional<PoolSettings> settings,
                                              std::vector<Template> templates) {
    EnsureInitialized();
    if (IPool* pool = FindNamedPool(name)) return dynamic_cast<TemplatePool*>(pool);
    TemplatePool& pool = GetNode().Add<TemplatePool>();
    _poolsMap.emplace_back(name, &pool);
    pool.Initialize(name, settings.value_or(_defaultSettings), std::move(templates));
    return &pool;
}

bool PoolManager::HasTemplatePool(const std::string& identifier) {
    EnsureInitialized();
    return FindNamedPool(identifier) != nullptr;
}

AssetRefPool* PoolManager::GetAssetRefPool(const std::string& identifier, std::vector<AssetReference> references) {
    EnsureInitialized();
    if (IPool* pool = FindNamedPool(identifier)) return dynamic_cast<AssetRefPool*>(pool);
    return _autoCreatePools ? CreateAssetRefPool(identifier, std::nullopt, std::move(references)) : nullptr;
}

AssetRefPool* PoolManager::CreateAssetRefPool(const std::string& name, std::optional<PoolSettings> settings,
                                              std::vector<AssetReference> references) {
    EnsureInitialized();
    if (IPool* pool = FindNamedPool(name)) return dynamic_cast<AssetRefPool*>(pool);
    AssetRefPool& pool = GetNode().Add<AssetRefPool>();
    _poolsMap.emplace_back(name, &pool);
    pool.Initialize(name, settings.value_or(_defaultSettings), std::move(references));
    return &pool;
}

std::vector<IPool*> PoolManager::FindPools(std::string_view identifierStartsWith) {
    std::vector<IPool*> found;
    for (const auto& [identifier, pool] : _poolsMap) {
        if (pool && identifier.starts_with(identifierStartsWith)) found.push_back(pool.Get());
    }
    return found;
}

void PoolManager::DeletePools(std::string_view startsWith) {
    std::vector<IPool*> pools = FindPools(startsWith);
    for (auto pool = pools.rbegin(); pool != pools.rend(); ++pool) DeletePool(**pool);
}

void PoolManager::DeletePool(IPool& pool) {
    std::erase_if(_poolsMap, [&](const auto& entry) { return entry.second.Get() == &pool; });
    if (auto* component = dynamic_cast<Component*>(&pool)) component->DestroyComponent();
}

std::string PoolManager::GetUniqueIdentifier(const std::string& ident) const {
    if (!FindNamedPool(ident)) return ident;
    for (int number = 1;; ++number) {
        std::string candidate = ident + std::to_string(number);
        if (!FindNamedPool(candidate)) return candidate;
    }
}

void PoolManager::Initialize() {
    _poolsMap.clear();
    for (IPool* pool : GetNode().GetAll<IPool>()) {
        std::string identifier = GetUniqueIdentifier(pool->Identifier());
        pool->SetIdentifier(identifier);
        _poolsMap.emplace_back(std::move(identifier), pool);
    }
    _isInitialized = true;
}

void PoolManager::SetDefaultSettings(const PoolSettings& settings) {
    _defaultSettings = settings;
    _defaultSettings.Validate();
}

void PoolManager::OnUpdate() {
    EnsureInitialized();
    if (_poolsVersion != _typePoolsVersion) {
        _pools.clear();
        for (const auto& [type, pool] : _typePoolsMap) _pools.emplace_back(pool.get());
        _poolsVersion = _typePoolsVersion;
    }
    // A tick may add or remove type pools; the snapshot skips removed ones.
    const std::vector<Ref<IPool>> pools = _pools;
    for (const Ref<IPool>& pool : pools) {
        if (IPool* live = pool.Get()) live->Tick();
    }
}

IPool* PoolManager::FindNamedPool(std::string_view identifier) const {
    for (const auto& [name, pool] : _poolsMap) {
        if (name == identifier && pool) return pool.Get();
    }
    return nullptr;
}

IPool* PoolManager::FindTypePool(std::type_index type) const {
    for (const auto& [key, pool] : _typePoolsMap) {
        if (key == type) return pool.get();
    }
    return nullptr;
}

void PoolManager::AddTypePool(std::type_index type, std::unique_ptr<IPool> pool) {
    _typePoolsMap.emplace_back(type, std::move(pool));
    ++_typePoolsVersion;
}

void PoolManager::RemoveTypePool(std::type_index type) {
    std::erase_if(_typePoolsMap, [&](const auto& entry) { return entry.first == type; });
    ++_typePoolsVersion;
}

}  // namespace julienne
