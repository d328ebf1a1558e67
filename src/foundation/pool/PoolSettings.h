#pragma once

namespace julienne {

class Archive;

/// The tuning that every pool has its own copy of. The setters clamp: `MinItems` to 0 or more, `Threshold` to
/// `MinItems` or more, `Speed` to 0 or more.
class PoolSettings {
public:
    PoolSettings() = default;
    PoolSettings(const PoolSettings& source);
    PoolSettings& operator=(const PoolSettings& source);

    /// Fill and trim the pool when it starts.
    bool Prewarm() const { return prewarm; }
    /// Popping from an empty pool makes a new object.
    bool AutoCreate() const { return autoCreate; }
    /// Stored objects are switched off, popped ones on.
    bool AutoEnableDisable() const { return autoEnableDisable; }
    /// The number of stored objects that the pool fills up to.
    int MinItems() const { return minItems; }
    /// The number of stored objects above which the pool trims.
    int Threshold() const { return threshold; }
    /// Seconds of pool time that must have gathered before a period counts.
    float Speed() const { return speed; }
    /// The pool writes log lines.
    bool Debug() const { return _debug; }

    void SetPrewarm(bool value) { prewarm = value; }
    void SetAutoCreate(bool value) { autoCreate = value; }
    void SetAutoEnableDisable(bool value) { autoEnableDisable = value; }
    void SetMinItems(int value) { minItems = value > 0 ? value : 0; }
    void SetThreshold(int value) { threshold = value > minItems ? value : minItems; }
    void SetSpeed(float value) { speed = value > 0 ? value : 0; }
    void SetDebug(bool value) { _debug = value; }

    /// Applies the clamps to the stored numbers again, in the order of the setters.
    void Validate();
    void Fields(Archive& archive);

private:
    bool prewarm = false;
    bool autoCreate = true;
    bool autoEnableDisable = true;
    int minItems = 0;
    int threshold = 0;
    float speed = 1.0f;
    bool _debug = false;
};

}  // namespace julienne
