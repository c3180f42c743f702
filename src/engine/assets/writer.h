#pragma once

#include "engine/assets/reader.h"

namespace Engine {

/// Fills in one JSON value. Finish with a list's element or a record's member before asking for the next.
class Writer {
public:
    explicit Writer(Json& value) : _value(&value) {}

    void Bool(bool value) const;
    void Number(double value) const;
    void Integer(std::int64_t value) const;
    void Text(std::string_view value) const;
    /// Good only within this run of the program.
    void Reference(const Object* object) const;

    void BeginList() const;
    Writer Append() const;
    void BeginRecord() const;
    Writer Member(std::string_view key) const;

private:
    Json* _value;
};

/// The text of what `write` fills in: no white space, members in the order written.
std::string WriteJson(const std::function<void(const Writer&)>& write);

} // namespace Engine
