#include "egg_cartons/egg_cartons.hpp"

// Any 32-bit count divided by twelve fits a signed 32-bit result.
std::int32_t fullCartons(std::uint32_t totalEggs) {
    return static_cast<std::int32_t>(totalEggs / kEggsPerCarton);
}

std::int32_t leftoverEggs(std::uint32_t totalEggs) {
    const auto eggsInCartons = static_cast<std::uint32_t>(fullCartons(totalEggs)) * kEggsPerCarton;
    return static_cast<std::int32_t>(totalEggs - eggsInCartons);
}
