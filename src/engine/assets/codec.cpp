/*
 * Converts the plain value types between JSON and memory through overloads of `Decode` and
 * `Encode`, which `Codec<T>` picks by type. Compound types build on simpler ones: a rotation
 * passes through a `Vec3` of degrees, and a colour is written as a `Vec4`. Several types accept
 * more forms than they are written in, so text saved again may look different from what was read.
 */
#include "engine/assets/codec.h"

#include <charconv>

#include <fmt/core.h>

namespace Engine {
namespace {

void Decode(const Reader& from, bool& value) {
    value = from.Bool();
}

void Decode(const Reader& from, float& value) {
    value = static_cast<float>(from.Number());
}

void Decode(const Reader& from, double& value) {
    value = from.Number();
}

void Decode(const Reader& from, std::string& value) {
    value = from.Text();
}

template <int Length>
void Decode(const Reader& from, glm::vec<Length, float>& value) {
    // A single number fills all axes, so 2 becomes (2, 2, 2) for a `Vec3`. A list must have
    // exactly `Length` entries.
    const bool uniform = from.IsNumber();
    if (!uniform && from.Size() != Length) from.Fail(fmt::format("expected {} numbers", Length));
    for (int axis = 0; axis < Length; ++axis) Decode(uniform ? from : from[axis], value[axis]);
}

void Decode(const Reader& from, Vec2i& value) {
    if (from.IsList() && from.Size() != 2) from.Fail("expected 2 whole numbers");
    ReadValue(from.IsList() ? from[0] : from.Member("x"), value.x);
    ReadValue(from.IsList() ? from[1] : from.Member("y"), value.y);
}

void Decode(const Reader& from, Quat& value) {
    Vec3 degrees;
    Decode(from, degrees);
    value = Euler(degrees);
}

Color DecodeHex(const Reader& from) {
    // Seven characters mean that alpha was left out, and "ff" makes the colour opaque.
    const std::string digits = from.Text().size() == 7 ? from.Text() + "ff" : from.Text();
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // The length is tested before `digits[1]` is touched. Parsing must reach the end, which
    // refuses a stray letter as in "#ff88zz". Eight hex digits fill the 32 bits exactly and cannot
    // overflow.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, bits, 16).ptr != end) {
        from.Fail("expected a colour such as \"#ff8800\"");
    }
    // "#ff8800" becomes 0xff8800ff. Shifting by 16 leaves 0x88, and 136 / 255 is about 0.53 for
    // green.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 0xff; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void Decode(const Reader& from, Color& value) {
    if (from.IsText()) {
        value = DecodeHex(from);
        return;
    }
    if (from.Size() != 3 && from.Size() != 4) from.Fail("expected 3 or 4 numbers");
    const auto channel = [&from](std::size_t at) {
        // A list without a fourth number gets an alpha of 1. The numbers are taken as they are,
        // without a clamp to 0 to 1.
        return at < from.Size() ? static_cast<float>(from[at].Number()) : 1;
    };
    value = {channel(0), channel(1), channel(2), channel(3)};
}

void Encode(const Writer& to, bool value) {
    to.Bool(value);
}

// Also takes floats, since widening to double is preferred to the conversion to bool.
void Encode(const Writer& to, double value) {
    to.Number(value);
}

void Encode(const Writer& to, const std::string& value) {
    to.Text(value);
}

template <int Length>
void Encode(const Writer& to, const glm::vec<Length, float>& value) {
    for (int axis = 0; axis < Length; ++axis) to.Append().Number(value[axis]);
}

void Encode(const Writer& to, const Vec2i& value) {
    to.Member("x").Integer(value.x);
    to.Member("y").Integer(value.y);
}

void Encode(const Writer& to, const Quat& value) {
    Encode(to, EulerAngles(value));
}

void Encode(const Writer& to, const Color& value) {
    Encode(to, value.ToVec4());
}

} // namespace

template <PlainValue T>
void Codec<T>::Read(const Reader& from, T& value) {
    Decode(from, value);
}

template <PlainValue T>
void Codec<T>::Write(const Writer& to, const T& value) {
    Encode(to, value);
}

// The bodies above are visible in this file alone, so each type of `PlainValue` must be
// instantiated here or its users will not link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Vec2i>;
template struct Codec<Quat>;
template struct Codec<Color>;

int ReadEnum(const Reader& from, std::string_view names) {
    // A number is taken as it is, without a check that a name belongs to it.
    if (from.IsNumber()) return static_cast<int>(from.Integer());
    if (from.IsList()) {
        int bits = 0;
        // Entries are read by the same function, so numbers and names may be mixed. Names worth 1
        // and 4 give 5, and an empty list gives 0.
        for (std::size_t index = 0; index < from.Size(); ++index) bits |= ReadEnum(from[index], names);
        return bits;
    }
    const std::optional<int> value = FindEnumValue(names, from.Text());
    if (!value) from.Fail(fmt::format("\"{}\" is not one of: {}", from.Text(), names));
    return *value;
}

} // namespace Engine
