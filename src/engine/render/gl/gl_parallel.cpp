/*
 * Draws a list of calls on a second thread with its own GL context, and works out which parts of
 * the image they may have touched. Start fills the fields and sets a flag under the mutex, Run
 * wakes and draws with the mutex released, and Finish waits for the flag to drop. In between, the
 * fields belong to the thread, so Start and Finish must alternate. The thread lets its GL objects
 * go before it releases its context.
 */
#include "engine/render/gl/gl_parallel.h"

#include <GLES3/gl3.h>

#include <array>
#include <limits>
#include <utility>

#include "engine/render/mesh.h"

namespace Engine {

std::function<std::unique_ptr<SecondContext>()>& SecondContextMaker() {
    static std::function<std::unique_ptr<SecondContext>()> maker;
    return maker;
}

} // namespace Engine

namespace Engine::Gl {
namespace {

/// Which squares of the image a scene's boxes fall on, as rows of squares.
class ScreenCover {
public:
    // Rounded up, so a partial square at the edge counts: 100 pixels give (100 + 15) / 16 = 7
    // squares. Area reads _squares, which is why that field is declared before _covered.
    explicit ScreenCover(Vec2i size) : _size(size), _squares((size + kSquare - 1) / kSquare), _covered(Area()) {}

    void Add(const Bounds& local, const Instance& copy, const Mat4& viewProjection) {
        std::array<Vec4, 8> corners;
        // The bits of i choose the corner: 5 is binary 101, so largest x, smallest y, largest z.
        // Two corners that differ in one bit share an edge.
        for (int i = 0; i < 8; ++i) {
            const Vec4 point(i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                             i & 4 ? local.max.z : local.min.z, 1);
            const Vec3 world(glm::dot(copy.worldRows[0], point), glm::dot(copy.worldRows[1], point),
                             glm::dot(copy.worldRows[2], point));
            corners[i] = viewProjection * Vec4(world, 1);
        }
        // What lies before the near plane, which is all that can be drawn: the corners there, and where the edges
        // of the box pass through it.
        const auto ahead = [](const Vec4& clip) { return clip.z + clip.w; };
        // Starts inside out, so the first point included sets both ends, and it stays so if no
        // point is.
        Rect pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        const auto include = [&](const Vec4& clip) {
            const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(_size);
            pixels = {glm::min(pixels.min, pixel), glm::max(pixels.max, pixel)};
        };
        for (int i = 0; i < 8; ++i) {
            if (ahead(corners[i]) >= 0) include(corners[i]);
            for (const int axis : {1, 2, 4}) {
                // Equals i when that bit is already set, so each of the twelve edges is met once,
                // from its lower corner.
                const int j = i | axis;
                const float from = ahead(corners[i]), to = ahead(corners[j]);
                // Where z + w reaches zero along the edge: from 3 to -1 it is 3 / (3 + 1), three
                // quarters of the way. As the signs differ, the divisor is not zero.
                if (j != i && (from < 0) != (to < 0)) include(glm::mix(corners[i], corners[j], from / (from - to)));
            }
        }
        if (pixels.min.x <= pixels.max.x) Mark(pixels);
    }

    /// In pixels, each row of covered squares merged into runs.
    std::vector<Rect> Rects() const {
        std::vector<Rect> rects;
        for (int y = 0; y < _squares.y; ++y) {
            for (int x = 0; x < _squares.x; ++x) {
                if (!_covered[Index(x, y)]) continue;
                const int first = x;
                while (x + 1 < _squares.x && _covered[Index(x + 1, y)]) ++x;
                const Vec2 end = glm::min(Vec2(x + 1, y + 1) * static_cast<float>(kSquare), Vec2(_size));
                rects.push_back({Vec2(first, y) * static_cast<float>(kSquare), end});
            }
        }
        return rects;
    }

private:
    static constexpr int kSquare = 16;

    std::size_t Area() const { return static_cast<std::size_t>(_squares.x) * _squares.y; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _squares.x + x; }

    void Mark(const Rect& pixels) {
        // Clamping would pull a box that is wholly outside onto the edge squares, so it is dropped
        // first.
        if (pixels.max.x < 0 || pixels.max.y < 0 || pixels.min.x > _size.x || pixels.min.y > _size.y) return;
        // A pixel whose centre the box touches lies within a pixel of its corners.
        const Vec2i from = glm::clamp(Vec2i(glm::floor(pixels.min - 1.0f)) / kSquare, Vec2i(0), _squares - 1);
        const Vec2i to = glm::clamp(Vec2i(glm::floor(pixels.max + 1.0f)) / kSquare, Vec2i(0), _squares - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) _covered[Index(x, y)] = true;
        }
    }

