#pragma once

#include <cstdint>

namespace felumora {

/// A set of layers, one bit per layer; layer n is bit n. Queries take one to pick what they see.
using LayerMask = std::uint32_t;

inline constexpr int layerCount = 32;
inline constexpr LayerMask everyLayer = 0xFFFFFFFFu;

/// The mask bit of one layer; a layer outside 0 to 31 belongs to no mask.
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < layerCount ? LayerMask{1} << layer : 0;
}

/// What a query looks at: the layers it sees, and whether trigger colliders count as hits.
struct QueryFilter {
    LayerMask layers = everyLayer;
    bool hitTriggers = true;
};

}  // namespace felumora
