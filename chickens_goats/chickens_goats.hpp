#pragma once

#include <cstdint>

// The chickens (two legs each) and goats (four legs each) of a yard with the
// given heads and legs; legs is even and lies from 2 × heads to 4 × heads.
std::int32_t chickenCount(std::int32_t heads, std::int32_t legs);
std::int32_t goatCount(std::int32_t heads, std::int32_t legs);
