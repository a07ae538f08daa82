/*
 * Divides, then adds a page where lines are left over: 25 lines at 10 give 2, remainder 5, so 3.
 */
#include "page_count/page_count.hpp"

std::int32_t pageCount(std::int32_t linesPerPage, std::int32_t totalLines) {
    const auto perPage = static_cast<std::uint32_t>(linesPerPage);
    const auto total = static_cast<std::uint32_t>(totalLines);
    std::uint32_t pages = total / perPage;
    if (total - pages * perPage > 0) {
        pages = pages + 1;
    }
    return static_cast<std::int32_t>(pages);
}
