#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace julienne {

/// One bit a layer.
using LayerMask = std::uint32_t;

/// The up to 32 named layers by which cameras and physics tell nodes apart. The first three are the engine's; the rest
/// are listed in the `LayerNames` settings.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 1;
    static constexpr int kUI = 2;
    static constexpr LayerMask kAll = ~LayerMask{0};

    /// -1 when no layer has that name.
    static int Find(std::string_view name);
    /// Empty when the layer has no name.
    static std::string Name(int layer);
    static constexpr LayerMask Bit(int layer) { return LayerMask{1} << (static_cast<unsigned>(layer) % kCount); }
    /// An unknown name is reported and left out.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
};

}  // namespace julienne
