#include "chickens_goats/chickens_goats.hpp"

// Twice the heads is at most the legs, a 32-bit value, so every step fits 32
// bits; the counts themselves lie from 0 to heads.
std::int32_t chickenCount(std::int32_t heads, std::int32_t legs) {
    const std::int32_t halfTheLegs = legs / 2;
    return 2 * heads - halfTheLegs;
}

std::int32_t goatCount(std::int32_t heads, std::int32_t legs) {
    const std::int32_t halfTheLegs = legs / 2;
    return halfTheLegs - heads;
}
