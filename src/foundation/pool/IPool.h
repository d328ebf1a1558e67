#pragma once

#include <string>

#include "foundation/pool/PoolSettings.h"

namespace julienne {

/// What the pool manager knows of every kind of pool.
class IPool {
public:
    virtual ~IPool() = default;

    virtual const std::string& Identifier() const = 0;
    virtual void SetIdentifier(std::string identifier) = 0;
    virtual PoolSettings& Settings() = 0;
    /// Destroys every stored object.
    virtual void Clear() = 0;
    /// Fills up to the minimum and trims down to the threshold at once.
    virtual void Reset() = 0;
    /// The slow filling and trimming, once a frame.
    virtual void Tick() = 0;
    /// Stored objects.
    virtual int Count() const = 0;
};

}  // namespace julienne
