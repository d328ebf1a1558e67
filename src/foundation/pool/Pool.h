#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "foundation/pool/IPool.h"
#include "foundation/pool/IPoolable.h"
#include "foundation/pool/PoolClock.h"

namespace julienne {

/// A pool of plain objects of one class, made by its default constructor and shared through `std::shared_ptr`.
/// The pool manager keeps one per class (`PoolManager::GetTypePool<T>`) and ticks it every frame. A popped object
/// belongs to its caller until it is pushed back; the caller then drops its own pointer.
template <class T>
class Pool final : public Object, public IPool {
public:
    /// Without settings it takes fresh defaults.
    explicit Pool(std::optional<PoolSettings> settings = std::nullopt)
        : _identifier(TypeName<T>()), _settings(settings.value_or(PoolSettings{})) {
        _clock.Start(_settings);
        if (_settings.Prewarm()) Reset();
    }
    Pool(const Pool&) = delete;

    /// The oldest stored object, or a new one when `AutoCreate` allows; null when there is neither.
    std::shared_ptr<T> Pop() {
        std::shared_ptr<T> item;
        if (!_objects.empty()) {
            item = std::move(_objects.front());
            _objects.pop_front();
        } else if (_settings.AutoCreate() || !Application::Current().isPlaying) {
            Log("Auto create item");
            item = Create();
        }
        if (!item) return nullptr;
        if constexpr (std::is_base_of_v<IPoolable, T>) item->OnAfterPop();
        Log("Pop " + TypeName<T>());
        return item;
    }

    /// Stores the object while the game plays; one that is stored already is not stored again.
    void Push(std::shared_ptr<T> item) {
        Log("Push " + TypeName<T>());
        if (!Application::Current().isPlaying || !item) return;
        if (std::ranges::find(_objects, item) != _objects.end()) return;
        if constexpr (std::is_base_of_v<IPoolable, T>) item->OnBeforePush();
        _objects.push_back(std::move(item));
    }

    std::shared_ptr<T> Create() {
        auto item = std::make_shared<T>();
        if constexpr (std::is_base_of_v<ITypePoolable<T>, T>) item->Initialize(*this);
        return item;
    }

    const std::string& Identifier() const override { return _identifier; }
    void SetIdentifier(std::string identifier) override { _identifier = std::move(identifier); }
    PoolSettings& Settings() override { return _settings; }
    int Count() const override { return static_cast<int>(_objects.size()); }

    void Clear() override {
        Log("Clear");
        _objects.clear();
    }

    void Reset() override {
        if (!Application::Current().isPlaying) return;
        while (Count() < _settings.MinItems()) _objects.push_back(Create());
        while (Count() > _settings.Threshold()) _objects.pop_front();
        Log("Prewarm/Reset");
    }

    /// Trimmed objects are simply dropped.
    void Tick() override {
        const int periods = _clock.TakePeriods(_settings);
        if (periods <= 0) return;
        if (Count() > _settings.Threshold()) {
            for (int i = std::min(periods, Count() - _settings.Threshold()); i > 0; --i) {
                _objects.pop_front();
                Log("Threshold exceeded: Deleting item");
            }
        } else if (Count() < _settings.MinItems()) {
            for (int i = std::min(periods, _settings.MinItems() - Count()); i > 0; --i) {
                _objects.push_back(Create());
                Log("Below MinItems: Adding item");
            }
        }
    }

    void Log(std::string_view message) const { PoolClock::Log(_settings, _identifier, Count(), message); }

private:
    std::string _identifier;
    PoolSettings _settings;
    PoolClock _clock;
    std::deque<std::shared_ptr<T>> _objects;
};

}  // namespace julienne
