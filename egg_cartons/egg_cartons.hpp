#pragma once

#include <cstdint>

inline constexpr std::uint32_t kEggsPerCarton = 12;

// The cartons of twelve that totalEggs fill.
std::int32_t fullCartons(std::uint32_t totalEggs);

// The eggs that fill no carton.
std::int32_t leftoverEggs(std::uint32_t totalEggs);
