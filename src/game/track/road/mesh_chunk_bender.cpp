/*
 * Splits a spline interval into chunks, each a child object with its own bent mesh. Fill walks the
 * chunk numbers, takes meshes and further components from the providers, if there are any, and
 * passes each bent mesh to Dress, which sets up the child. Children are looked up by name, so a
 * rebuild can reuse them.
 */
#include "game/track/road/mesh_chunk_bender.h"

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/editor_features.h"

namespace Varbend {
namespace {

using namespace SplineTools::Interfaces;
namespace EditorFeatures = Utils::EditorFeatures;

} // namespace

void MeshChunkBender::Fill() {
    if (!_spline) return;

    const auto meshes = Owner().GetInParents<IMeshIDProvider>();
    const auto components = Owner().GetInParents<IComponentsProvider>();
    // The count comes from the bender's own mesh, while offset grows by the length of the mesh
    // really used. Over 12 with a mesh 4 long there are three chunks; if chunk 1 is 6 long, chunk
    // 2 starts at 10.
    const int count = Source().CopiesIn(IntervalLength());
    std::set<Ref<SceneObject>> chunks;
    double offset = 0;
    for (int id = 0; id < count; ++id) {
        const SourceMesh source = meshes ? meshes->GetMeshFromID(id).value_or(Source()) : Source();
        const Ref<SceneObject> chunk = EditorFeatures::FindOrCreateObject(Owner(), fmt::format("Chunk{}", id));
        chunks.insert(chunk);
        Dress(*chunk, BendChunk(source, static_cast<float>(offset)),
              components ? components->GetAddedComponents(id) : Extras());
        offset += source.GetData().length;
    }
    EditorFeatures::DestroyNotUsedObjects(Owner(), chunks);
}

Shared<Mesh> MeshChunkBender::BendChunk(const SourceMesh& source, float offset) const {
    std::vector<MeshVertex> bent;
    bent.reserve(source.GetData().vertices.size());
    Bend(source, bent, [&](float along) { return WrappedSample(offset + along); });
    auto mesh = std::make_shared<Mesh>();
    MeshUtility::Update(*mesh, source, bent);
    return mesh;
}

void MeshChunkBender::Dress(SceneObject& chunk, const Shared<Mesh>& mesh, const Extras& extras) const {
    chunk.SetLayer(_layer);
    chunk.SetTag(_tag);

    std::vector<EditorFeatures::ComponentValues> components;
    const auto want = [&](const TypeInfo& type, const std::string& values) {
        // The first entry of a type wins. Extras go in ahead of the defaults, so their values for
        // a renderer or collider are kept.
        const bool isNew = std::ranges::count(components, &type, &EditorFeatures::ComponentValues::first) == 0;
        if (isNew) components.emplace_back(&type, values);
    };
    for (const TypeDataPair& pair : extras) want(*pair.Type, pair.Data);
    want(Types::Of<MeshRenderer>(), "{}");
    if (_generateColliders || chunk.Get<MeshCollider>()) want(Types::Of<MeshCollider>(), "{}");
    EditorFeatures::SettingUpObject(chunk, components);

    // Fetched after SettingUpObject, as a new chunk may have no renderer before it. The material
    // set here replaces one from the extras.
    const auto renderer = chunk.Get<MeshRenderer>();
    renderer->SetMaterial(_material);
    renderer->mesh = mesh;
    if (const auto collider = chunk.Get<MeshCollider>()) collider->SetMesh(mesh);
}

} // namespace Varbend
