#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/pool/NodePool.h"

namespace julienne {

/// A pool of nodes made from templates, on the pool manager's node. Stored nodes sit under it, switched off.
/// Callers pop with the parent they want and place the node themselves; they give it back with `Push` or
/// `PoolExtension::ReturnToPoolOrDestroy`.
class TemplatePool : public NodePool {
public:
    void Initialize(std::string ident, PoolSettings settings, std::vector<Template> templates);

    /// The oldest stored node, or a new one when `AutoCreate` allows; null when there is neither.
    Node* Pop(Node* parent);
    /// A new node from a random template, not stored; null without templates.
    Node* Create();

    const std::vector<Template>& Templates() const { return _templates; }
    void SetTemplates(std::vector<Template> templates) { _templates = std::move(templates); }

protected:
    bool CreateStored() override;
    /// Without templates nothing can be made, and the pool stays short.
    void FillToMinimum() override;

private:
    std::vector<Template> _templates;
};

}  // namespace julienne
