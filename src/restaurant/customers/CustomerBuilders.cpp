/*
 * Builds customers from a look: `Init` keeps the look, cast to the type that the builder
 * understands, and `GetCustomer` instantiates the template and hangs parts on it. Ordinary
 * customers get their body parts first, then forearms and hands, and last a head that is filled
 * with faces and details before it is attached. The gendered builders only choose which tables
 * supply the clothes, hair and mustache, while the reward builder skips assembly altogether. A
 * part whose template gives nothing is left out and the rest is still built. The look stays until
 * the next `Init`, so that call has to come before `GetCustomer`.
 */
#include "restaurant/customers/CustomerBuilders.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerEmotion.h"
#include "restaurant/customers/CustomerHead.h"

namespace julienne {

void BaseCustomerBuilder::Init(std::shared_ptr<const ICustomerSettings> settings) {
    // The cast gives null for a look of another kind, which also drops the look of the previous
    // customer; parts then keep their own materials.
    baseSettings = std::dynamic_pointer_cast<const BaseCustomerSettings>(settings);
}

Node* BaseCustomerBuilder::CreatePart(const CustomerPartData& partData) const {
    Node* part = Instantiate(partData.part);
    if (!part) return nullptr;
    // Only the part's own renderer is tinted: details below it (buttons, eyes' glints) keep their colours.
    if (auto* renderer = part->Get<MeshRenderer>()) {
        // The part's own material wins over the look's; with neither, the renderer keeps the one
        // from its template.
        if (partData.material) {
            renderer->material = partData.material;
        } else if (baseSettings && baseSettings->Material()) {
            renderer->material = baseSettings->Material();
        }
    }
    return part;
}

std::vector<Node*> BaseCustomerBuilder::CreateParts(const std::vector<CustomerPartData>& partDatas) const {
    std::vector<Node*> parts;
    for (const CustomerPartData& data : partDatas) {
        // Missing parts are skipped, so the result can be shorter than the input and its indices
        // need not match.
        if (Node* part = CreatePart(data)) parts.push_back(part);
    }
    return parts;
}

void BaseCustomerBuilder::CreateDefaultParts(Customer& customer) const {
    for (Node* part : CreateParts(defaultPartDatas)) customer.AddBodyPart(*part);
}

CustomerHead* BaseCustomerBuilder::CreateHead() const { return Instantiate<CustomerHead>(headTemplate); }

CustomerEmotion* BaseCustomerBuilder::CreateEmotion(const CustomerEmotionData& data) const {
    Node* eyebrows = CreatePart(data.eyebrowsPartData);
    Node* eyes = CreatePart(data.eyesPartData);
    Node* mouth = CreatePart(data.mouthPartData);
    auto* emotion = Instantiate<CustomerEmotion>(data.emotion);
    // The three parts exist already but nothing has taken them over yet, so without this cleanup
    // they would stay behind with no face to belong to.
    if (!emotion) {
        for (Node* part : {eyebrows, eyes, mouth}) {
            if (part) part->Destroy();
        }
        return nullptr;
    }
    emotion->Init(data.type, eyebrows, eyes, mouth);
    return emotion;
}

void BaseCustomerBuilder::CreateHeadWithEmotions(Customer& customer) {
    CustomerHead* head = CreateHead();
    // Without a head the customer is still delivered, only with no faces and no head parts.
    if (!head) return;
    for (const CustomerEmotionData& data : emotionDatas) {
        if (CustomerEmotion* emotion = CreateEmotion(data)) head->AddEmotion(*emotion);
    }
    for (const CustomerPartData& data : headPartDatas) {
        if (Node* part = CreatePart(data)) head->AddPart(*part);
    }
    CreateSpecialHeadParts(*head);
    customer.AddHead(*head);
}

Customer* BaseCustomerBuilder::GetCustomer() {
    auto* customer = Instantiate<Customer>(customerTemplate);
    if (!customer) return nullptr;
    CreateDefaultParts(*customer);
    CreateSpecialParts(*customer);
    if (Node* part = CreatePart(leftForearmPartData)) customer->AddLeftForearm(*part);
    if (Node* part = CreatePart(rightForearmPartData)) customer->AddRightForearm(*part);
    if (Node* part = CreatePart(leftHandPartData)) customer->AddLeftHand(*part);
    if (Node* part = CreatePart(rightHandPartData)) customer->AddRightHand(*part);
    CreateHeadWithEmotions(*customer);
    return customer;
}

// Finds the parts for a key, or null when there is nothing to add. Any picks an entry at random,
// then looks its key up from the start: with keys A, B, A, drawing index 2 gives key A and so the
// parts of entry 0. The result points into the table, so the table must not change while it is in
// use.
template <class PartType>
const std::vector<CustomerPartData>* BaseCustomerBuilder::Resolve(PartType partType,
                                                                  const CustomerPartTable<PartType>& table) {
    if (partType == PartType::None) return nullptr;
    if (partType == PartType::Any) {
        if (table.empty()) return nullptr;
        partType = table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))].first;
    }
    for (const auto& [key, parts] : table) {
        if (key == partType) return &parts;
    }
    return nullptr;
}

