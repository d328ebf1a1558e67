/*
 * Carries what the kinds of price share: starting and stopping their watching, announcing flips of
 * affordability through one event common to all costs, and wrapping their data in a keyed
 * envelope. The subclasses supply the `...Internal` halves, and this code decides when those run.
 */
#include "economy/costs/CostValue.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/serialization/Json.h"

namespace julienne {

namespace {

struct AbilityEvent {
    Event<CostValue&, bool> event;
};

}  // namespace

Event<CostValue&, bool>& CostValue::OnPurchaseAbilityChange() { return Service<AbilityEvent>().event; }

void CostValue::Initialize() {
    if (_isInitialized) return;
    // Set before the inner call, so an `Initialize` that comes back in from there returns at once
    // instead of subscribing twice.
    _isInitialized = true;
    InitializeInternal();
}

void CostValue::Release() {
    if (!_isInitialized) return;
    _isInitialized = false;
    ReleaseInternal();
}

void CostValue::FireOnPurchaseAbilityChange(bool canBuy) {
    if (canBuy == _currentPurchaseAbility) return;
    // Stored before raising, so a listener that triggers the same answer again causes no second
    // notice. With a price of 100, counts of 40, 120, 150 and 90 raise only true at 120 and false
    // at 90.
    _currentPurchaseAbility = canBuy;
    OnPurchaseAbilityChange().Raise(*this, canBuy);
}

std::string CostValue::Serialize() const { return Json::Write(BaseSerializedData{costKey, SerializeInternal()}); }

bool CostValue::Deserialize(std::string_view jsonData) {
    BaseSerializedData envelope;
    if (const JsonResult result = Json::Read(jsonData, envelope); !result) {
        Log::Warning("The data of cost \"{}\" is not a cost record ({}); it is skipped", costKey, result.Describe());
        return false;
    }
    if (!DeserializeInternal(envelope.serializedData)) {
        Log::Warning("The inner data of cost \"{}\" is refused; the cost keeps its values", costKey);
        return false;
    }
    return true;
}

}  // namespace julienne
