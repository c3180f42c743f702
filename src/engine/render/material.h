#pragma once

#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace Engine {

class Writer;

/// A shader with values for it. Everything that uses a material sees a change to it; a renderer's property block
/// changes one renderer.
class Material : public Asset, public ShaderValues {
public:
    Material() = default;
    explicit Material(Shared<Shader> drawnBy) : shader(std::move(drawnBy)) {}

    static void Describe(Table<Material> table);
    /// `materials/toy`.
    static const Shared<Material>& Default();

    const Shared<Shader>& GetShader() const { return shader; }

    void OnFieldsRead() override;

private:
    /// As content gives them: {"_Color": "#ff8000", "_Gloss": 0.3, "_MainTex": "sprites/glow.svg"}.
    struct NamedValues {
        struct Entry {
            std::string name;
            Vec4 numbers;
            Shared<Sprite> sprite;
        };

        void Read(const Reader& from);
        void Write(const Writer& to) const;

        std::vector<Entry> entries;
    };

    Shared<Shader> shader;
    NamedValues values;
};

} // namespace Engine