// These templates are defined here and not in the header, so only code in this source file can
// instantiate them.
template <class PartType>
void BaseCustomerBuilder::TryCreateAllParts(Customer& customer, PartType partType,
                                            const CustomerPartTable<PartType>& partTypeToPartDatas) const {
    if (const auto* parts = Resolve(partType, partTypeToPartDatas)) {
        for (const CustomerPartData& data : *parts) {
            if (Node* part = CreatePart(data)) customer.AddBodyPart(*part);
        }
    }
}

template <class PartType>
void BaseCustomerBuilder::TryCreateAllParts(CustomerHead& head, PartType partType,
                                            const CustomerPartTable<PartType>& partTypeToPartDatas) const {
    if (const auto* parts = Resolve(partType, partTypeToPartDatas)) {
        for (const CustomerPartData& data : *parts) {
            if (Node* part = CreatePart(data)) head.AddPart(*part);
        }
    }
}

void MaleCustomerBuilder::Init(std::shared_ptr<const ICustomerSettings> settings) {
    BaseCustomerBuilder::Init(settings);
    // Kept beside the base pointer because the type-specific choices are not part of the base
    // look. If only this cast fails, the parts are still tinted but the special ones are left out.
    _settings = std::dynamic_pointer_cast<const MaleCustomerSettings>(settings);
}

void MaleCustomerBuilder::CreateSpecialParts(Customer& customer) {
    if (_settings) TryCreateAllParts(customer, _settings->ClothesType(), clothesTypeToPartDatas);
}

// Runs while the head is not yet attached to the customer. Hairstyle and mustache are resolved
// separately, so when both are Any, each gets its own draw for every customer.
void MaleCustomerBuilder::CreateSpecialHeadParts(CustomerHead& head) {
    if (!_settings) return;
    TryCreateAllParts(head, _settings->HairstyleType(), hairstyleTypeToPartDatas);
    TryCreateAllParts(head, _settings->MustacheType(), mustacheTypeToPartDatas);
}

void FemaleCustomerBuilder::Init(std::shared_ptr<const ICustomerSettings> settings) {
    BaseCustomerBuilder::Init(settings);
    _settings = std::dynamic_pointer_cast<const FemaleCustomerSettings>(settings);
}

void FemaleCustomerBuilder::CreateSpecialParts(Customer& customer) {
    if (_settings) TryCreateAllParts(customer, _settings->ClothesType(), clothesTypeToPartDatas);
}

void FemaleCustomerBuilder::CreateSpecialHeadParts(CustomerHead& head) {
    if (_settings) TryCreateAllParts(head, _settings->HairstyleType(), hairstyleTypeToPartDatas);
}

void RewardCustomerBuilder::Init(std::shared_ptr<const ICustomerSettings> settings) {
    _settings = std::dynamic_pointer_cast<const RewardCustomerSettings>(settings);
}

Customer* RewardCustomerBuilder::GetCustomer() { return Instantiate<Customer>(customerTemplate); }

}  // namespace julienne
