#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace KestrunML::OnnxRuntime {

/// Runs the ONNX model `model` on one row of floats, and gives the first element of its first output, which must be a
/// tensor of 64-bit integers. The library is loaded for the call and let go after it, so nothing is kept between calls.
/// Any failure, a missing library included, throws `Error`.
int64_t RunClassifier(std::string_view model, std::span<const float> row);

} // namespace KestrunML::OnnxRuntime
