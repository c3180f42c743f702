/*
 * Reads a binary glTF model into a single `MeshData`. Every primitive of every mesh is appended to
 * the same vertex lists and becomes a sub-mesh, with its indices moved up past the vertices before
 * it. Numbers of the supported types are widened to doubles by `ReadAccessor` and then converted
 * to the engine's axes, colours and texture coordinates. Only meshes are visited, so the
 * transforms of nodes have no effect. Content that the reader does not support ends the whole read
 * with a `ContentError`.
 */
#include "engine/render/files/gltf_file.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

#include <glm/gtc/color_space.hpp>

namespace Engine {
namespace {

using Attributes = std::map<std::string, int>;

template <class T>
const T& Element(const std::vector<T>& list, int index) {
    // tinygltf gives an absent reference the index -1, so this catches that case as well.
    if (index < 0 || index >= std::ssize(list)) throw ContentError("the model refers to data that it does not hold");
    return list[index];
}

template <class T>
double Number(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied because the bytes need not be aligned for a `T`.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is a share of its type's greatest value: for a byte, 255 gives 1 and 51
    // gives 0.2.
    return normalized ? value / static_cast<double>(std::numeric_limits<T>::max()) : value;
}

double Number(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    // The flag is passed on for the two small unsigned types alone. Signed integers end in the
    // error.
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Number<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Number<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Number<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Number<std::uint32_t>(bytes, false);
        default: throw ContentError("the model uses a number type that is not supported");
    }
}

/// The accessor's elements; a missing fourth part is 1.
std::vector<glm::dvec4> ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = Element(model.accessors, index);
    if (accessor.sparse.isSparse) throw ContentError("sparse accessors are not supported");
    const tinygltf::BufferView& view = Element(model.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = Element(model.buffers, view.buffer).data;
    const int parts = tinygltf::GetNumComponentsInType(accessor.type);
    const int partSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // Interleaved data has a stride greater than its element. tinygltf answers -1 for a layout
    // that it cannot work out, which the next check turns away.
    const int stride = accessor.ByteStride(view);
    if (parts < 1 || parts > 4 || stride <= 0) throw ContentError("the model has a malformed accessor");

    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element need not fill its stride, so one stride is allowed for on the right;
    // subtracting it on the left could go below zero. Three elements of 12 bytes with stride 16
    // need 44 bytes: 0 + 48 + 12 is not above 44 + 16, and they pass. Holding each figure against
    // the buffer's size first keeps a huge offset or count from wrapping the sum round to a small
    // one.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > bytes.size() ||
        start + accessor.count * stride + static_cast<std::size_t>(parts) * partSize > bytes.size() + stride) {
        throw ContentError("the model's data is cut short");
    }
    std::vector<glm::dvec4> elements(accessor.count, {0, 0, 0, 1});
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const unsigned char* element = &bytes[start + i * stride];
        for (int part = 0; part < parts; ++part, element += partSize) elements[i][part] = Number(element, accessor);
    }
    return elements;
}

/// glTF is right-handed.
Vec3 ToGameSpace(Vec4 vector) {
    return {vector.x, vector.y, -vector.z};
}

// glTF's vertex colours are linear. The conversion leaves alpha as it is.
Color ToColor(Vec4 linear) {
    const Vec4 color = glm::convertLinearToSRGB(linear);
    return {color.r, color.g, color.b, color.a};
}

// glTF counts v from the top edge: 0.25 becomes 0.75.
Vec2 ToUv(Vec4 fromTop) {
    return {fromTop.x, 1 - fromTop.y};
}

/// Adds one primitive to the vertex lists, which it leaves all of one length.
class PrimitiveReader {
public:
    PrimitiveReader(const tinygltf::Model& model, MeshData& data)
        : _model(model), _data(data), _first(data.positions.size()) {}

