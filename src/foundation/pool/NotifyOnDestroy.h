#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/Component.h"

namespace julienne {

/// Put on every instance made from an asset reference: it reports the instance's destruction, so that its maker can
/// release what it holds for it.
class NotifyOnDestroy final : public Component {
public:
    Event<const AssetReference&, NotifyOnDestroy&> Destroyed;

    const AssetReference& AssetRef() const { return _assetReference; }
    void SetAssetRef(AssetReference reference) { _assetReference = std::move(reference); }

    void OnDestroy() override { Destroyed.Raise(_assetReference, *this); }

private:
    AssetReference _assetReference;
};

}  // namespace julienne
