/*
 * Picks the mesh and the further components for a chunk by its number. CustomSegments finds the
 * first segment whose run holds the number and asks that one alone; the segment chooses between
 * its start, filler and end mesh, poses the choice and caches it. When fields are read,
 * OnFieldsRead empties the caches and marks the chunk bender dirty.
 */
#include "game/track/road/custom_segments.h"

#include "foundation/editor_features.h"
#include "game/track/road/mesh_chunk_bender.h"

namespace SplineTools {

using Varbend::SourceMesh;

void SplineSegment::Describe(Table<SplineSegment> table) {
    table.Field<&SplineSegment::StartMesh>("StartMesh");
    table.Field<&SplineSegment::FillerMesh>("FillerMesh");
    table.Field<&SplineSegment::EndMesh>("EndMesh");
    table.Required<&SplineSegment::StartEndSegment>("StartEndSegment");
    table.Field<&SplineSegment::translate>("translate");
    table.Field<&SplineSegment::rotate>("rotate");
    table.Field<&SplineSegment::scale>("scale");
    table.Field<&SplineSegment::customComponents>("customComponents");
}

std::optional<SourceMesh> SplineSegment::GetMeshFromID(int id) const {
    if (!Serves(id)) return {};
    const bool isFirst = id == StartEndSegment.x, isLast = id == StartEndSegment.y;
    // Equal flags mean a middle chunk (both false) or a run of one (both true). In a run from 3 to
    // 5, chunk 3 gets StartMesh, 4 FillerMesh and 5 EndMesh; in a run from 3 to 3, chunk 3 gets
    // FillerMesh.
    if (isFirst == isLast) return Source(FillerMesh, _filler);
    return isFirst ? Source(StartMesh, _start) : Source(EndMesh, _end);
}

const SplineSegment::Cache& SplineSegment::Source(const Shared<Mesh>& mesh, Cache& cache) const {
    if (!mesh || cache) return cache;
    cache = SourceMesh::Build(mesh).Translate(translate).Rotate(Euler(rotate)).Scale(scale);
    cache->GetData(); // Built now, so that the copies handed out share it.
    return cache;
}

std::vector<Interfaces::TypeDataPair> SplineSegment::GetAddedComponents() const {
    std::vector<Interfaces::TypeDataPair> pairs;
    for (const Ref<Component>& component : customComponents) {
        pairs.push_back({&component->Type(), Utils::EditorFeatures::GetValues(*component)});
    }
    return pairs;
}

void CustomSegments::Describe(Table<CustomSegments> table) {
    table.Field<&CustomSegments::segments>("segments");
}

void CustomSegments::OnFieldsRead() {
    // Source does not replace a filled cache, so the old poses must go before the bender asks
    // again.
    for (SplineSegment& segment : segments) segment.Dispose();
    if (const auto bender = Owner().GetInChildren<Varbend::MeshChunkBender>()) bender->SetDirty();
}

const SplineSegment* CustomSegments::FindSegment(int id) const {
    const auto found =
        std::ranges::find_if(segments, [id](const SplineSegment& segment) { return segment.Serves(id); });
    return found == segments.end() ? nullptr : &*found;
}

std::optional<SourceMesh> CustomSegments::GetMeshFromID(int id) const {
    const SplineSegment* segment = FindSegment(id);
    // A segment that lacks the wanted mesh gives nothing, and later segments are not tried;
    // MeshChunkBender then uses its own mesh.
    return segment ? segment->GetMeshFromID(id) : std::nullopt;
}

std::vector<Interfaces::TypeDataPair> CustomSegments::GetAddedComponents(int id) const {
    const SplineSegment* segment = FindSegment(id);
    return segment ? segment->GetAddedComponents() : std::vector<Interfaces::TypeDataPair>();
}

} // namespace SplineTools
