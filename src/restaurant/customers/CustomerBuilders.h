#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "restaurant/customers/CustomerSettings.h"

namespace julienne {

class Customer;
class CustomerEmotion;
class CustomerHead;

/// One part to instantiate, with the material that overrides the look's for it (may be null).
struct CustomerPartData {
    Template part;
    MaterialPtr material;
};

/// A part table that keeps the order in which it was authored: random draws walk it in that order.
template <class PartType>
using CustomerPartTable = std::vector<std::pair<PartType, std::vector<CustomerPartData>>>;

/// Makes a new customer for a look. The director calls `Init` right before each `GetCustomer`.
class ICustomerBuilder {
public:
    virtual ~ICustomerBuilder() = default;
    virtual julienne::CustomerBuilderType CustomerBuilderType() const = 0;
    virtual void Init(std::shared_ptr<const ICustomerSettings> settings) = 0;
    /// A new, parentless customer at its template's pose; null when the template is missing.
    virtual Customer* GetCustomer() = 0;
};

/// Assembles an ordinary customer from body parts, forearms, hands, a head with its faces and the look's special parts,
/// tinting every part's own renderer with the look's material.
class BaseCustomerBuilder : public ICustomerBuilder {
public:
    struct CustomerEmotionData {
        CustomerEmotionType type = CustomerEmotionType::None;
        CustomerPartData eyebrowsPartData;
        CustomerPartData eyesPartData;
        CustomerPartData mouthPartData;
        /// A `CustomerEmotion`; never tinted.
        Template emotion;
    };

    /// A bare `Customer`.
    Template customerTemplate;
    /// A bare `CustomerHead`; never tinted.
    Template headTemplate;
    std::vector<CustomerPartData> headPartDatas;
    std::vector<CustomerEmotionData> emotionDatas;
    std::vector<CustomerPartData> defaultPartDatas;
    CustomerPartData leftForearmPartData;
    CustomerPartData rightForearmPartData;
    CustomerPartData leftHandPartData;
    CustomerPartData rightHandPartData;

    void Init(std::shared_ptr<const ICustomerSettings> settings) override;
    Customer* GetCustomer() override;

    /// Null when the template is missing.
    Node* CreatePart(const CustomerPartData& partData) const;
    std::vector<Node*> CreateParts(const std::vector<CustomerPartData>& partDatas) const;
    void CreateDefaultParts(Customer& customer) const;
    CustomerHead* CreateHead() const;
    CustomerEmotion* CreateEmotion(const CustomerEmotionData& data) const;
    void CreateHeadWithEmotions(Customer& customer);

protected:
    virtual void CreateSpecialParts(Customer& customer) = 0;
    virtual void CreateSpecialHeadParts(CustomerHead& head) = 0;

    /// Adds the parts listed for `partType`; Any draws a key of the table first, None and unlisted keys add nothing.
    template <class PartType>
    void TryCreateAllParts(Customer& customer, PartType partType,
                           const CustomerPartTable<PartType>& partTypeToPartDatas) const;
    template <class PartType>
    void TryCreateAllParts(CustomerHead& head, PartType partType,
                           const CustomerPartTable<PartType>& partTypeToPartDatas) const;
    template <class PartType>
    static const std::vector<CustomerPartData>* Resolve(PartType partType, const CustomerPartTable<PartType>& table);

    std::shared_ptr<const BaseCustomerSettings> baseSettings;
};

class MaleCustomerBuilder final : public BaseCustomerBuilder {
public:
    CustomerPartTable<MaleCustomerHairstyleType> hairstyleTypeToPartDatas;
    CustomerPartTable<MaleCustomerClothesType> clothesTypeToPartDatas;
    CustomerPartTable<MaleCustomerMustacheType> mustacheTypeToPartDatas;

    julienne::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Male; }
    void Init(std::shared_ptr<const ICustomerSettings> settings) override;

protected:
    void CreateSpecialParts(Customer& customer) override;
    void CreateSpecialHeadParts(CustomerHead& head) override;

private:
    std::shared_ptr<const MaleCustomerSettings> _settings;
};

class FemaleCustomerBuilder final : public BaseCustomerBuilder {
public:
    CustomerPartTable<FemaleCustomerHairstyleType> hairstyleTypeToPartDatas;
    CustomerPartTable<FemaleCustomerClothesType> clothesTypeToPartDatas;

    julienne::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Female; }
    void Init(std::shared_ptr<const ICustomerSettings> settings) override;

protected:
    void CreateSpecialParts(Customer& customer) override;
    void CreateSpecialHeadParts(CustomerHead& head) override;

private:
    std::shared_ptr<const FemaleCustomerSettings> _settings;
};

/// Instantiates one complete customer model, with nothing added.
class RewardCustomerBuilder final : public ICustomerBuilder {
public:
    Template customerTemplate;

    julienne::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Reward; }
    void Init(std::shared_ptr<const ICustomerSettings> settings) override;
    Customer* GetCustomer() override;

private:
    std::shared_ptr<const RewardCustomerSettings> _settings;
};

}  // namespace julienne