    void Read(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("only triangles are supported");
        const auto positions = primitive.attributes.find("POSITION");
        if (positions == primitive.attributes.end()) throw ContentError("a primitive has no positions");
        // Positions go in first, because their new count is the length to which `Append` brings
        // the other lists.
        for (const auto& position : ReadAccessor(_model, positions->second)) {
            _data.positions.push_back(ToGameSpace(position));
        }
        Append(_data.normals, primitive.attributes, "NORMAL", ToGameSpace);
        Append(_data.colors, primitive.attributes, "COLOR_0", ToColor);
        Append(_data.uvs, primitive.attributes, "TEXCOORD_0", ToUv);

        // The number of shapes only grows. The loop also visits shapes that this primitive lacks,
        // with no attributes, so that `Append` pads their lists and they stay as long as the
        // positions.
        _data.blendShapes.resize(std::max(_data.blendShapes.size(), primitive.targets.size()));
        for (std::size_t i = 0; i < _data.blendShapes.size(); ++i) {
            const Attributes target = i < primitive.targets.size() ? primitive.targets[i] : Attributes();
            Append(_data.blendShapes[i].positions, target, "POSITION", ToGameSpace);
            Append(_data.blendShapes[i].normals, target, "NORMAL", ToGameSpace);
        }
        _data.subMeshes.push_back(Triangles(primitive.indices));
    }

private:
    // A list stays empty until a primitive brings the attribute, and from then on it is padded
    // with zeros. If the first primitive has 4 vertices without normals and the second 3 with
    // them, the list is brought to 4, receives 3 and ends at 7. The last resize also evens out an
    // attribute whose count differs from that of the positions.
    template <class T>
    void Append(std::vector<T>& list, const Attributes& attributes, const char* name, T (*convert)(Vec4)) {
        if (const auto found = attributes.find(name); found != attributes.end()) {
            list.resize(_first);
            for (const auto& element : ReadAccessor(_model, found->second)) list.push_back(convert(element));
        }
        if (!list.empty()) list.resize(_data.positions.size());
    }

    std::vector<std::uint32_t> Triangles(int accessor) const {
        std::vector<std::uint32_t> indices;
        // No index accessor means that the vertices are used in order: 3 new ones after 4 older
        // ones give 4, 5, 6.
        if (accessor < 0) {
            indices.resize(_data.positions.size() - _first);
            std::iota(indices.begin(), indices.end(), _first);
        } else {
            for (const auto& index : ReadAccessor(_model, accessor)) {
                const double vertex = index.x + static_cast<double>(_first);
                // Checked as a double, before the cast, which is undefined for values that do not
                // fit. The condition is negated so that a NaN, possible in a float accessor, fails
                // it too.
                if (!(vertex >= 0 && vertex < static_cast<double>(_data.positions.size()))) {
                    throw ContentError("an index names no vertex");
                }
                indices.push_back(static_cast<std::uint32_t>(vertex));
            }
        }
        // Mirroring z turned the triangles inside out.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    const tinygltf::Model& _model;
    MeshData& _data;
    // Where this primitive's vertices begin. It is fixed on construction, so each primitive needs
    // a reader of its own.
    std::size_t _first;
};

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({}); // A model may not name other files.
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, data, static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the error, or all of it when there is no line break, as `find`
        // then gives `npos`.
        throw ContentError("not a binary glTF file: " + error.substr(0, error.find('\n')));
    }
    return model;
}

} // namespace

MeshData ReadGlb(const std::string& bytes) {
    const tinygltf::Model model = Parse(bytes);
    MeshData data;
    for (const tinygltf::Mesh& mesh : model.meshes) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) PrimitiveReader(model, data).Read(primitive);
    }
    if (data.positions.empty()) throw ContentError("the model has no geometry");
    // The list is empty only if no primitive brought normals, so those of the file are never
    // replaced.
    if (data.normals.empty()) data.RecalculateNormals();
    return data;
}

} // namespace Engine
