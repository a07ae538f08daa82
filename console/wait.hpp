#pragma once

namespace console {

// Waits, without using the processor, until the descriptor is ready for the
// poll(2) events asked (POLLIN or POLLOUT), or has hung up or failed, so that
// the next read or write gives data, the end or the real error. Returns false
// where there is nothing to wait on: no descriptor (-1, as for a stream in
// memory), or one that poll refuses.
bool waitUntilReady(int descriptor, short events);

} // namespace console
