/*
 * Sorts the lines of a shader's text into two stage sources in one pass. Lines before the first
 * stage directive are shared and end up in front of both stages, while the remaining directives
 * are taken out and become settings or default values. Faults leave the constructor as
 * `ContentError`, so a shader that exists is complete.
 */
#include "engine/render/shader.h"

#include <sstream>

#include "engine/assets/content_files.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

std::string Included(std::string_view line) {
    const std::vector<std::string_view> pieces = Split(line, '"');
    if (pieces.size() != 2) throw ContentError("malformed " + std::string(line));
    return ContentFiles::Read("shaders/include/" + std::string(pieces[1]) + ".inc");
}

} // namespace

Shader::Shader(std::string_view text) {
    std::string shared;
    std::string* section = &shared;
    for (const std::string_view line : Split(text, '\n')) {
        if (line == "#pragma vertex") {
            section = &_vertex;
        } else if (line == "#pragma fragment") {
            section = &_fragment;
        } else if (line.starts_with("#pragma ")) {
            ReadSetting(std::string(line));
        } else {
            // Included text is added as it stands: directives inside it are not interpreted here.
            section->append(line.starts_with("#include") ? Included(line) : std::string(line)).push_back('\n');
        }
    }
    // The check comes before the shared text is put in, so a main among the shared lines does not
    // count for either stage.
    for (std::string* stage : {&_vertex, &_fragment}) {
        if (stage->find("void main") == std::string::npos) throw ContentError("a shader needs a main for both stages");
        stage->insert(0, shared);
    }
}

Shared<Shader> Shader::Find(std::string_view name) {
    return Assets::Load<Shader>("shaders/" + std::string(name) + ".glsl");
}

void Shader::ReadSetting(const std::string& line) {
    std::istringstream words(line);
    std::string key;
    std::string value;
    words >> key >> key >> value;
    // The index found is cast to an enum, so the words must stand in the order of the enumerators:
    // "test" is 1, which is `Depth::Test`.
    const auto choice = [&](std::string_view choices) {
        if (const std::optional<int> index = FindEnumValue(choices, value)) return *index;
        throw ContentError(line + ": the choices are " + std::string(choices));
    };

    if (key == "blend") {
        _settings.blend = static_cast<Blend>(choice("opaque alpha max none"));
    } else if (key == "depth") {
        _settings.depth = static_cast<Depth>(choice("both test write off"));
    } else if (key == "cull") {
        _settings.cullBackFaces = choice("back off") == 0;
    } else if (key == "default") {
        // Here `value` is the uniform's name. Numbers left out stay zero, so "1 0.5" gives (1,
        // 0.5, 0, 0).
        Vec4 numbers(0);
        words >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
        _defaults.SetVector(value, numbers);
    } else {
        throw ContentError("unknown " + line);
    }
}

} // namespace Engine
