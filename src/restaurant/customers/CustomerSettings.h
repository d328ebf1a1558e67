#pragma once

#include "engine/render/Material.h"
#include "restaurant/customers/CustomerTypes.h"

namespace julienne {

/// A customer's look, as the queue hands it to the director.
class ICustomerSettings {
public:
    virtual ~ICustomerSettings() = default;
    virtual julienne::CustomerBuilderType CustomerBuilderType() const = 0;
};

/// A look of an ordinary customer, tinted with one material.
class BaseCustomerSettings : public ICustomerSettings {
public:
    /// May be null: the parts keep their own.
    MaterialPtr material;
    const MaterialPtr& Material() const { return material; }
};

class MaleCustomerSettings final : public BaseCustomerSettings {
public:
    MaleCustomerHairstyleType hairstyleType = MaleCustomerHairstyleType::None;
    MaleCustomerClothesType clothesType = MaleCustomerClothesType::None;
    MaleCustomerMustacheType mustacheType = MaleCustomerMustacheType::None;

    julienne::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Male; }
    MaleCustomerHairstyleType HairstyleType() const { return hairstyleType; }
    MaleCustomerClothesType ClothesType() const { return clothesType; }
    MaleCustomerMustacheType MustacheType() const { return mustacheType; }
};

class FemaleCustomerSettings final : public BaseCustomerSettings {
public:
    FemaleCustomerHairstyleType hairstyleType = FemaleCustomerHairstyleType::None;
    FemaleCustomerClothesType clothesType = FemaleCustomerClothesType::None;

    julienne::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Female; }
    FemaleCustomerHairstyleType HairstyleType() const { return hairstyleType; }
    FemaleCustomerClothesType ClothesType() const { return clothesType; }
};

/// Every reward customer, prize and ingredients alike, is one complete model.
class RewardCustomerSettings final : public ICustomerSettings {
public:
    julienne::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Reward; }
};

}  // namespace julienne