    Vec2i _size;
    Vec2i _squares;
    std::vector<bool> _covered;
};

void SetNearestFilter() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

} // namespace

std::unique_ptr<ParallelPart> ParallelPart::Create(std::unique_ptr<SecondContext> context) {
    if (!context) return nullptr;
    auto part = std::make_unique<ParallelPart>(std::move(context));
    std::unique_lock lock(part->_mutex);
    // The thread posts its answer even when it fails, so this wait ends; the condition also holds
    // if it answered before the wait began.
    part->_changed.wait(lock, [&] { return part->_current.has_value(); });
    const bool current = *part->_current;
    lock.unlock();
    return current ? std::move(part) : nullptr;
}

// The thread is the last member, so every field that Run uses is built before it starts.
ParallelPart::ParallelPart(std::unique_ptr<SecondContext> context)
    : _context(std::move(context)), _thread([this] { Run(); }) {}

ParallelPart::~ParallelPart() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void ParallelPart::Start(std::vector<DrawCall> calls, Vec2i size, const View& view, int frame) {
    // This uses _lane from the drawing thread, which is allowed only while the other thread is
    // idle.
    for (const DrawCall& call : calls) _lane->Prepare(call.state, *view.blank);
    // What one context has written, another sees once the writer has flushed a fence after it and the reader has
    // waited for that fence.
    GLsync ready = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    {
        const std::scoped_lock lock(_mutex);
        _ready = ready;
        _calls = std::move(calls);
        _size = size;
        _view = view;
        _frameNumber = frame;
        _started = true;
    }
    _changed.notify_all();
}

std::optional<DrawStats> ParallelPart::Finish() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_started; });
    if (_failed) return std::nullopt;
    // _started falls only after glFinish, so the counts are complete; the exchange leaves fresh
    // ones for the next share.
    return std::exchange(_lane->stats, {});
}

void ParallelPart::Run() {
    const bool current = _context->MakeCurrent(true);
    if (current) {
        _lane.emplace(Lane::Kind::Second, true);
        // Blending and dithering are state of each context, so what the window's context has set
        // does not reach this one.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }
    std::unique_lock lock(_mutex);
    _current = current;
    _changed.notify_all();
    while (current) {
        _changed.wait(lock, [&] { return _started || _stopping; });
        if (_stopping) break;
        lock.unlock();
        DrawCalls();
        lock.lock();
        _started = false;
        _changed.notify_all();
    }
    lock.unlock();
    if (_ready) glDeleteSync(static_cast<GLsync>(std::exchange(_ready, nullptr)));
    // Vertex arrays and framebuffers belong to this context alone.
    _lane.reset();
    _framebuffer.reset();
    _color.reset();
    _depth.reset();
    if (current) _context->MakeCurrent(false);
}

void ParallelPart::DrawCalls() {
    if (_size != _imageSize && !MakeImages()) {
        _failed = true;
        return;
    }
    if (std::exchange(_lastFrameNumber, _frameNumber) != _frameNumber) _lane->EndFrame();
    if (auto* ready = static_cast<GLsync>(std::exchange(_ready, nullptr))) {
        // Holds back this context's commands, not the thread. Deleting right after is allowed, as
        // GL puts it off until the wait is over.
        glWaitSync(ready, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(ready);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, *_framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    Apply({});
    // Colours are only read where something was drawn, so the colour image is not cleared; what is never drawn
    // on then takes no memory either.
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawCall& call : _calls) _lane->Draw(call.state, _view, call.firstInstance, call.count);
    // While the rasteriser fills the pixels.
    FindCover();
    // No fence is handed back with the images, so they must be finished before Run clears
    // _started.
    glFinish();
}

// Goes by whole boxes, so the squares may include pixels that no triangle reached; those keep the
// cleared depth.
void ParallelPart::FindCover() {
    ScreenCover cover(_size);
    for (const DrawCall& call : _calls) {
        const Bounds& bounds = call.state.mesh->GetBounds();
        for (const Instance& copy : _view.copies.subspan(call.firstInstance, call.count)) {
            cover.Add(bounds, copy, _view.viewProjection);
        }
    }
    _cover = cover.Rects();
}

bool ParallelPart::MakeImages() {
    _framebuffer.reset();
    // Both images are textures because the window's context has to read them, depth included; a
    // renderbuffer cannot be sampled.
    glBindTexture(GL_TEXTURE_2D, _color.emplace(Name::Kind::Texture));
    SetNearestFilter();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, _depth.emplace(Name::Kind::Texture));
    SetNearestFilter();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, _size.x, _size.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.emplace(Name::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *_color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *_depth, 0);
    _imageSize = _size;
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace Engine::Gl
