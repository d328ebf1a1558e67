#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/pool/IPool.h"
#include "foundation/pool/PoolClock.h"
#include "foundation/pool/PooledNodes.h"

namespace julienne {

class PoolManager;

/// A pool of nodes made from templates, on the pool manager's node. Stored nodes sit under it, switched off.
/// Callers pop with the parent they want and place the node themselves; they give it back with `Push` or
/// `PoolExtension::ReturnToPoolOrDestroy`.
class TemplatePool : public Component, public IPool {
public:
    void Initialize(std::string ident, PoolSettings settings, std::vector<Template> templates);

    /// The oldest stored node, or a new one when `AutoCreate` allows; null when there is neither.
    Node* Pop(Node* parent);
    /// Stores the node. A destroyed node, or one that is stored already, is not stored.
    virtual void Push(Node* object);
    /// A new node from a random template, not stored; null without templates.
    Node* Create();
    void Destroy(Node& object) { object.Destroy(); }
    void SetParent(Node& item, Node* parent) { item.SetParent(parent, true); }
    void Log(std::string_view message) const;

    const std::string& Identifier() const override { return _identifier; }
    void SetIdentifier(std::string identifier) override { _identifier = std::move(identifier); }
    PoolSettings& Settings() override { return _settings; }
    /// Takes a copy and validates it.
    void SetSettings(const PoolSettings& settings);
    const std::vector<Template>& Templates() const { return _templates; }
    void SetTemplates(std::vector<Template> templates) { _templates = std::move(templates); }
    PoolManager* Manager();

    void Clear() override;
    void Reset() override;
    void Tick() override;
    int Count() const override { return _objects.Count(); }

    void OnStart() override;
    void OnUpdate() override { Tick(); }

private:
    std::string _identifier;
    std::vector<Template> _templates;
    PoolSettings _settings;
    PooledNodes _objects;
    PoolClock _clock;
    Ref<PoolManager> _cachedManager;
};

}  // namespace julienne
