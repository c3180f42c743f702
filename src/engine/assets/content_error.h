#pragma once

#include <stdexcept>

namespace Engine {

/// Designer data that cannot be used. Whoever loads the file logs it with the file's name and the path inside it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Engine
