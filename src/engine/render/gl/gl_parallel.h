#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/gl/gl_lane.h"
#include "engine/render/gl/second_context.h"

namespace Engine::Gl {

/// Draws a share of a scene's opaque things in a second context, on a thread of its own, into a colour image and
/// a depth image of its own, which the window's context then lays into its scene by depth. A software rasteriser
/// transforms vertices and sets up triangles on the thread that hands them over; with two such threads the scene
/// is handed over in about half the time.
class ParallelPart {
public:
    /// Null unless the context can be made current on a thread of its own.
    static std::unique_ptr<ParallelPart> Create(std::unique_ptr<SecondContext> context);
    explicit ParallelPart(std::unique_ptr<SecondContext> context);
    ~ParallelPart();
    ParallelPart(const ParallelPart&) = delete;
    ParallelPart& operator=(const ParallelPart&) = delete;

    /// On the drawing thread: makes what `calls` need and starts drawing them into images of `size`. Nothing that
    /// they read may change until `Finish`.
    /// `frame` counts the frames drawn.
    void Start(std::vector<DrawCall> calls, Vec2i size, const View& view, int frame);
    /// Waits until every pixel is in the images, and tells what was drawn; nothing if the images could not be made,
    /// and then none of the calls were made.
    std::optional<DrawStats> Finish();

    unsigned ColorImage() const { return _color.value(); }
    unsigned DepthImage() const { return _depth.value(); }
    /// The calls of the last `Start`.
    const std::vector<DrawCall>& Calls() const { return _calls; }
    /// After `Finish`: where in the images the calls may have drawn, in pixels.
    const std::vector<Rect>& Cover() const { return _cover; }

private:
    void Run();
    void DrawCalls();
    void FindCover();
    bool MakeImages();

    std::unique_ptr<SecondContext> _context;
    /// Made and destroyed on the thread, where its vertex arrays are.
    std::optional<Lane> _lane;
    std::vector<DrawCall> _calls;
    Vec2i _size{0};
    Vec2i _imageSize{0};
    View _view;
    int _frameNumber = 0;
    int _lastFrameNumber = 0;
    /// A fence that the window's context sets once what the calls read is in place; the thread waits for it.
    void* _ready = nullptr;
    std::optional<Name> _framebuffer, _color, _depth;
    std::vector<Rect> _cover;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<bool> _current; ///< Whether the thread could make the context current.
    bool _started = false;
    bool _failed = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Engine::Gl
