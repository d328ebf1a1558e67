#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "foundation/pool/IPool.h"
#include "foundation/pool/PoolClock.h"
#include "foundation/pool/PooledNodes.h"

namespace julienne {

class PoolManager;

/// What the pools of nodes share, on the pool manager's node: stored nodes sit under it, the oldest leaves first, and
/// once a second it makes one more up to the minimum or destroys one down to the threshold. How a node is made is the
/// kind of pool's own.
class NodePool : public Component, public IPool {
public:
    /// Stores the node. A destroyed node, or one that is stored already, is not stored.
    virtual void Push(Node* object);
    void Destroy(Node& object) { object.Destroy(); }
    void SetParent(Node& item, Node* parent) { item.SetParent(parent, true); }
    void Log(std::string_view message) const;

    const std::string& Identifier() const override { return _identifier; }
    void SetIdentifier(std::string identifier) override { _identifier = std::move(identifier); }
    PoolSettings& Settings() override { return _settings; }
    /// Takes a copy and validates it.
    void SetSettings(const PoolSettings& settings);
    PoolManager* Manager();

    void Clear() override;
    void Reset() override;
    void Tick() override;
    int Count() const override { return _objects.Count(); }

    void OnStart() override;
    void OnUpdate() override { Tick(); }

protected:
    /// Takes the identifier and settings, starts the clock and prewarms when the settings ask for it; the kind of
    /// pool has its sources in place before.
    void Start(std::string ident, PoolSettings settings);
    /// Starts making one node that is stored once it is there; false when nothing can be made.
    virtual bool CreateStored() = 0;
    /// Starts making the nodes that the minimum asks for.
    virtual void FillToMinimum() = 0;

    PoolSettings _settings;
    PooledNodes _objects;

private:
    std::string _identifier;
    PoolClock _clock;
    Ref<PoolManager> _cachedManager;
};

}  // namespace julienne
