#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace julienne {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// The name of a shader property as a number. Texts convert by themselves; keep one where it is used every frame.
class PropertyId {
public:
    PropertyId(const char* name) : PropertyId(std::string(name)) {}
    PropertyId(const std::string& name);

    const std::string& Name() const;
    auto operator<=>(const PropertyId&) const = default;

private:
    int _index;
};

/// Values of shader properties by name. Reading one that is not set gives zero.
class PropertyBlock {
public:
    struct Entry {
        PropertyId id;
        Vector4 value;
        TexturePtr texture;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetVector(PropertyId id, Vector4 value) { FindOrAdd(id).value = value; }
    void SetTexture(PropertyId id, TexturePtr texture) { FindOrAdd(id).texture = std::move(texture); }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    TexturePtr GetTexture(PropertyId id) const;

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    const Entry* Find(PropertyId id) const;
    /// In a fixed order, whatever the order of setting.
    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

    bool operator==(const PropertyBlock&) const = default;

private:
    Entry& FindOrAdd(PropertyId id);

    std::vector<Entry> _entries;
};

}  // namespace julienne
