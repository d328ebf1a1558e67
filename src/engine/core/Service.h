#pragma once

#include <memory>

namespace julienne {

/// Keeps the objects made by `Service` until the run ends.
class Services {
public:
    static void Keep(std::shared_ptr<void> service);
    /// Destroys them, the newest first. The engine calls it after the last node has gone.
    static void DestroyAll();
};

/// The run's one `T`, made on first use. State that would be static lives here, so that the next game in the same
/// process starts clean.
template <class T>
T& Service() {
    static T* instance = nullptr;
    struct Holder {
        T value = T();
        ~Holder() { instance = nullptr; }
    };
    if (!instance) {
        auto holder = std::make_shared<Holder>();
        instance = &holder->value;
        Services::Keep(std::move(holder));
    }
    return *instance;
}

}  // namespace julienne
