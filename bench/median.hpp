#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The middle value of a sample of runs, which a few slow runs do not move.
template <class T> T median(std::vector<T> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace bench
