#include "chickens_goats/chickens_goats.hpp"

// Formed in 64 bits: twice the heads need not fit 32. The counts themselves
// lie from 0 to heads.
std::int32_t chickenCount(std::int32_t heads, std::int32_t legs) {
    const std::int64_t halfTheLegs = legs / 2;
    return static_cast<std::int32_t>(2 * std::int64_t{heads} - halfTheLegs);
}

std::int32_t goatCount(std::int32_t heads, std::int32_t legs) {
    const std::int64_t halfTheLegs = legs / 2;
    return static_cast<std::int32_t>(halfTheLegs - heads);
}
