/*
 * Turns the lines of the bundle's two tables into lookup structures. Body checks and drops the
 * header, SplitRow cuts each remaining line into views of its first three fields, and the parsers
 * convert those by type. The views point into the caller's lines, which must therefore live
 * through the call.
 */
#include "prediction/model/bundle_tables.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "prediction/error.h"
#include "prediction/model/predictor.h"

namespace KestrunML {
namespace {

/// The first three fields of a line, which are all that either table uses.
using Row = std::array<std::string_view, 3>;

Row SplitRow(std::string_view line) {
    Row row;
    size_t start = 0;
    for (std::string_view& field : row) {
        // The start passes the end only when the field before had no comma after it. So "a,b,"
        // gives an empty third field, while "a,b" and a blank line throw.
        if (start > line.size()) throw Error(fmt::format("The row \"{}\" has fewer than three fields", line));
        // Without a further comma, find gives npos, and substr cuts the oversized length down to
        // the rest of the line.
        field = line.substr(start, line.find(',', start) - start);
        start += field.size() + 1;
    }
    return row;
}

std::span<const std::string> Body(std::span<const std::string> lines, std::string_view header) {
    if (lines.empty() || lines.front() != header) throw Error(fmt::format("A table must begin with \"{}\"", header));
    return lines.subspan(1);
}

template <class Number>
Number Parse(std::string_view field) {
    if (const auto number = Engine::ParseNumber<Number>(field)) return *number;
    throw Error(fmt::format("\"{}\" is not {}", field, std::is_integral_v<Number> ? "an int" : "a float"));
}

CorvunaSDK::Value ParseValue(std::string_view type, std::string_view text) {
    if (type == "string") return text;
    if (type == "int") return Parse<int32_t>(text);
    if (type == "float") return Parse<float>(text);
    throw Error(fmt::format("Unknown type {}", type));
}

} // namespace

std::map<int64_t, float> ParseClusterTable(std::span<const std::string> lines) {
    std::map<int64_t, float> levels;
    for (const std::string& line : Body(lines, "cl_7_car_ii,cl_7_speed,level_from_average,RC_cumshare")) {
        const auto [car, speed, level] = SplitRow(line);
        // Car cluster 3 with speed cluster 7 is stored under 3007.
        levels[Predictor::GetClusterKey(Parse<int32_t>(car), Parse<int32_t>(speed))] = Parse<float>(level);
    }
    return levels;
}

CorvunaSDK::Properties ParseKeyValueTable(std::span<const std::string> lines) {
    CorvunaSDK::Properties table;
    for (const std::string& line : Body(lines, "k,t,v")) {
        const auto [key, type, text] = SplitRow(line);
        table.Set(key, ParseValue(type, text));
    }
    return table;
}

} // namespace KestrunML
