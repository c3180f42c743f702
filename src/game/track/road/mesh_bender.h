#pragma once

#include "game/track/road/bender.h"

namespace Varbend {

enum class FillingMode {
    Once,              ///< One copy at its own length.
    Repeat,            ///< As many whole copies as fit, in one mesh.
    StretchToInterval, ///< One copy, as long as the interval.
    RepeatChunks,      ///< As many whole copies as fit, each an object of its own: see `MeshChunkBender`.
};

constexpr std::string_view EnumNames(FillingMode) {
    return "Once Repeat StretchToInterval RepeatChunks";
}

/// Makes one bent mesh, along a spline or a single curve, for its object's renderer and collider.
class MeshBender : public Bender {
public:
    FillingMode Mode() const { return _mode; }
    void SetMode(FillingMode mode) { Set(_mode, mode); }

    void SetInterval(Ref<Spline> spline, float start, float end) override;
    void SetInterval(Ref<CubicBezierCurve> curve);

private:
    void Fill() override;
    void FillOnce(std::vector<MeshVertex>& bent) const;
    void FillRepeat(std::vector<MeshVertex>& bent) const;
    void FillStretch(std::vector<MeshVertex>& bent) const;

    void ForgetCurve();
    CurveSample CurveSampleAt(float along) const;

    FillingMode _mode = FillingMode::StretchToInterval;
    Ref<CubicBezierCurve> _curve; ///< Used when there is no spline.
};

} // namespace Varbend
