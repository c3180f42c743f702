/*
 * Loads a material's values in two steps. `NamedValues::Read` sorts each by its form into numbers
 * or a sprite; `OnFieldsRead` then checks the names against the shader's source and hands the
 * values to the setters. The entries stay behind for `Write`.
 */
#include "engine/render/material.h"

#include "engine/assets/table.h"

namespace Engine {

void Material::Describe(Table<Material> table) {
    table.Required<&Material::shader>("shader");
    table.Field<&Material::values>("values");
}

const Shared<Material>& Material::Default() {
    static const Shared<Material> toy = Assets::Load<Material>("materials/toy");
    return toy;
}

void Material::OnFieldsRead() {
    if (!shader) throw ContentError("a material needs a shader");
    for (const auto& [name, numbers, sprite] : values.entries) {
        // Looks for the name as a declaration ends, such as `uniform vec4 _Color;`. The space and
        // semicolon keep `_Color` from matching `_Color2`.
        if ((shader->VertexSource() + shader->FragmentSource()).find(" " + name + ";") == std::string::npos) {
            throw ContentError(shader->Path() + " has no value " + name);
        }
        sprite ? SetTexture(name, sprite->GetTexture()) : SetVector(name, numbers);
    }
}

void Material::NamedValues::Read(const Reader& from) {
    entries.clear();
    from.ForEachMember([this](const std::string& name, const Reader& value) {
        Entry entry{name, {}, {}};
        // A single number fills only `x`. Text is asked for last, once numbers and lists are ruled
        // out.
        if (value.IsNumber()) {
            ReadValue(value, entry.numbers.x);
        } else if (value.IsList()) {
            ReadValue(value, entry.numbers);
        } else if (value.Text().starts_with('#')) {
            Color color;
            ReadValue(value, color);
            entry.numbers = color.ToVec4();
        } else {
            ReadValue(value, entry.sprite);
        }
        entries.push_back(std::move(entry));
    });
}

void Material::NamedValues::Write(const Writer& to) const {
    to.BeginRecord();
    for (const auto& [name, numbers, sprite] : entries) {
        // A colour read from `#` text is written as its numbers, since the entry does not keep the
        // text.
        sprite ? to.Member(name).Text(sprite->Path()) : WriteValue(to.Member(name), numbers);
    }
}

} // namespace Engine
