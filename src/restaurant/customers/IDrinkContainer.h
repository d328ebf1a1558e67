#pragma once

namespace julienne {

class ParticleSystem;

/// A container that holds a drink: the customer drinks from it instead of eating, and its sip effect takes the drink's
/// colour and transparency.
class IDrinkContainer {
public:
    virtual ~IDrinkContainer() = default;
    virtual void TintParticles(ParticleSystem& effect) const = 0;
};

}  // namespace julienne
