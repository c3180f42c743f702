#pragma once

#include <cstddef>

namespace Testing {

/// Grows with each heap allocation of the calling thread.
std::size_t AllocationCount();

} // namespace Testing
