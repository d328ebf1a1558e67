#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/serialization/Assets.h"

namespace julienne {

/// A settings asset of which the game has one, read from the settings record named after the class:
///
///     class GameSettings final : public AssetSingleton<GameSettings> { void Fields(Archive&) override; ... };
///     const float delay = GameSettings::Instance().interstitialDelay;
///
/// It is loaded on first use and kept for the run; without a record (or with one of another class) it is made with
/// its constructor's defaults and a warning. `OnInstanceCreated` runs once after each load, for building caches.
template <class T>
class AssetSingleton : public Asset {
public:
    static T& Instance() {
        State& state = Get();
        if (state.cachedInstance) return *state.cachedInstance;
        state.cachedInstance = Assets::Load<T>(FileName());
        if (!state.cachedInstance) {
            Log::Warning("No instance of {} found, using default values", FileName());
            state.cachedInstance = std::make_shared<T>();
            // Shared with everyone who names the key, unless a record of another class holds it.
            if (!Assets::Exists(FileName())) Assets::Put(FileName(), state.cachedInstance);
        }
        state.cachedInstance->OnInstanceCreated();
        return *state.cachedInstance;
    }

    /// Loads the asset when it is not cached yet, without making a default one; whether one is cached afterwards.
    /// A load runs `OnInstanceCreated` here too, so that a later `Instance` never hands out an unprepared asset.
    static bool DoesInstanceExist() {
        State& state = Get();
        if (state.cachedInstance) return true;
        state.cachedInstance = Assets::Load<T>(FileName());
        if (!state.cachedInstance) return false;
        state.cachedInstance->OnInstanceCreated();
        return true;
    }

    /// The class's name, which is the key of its record.
    static std::string FileName() { return TypeName<T>(); }

    virtual void OnInstanceCreated() {}

private:
    struct State {
        std::shared_ptr<T> cachedInstance;
    };

    static State& Get() { return Service<State>(); }
};

}  // namespace julienne
