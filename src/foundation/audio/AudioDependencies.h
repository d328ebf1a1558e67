#pragma once

// The few pieces of the foundation's singletons, preference values, value ranges and pools that audio leans on, in the
// shape in which the rest of the foundation offers them. When those arrive, this header gives way to theirs:
//     foundation/singleton/SingletonComponent.h, foundation/singleton/AssetSingleton.h,
//     foundation/prefs/PrefsProperty.h, foundation/util/MinMax.h, foundation/pool/PoolManager.h and PoolExtension.h.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/math/Random.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Archive.h"
#include "engine/serialization/Assets.h"
#include "engine/storage/Preferences.h"

namespace julienne {

/// A manager of which the game has one, reached through `T::Instance()`; null while none lives.
template <class T>
class SingletonComponent : public Component {
public:
    static T* Instance() { return InstanceIfExist(); }
    static T* InstanceIfExist() { return Registered().instance.Get(); }

    void OnAttach() override {
        if (!Registered().instance) Registered().instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (Registered().instance.Get() == this) Registered().instance = nullptr;
    }

private:
    struct Registry {
        Ref<T> instance;
    };
    static Registry& Registered() { return Service<Registry>(); }
};

/// A settings asset of which the game has one, under the class's name; defaults and a warning when there is none.
template <class T>
class AssetSingleton : public Asset {
public:
    static T& Instance() {
        std::shared_ptr<T>& cached = Service<Cache>().instance;
        if (!cached) {
            cached = Assets::Load<T>(TypeName<T>());
            if (!cached) {
                Log::Warning("No instance of {} found, using default values", TypeName<T>());
                cached = std::make_shared<T>();
            }
        }
        return *cached;
    }

private:
    struct Cache {
        std::shared_ptr<T> instance;
    };
};

/// A switch kept under one preference key: read once when made, written (unsaved) before subscribers hear of a change.
class BoolPrefsProperty {
public:
    using Handler = Observable<bool>::Handler;

    BoolPrefsProperty(std::string key, bool defaultValue)
        : _key(std::move(key)), _value(Preferences::Current().GetInt(_key, defaultValue ? 1 : 0) != 0) {}
    BoolPrefsProperty(const BoolPrefsProperty&) = delete;

    bool Value() const { return _value.Value(); }
    void Set(bool value) {
        if (value == _value.Value()) return;
        Preferences::Current().SetInt(_key, value ? 1 : 0);
        _value.SetAndNotify(value);
    }
    Subscription Subscribe(Owner owner, Handler handler) const { return _value.Subscribe(owner, std::move(handler)); }

private:
    std::string _key;
    Observable<bool> _value;
};

/// Bounds as settings author them: `{"min": ..., "max": ...}`.
struct MinMaxFloat {
    float min = 0, max = 0;

    /// Both ends included; one draw from the shared generator.
    float Random() const { return julienne::Random::Range(min, max); }
    void Fields(Archive& archive) { archive("min", min)("max", max); }
};

class TemplatePool;

/// Marks a node that came out of a pool, so that it can go back.
class PooledObject final : public Component {
public:
    Ref<TemplatePool> pool;
};

/// Idle copies of one template, kept switched off under the pool's node.
class TemplatePool final : public Object {
public:
    TemplatePool(std::string identifier, Template source) : _identifier(std::move(identifier)), _template(source) {}

    /// An idle node or a new copy, switched on under `parent`; null without a template.
    Node* Pop(Node* parent) {
        Node* node = nullptr;
        while (!node && !_idle.empty()) {
            node = _idle.front().Get();
            _idle.pop_front();
        }
        if (!node) {
            node = Instantiate(_template, parent);
            if (!node) return nullptr;
            node->GetOrAdd<PooledObject>().pool = this;
        }
        node->SetParent(parent, false);
        node->SetActive(true);
        return node;
    }
    void Push(Node& node) {
        for (const Ref<Node>& idle : _idle) {
            if (idle.Get() == &node) return;
        }
        node.SetActive(false);
        node.SetParent(&Holder(), false);
        _idle.emplace_back(&node);
    }

private:
    Node& Holder() {
        if (!_holder) {
            _holder = &Node::Create(_identifier + " pool");
            _holder->MakePersistent();
        }
        return *_holder;
    }

    std::string _identifier;
    Template _template;
    std::deque<Ref<Node>> _idle;
    Ref<Node> _holder;
};

/// The run's pools, by identifier.
class PoolManager {
public:
    static PoolManager* Instance() { return &Service<PoolManager>(); }

    TemplatePool* GetTemplatePool(const std::string& identifier, const std::vector<Template>& templates) {
        std::unique_ptr<TemplatePool>& pool = _pools[identifier];
        if (!pool && !templates.empty()) pool = std::make_unique<TemplatePool>(identifier, templates.front());
        return pool.get();
    }

private:
    std::map<std::string, std::unique_ptr<TemplatePool>> _pools;
};

class PoolExtension {
public:
    /// Back to its pool when it came from one that still lives, else destroyed.
    static void ReturnToPoolOrDestroy(Node& node) {
        const PooledObject* marker = node.Get<PooledObject>();
        if (TemplatePool* pool = marker ? marker->pool.Get() : nullptr) {
            pool->Push(node);
        } else {
            node.Destroy();
        }
    }
};

}  // namespace julienne
