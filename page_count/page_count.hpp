#pragma once

#include <cstdint>

// The pages that totalLines take at linesPerPage lines a page, a partly filled
// last page counted; both are at least 1.
std::int32_t pageCount(std::int32_t linesPerPage, std::int32_t totalLines);
