#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/AssetReference.h"
#include "engine/scene/Template.h"
#include "foundation/pool/Pool.h"
#include "foundation/singleton/SingletonComponent.h"

namespace julienne {

class AssetRefPool;
class TemplatePool;

/// Finds or makes pools: named pools of nodes (from templates or asset references), which are components on the
/// manager's node and tick by themselves, and one type pool per plain class, which the manager ticks every frame.
/// Pool identifiers share one namespace.
class PoolManager final : public SingletonComponent<PoolManager> {
public:
    /// Makes the pool when it is missing and `AutoCreatePools` is on; null otherwise, or when the identifier belongs
    /// to an asset-reference pool.
    TemplatePool* GetTemplatePool(const std::string& identifier, std::vector<Template> templates);
    /// The pool registered under `name`, else a new one; without settings it copies `DefaultSettings`.
    TemplatePool* CreateTemplatePool(const std::string& name, std::optional<PoolSettings> settings,
                                     std::vector<Template> templates);
    /// Whether a named pool of either kind has this identifier.
    bool HasTemplatePool(const std::string& identifier);
    AssetRefPool* GetAssetRefPool(const std::string& identifier, std::vector<AssetReference> references);
    AssetRefPool* CreateAssetRefPool(const std::string& name, std::optional<PoolSettings> settings,
                                     std::vector<AssetReference> references);

    template <class T>
    Pool<T>* GetTypePool() {
        if (IPool* pool = FindTypePool(typeid(T))) return static_cast<Pool<T>*>(pool);
        return _autoCreatePools ? CreateTypePool<T>() : nullptr;
    }
    /// The class's pool, else a new one; without settings it copies `DefaultSettings`.
    template <class T>
    Pool<T>* CreateTypePool(std::optional<PoolSettings> settings = std::nullopt) {
        if (IPool* pool = FindTypePool(typeid(T))) return static_cast<Pool<T>*>(pool);
        auto pool = std::make_unique<Pool<T>>(settings.value_or(_defaultSettings));
        Pool<T>* created = pool.get();
        AddTypePool(typeid(T), std::move(pool));
        return created;
    }
    template <class T>
    void DeletePool() {
        RemoveTypePool(typeid(T));
    }

    /// Named pools whose identifier begins with the text, in the order they were registered.
    std::vector<IPool*> FindPools(std::string_view identifierStartsWith);
    void DeletePools(std::string_view startsWith);
    /// Destroys a named pool's component and forgets it; its stored nodes stay where they are.
    void DeletePool(IPool& pool);
    /// `ident`, or `ident` followed by the first number from 1 that no named pool uses.
    std::string GetUniqueIdentifier(const std::string& ident) const;
    /// Registers the pool components of the manager's node again.
    void Initialize();

    bool AutoCreatePools() const { return _autoCreatePools; }
    void SetAutoCreatePools(bool value) { _autoCreatePools = value; }
    const PoolSettings& DefaultSettings() const { return _defaultSettings; }
    void SetDefaultSettings(const PoolSettings& settings);
    bool IsInitialized() const { return _isInitialized; }
    int Count() const { return static_cast<int>(_poolsMap.size() + _typePoolsMap.size()); }
    const std::vector<std::pair<std::string, Ref<IPool>>>& PoolsMap() const { return _poolsMap; }

    void OnUpdate() override;
    void OnDisable() override { _isInitialized = false; }

private:
    IPool* FindNamedPool(std::string_view identifier) const;
    IPool* FindTypePool(std::type_index type) const;
    void AddTypePool(std::type_index type, std::unique_ptr<IPool> pool);
    void RemoveTypePool(std::type_index type);
    void EnsureInitialized() {
        if (!_isInitialized) Initialize();
    }

    bool _autoCreatePools = true;
    PoolSettings _defaultSettings;
    /// In the order of registration.
    std::vector<std::pair<std::string, Ref<IPool>>> _poolsMap;
    std::vector<std::pair<std::type_index, std::unique_ptr<IPool>>> _typePoolsMap;
    /// The type pools as the per-frame pass last saw them; rebuilt whenever one is added or removed.
    std::vector<Ref<IPool>> _pools;
    int _typePoolsVersion = 0;
    int _poolsVersion = -1;
    bool _isInitialized = false;
};

}  // namespace julienne
