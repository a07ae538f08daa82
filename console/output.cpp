#include "console/output.hpp"

#include "console/platform.hpp"

namespace console {

void Output::write(const char* bytes, std::size_t size) {
    lost_ = lost_ || !deliver_(sink_, bytes, size);
}

// A write that takes nothing although it was given bytes would be made again
// and again; it is taken for a failure, as a full device.
bool writeAll(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const long written = writeSome(descriptor, bytes, size);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace console
