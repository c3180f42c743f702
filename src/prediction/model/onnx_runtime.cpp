// The library comes without a header. Its C interface is a table of functions that only ever grows at its end, so the
// few that are needed are declared here by their places in it.

#include "prediction/model/onnx_runtime.h"

#include <dlfcn.h>

#include <array>
#include <memory>

#include "engine/core/paths.h"
#include "prediction/error.h"

namespace KestrunML::OnnxRuntime {
namespace {

constexpr const char* kLibrary = "/lib/libonnxruntime.so.1.16.3";
constexpr uint32_t kApiVersion = 16;
constexpr int kLogOnlyFatal = 4;
constexpr int kArenaAllocator = 1, kDefaultMemory = 0;
constexpr int kFloatElements = 1, kInt64Elements = 7;

using AnyFunction = void (*)();

struct ApiBase {
    const AnyFunction* (*GetApi)(uint32_t version);
    const char* (*GetVersionString)();
};

/// The library while a run needs it. A prediction is made once in a player's life, so its code is not kept mapped
/// for the rest of the game.
class Library {
public:
    Library() : _handle(dlopen((Engine::Paths::Dependencies() + kLibrary).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        void* entry = _handle ? dlsym(_handle.get(), "OrtGetApiBase") : nullptr;
        if (!entry) throw Error("ONNX Runtime cannot be loaded");
        Api = reinterpret_cast<const ApiBase* (*)()>(entry)()->GetApi(kApiVersion);
        if (!Api) throw Error("ONNX Runtime is too old");
    }

    ~Library() { Api = nullptr; }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    static inline const AnyFunction* Api = nullptr;

private:
    struct Close {
        void operator()(void* handle) const { dlclose(handle); }
    };

    std::unique_ptr<void, Close> _handle;
};

template <class Function>
Function* At(int slot) {
    return reinterpret_cast<Function*>(Library::Api[slot]);
}

/// One of the library's objects, which the function at `ReleaseSlot` frees.
template <int ReleaseSlot>
struct Opaque {
    struct Release {
        void operator()(Opaque* object) const { At<void(Opaque*)>(ReleaseSlot)(object); }
    };
};

using Env = Opaque<92>;
using Status = Opaque<93>;
using MemoryInfo = Opaque<94>;
using Session = Opaque<95>;
using Tensor = Opaque<96>;
using TensorInfo = Opaque<99>;
using Options = Opaque<100>;
struct Allocator;

template <class T>
using Owned = std::unique_ptr<T, typename T::Release>;

constexpr int kGetErrorMessage = 2;

/// A function that returns a status, which is null for success and becomes an `Error` otherwise.
template <class... Args>
struct Call {
    int slot;

    void operator()(Args... args) const {
        const Owned<Status> failure(At<Status*(Args...)>(slot)(args...));
        if (failure) throw Error(At<const char*(const Status*)>(kGetErrorMessage)(failure.get()), "RunClassifier");
    }
};

/// One whose last parameter receives its result.
template <class Result, class... Args>
struct Query {
    int slot;

    Result operator()(Args... args) const {
        Result result{};
        Call<Args..., Result*>{slot}(args..., &result);
        return result;
    }
};

using Names = const char* const*;
using NameQuery = Query<char*, const Session*, size_t, Allocator*>;

constexpr Query<Env*, int, const char*> CreateEnv{3};
constexpr Call<const Env*> DisableTelemetryEvents{6};
constexpr Query<Session*, const Env*, const void*, size_t, const Options*> CreateSessionFromArray{8};
constexpr Query<Tensor*, Session*, const void*, Names, const Tensor* const*, size_t, Names, size_t> Run{9};
constexpr Query<Options*> CreateSessionOptions{10};
constexpr Call<Options*, int> SetIntraOpNumThreads{24};
constexpr NameQuery SessionGetInputName{36}, SessionGetOutputName{37};
constexpr Query<Tensor*, const MemoryInfo*, const void*, size_t, const int64_t*, size_t, int> CreateTensorWithData{49};
constexpr Query<void*, Tensor*> GetTensorMutableData{51};
constexpr Query<int, const TensorInfo*> GetTensorElementType{60};
constexpr Query<size_t, const TensorInfo*> GetTensorShapeElementCount{64};
constexpr Query<TensorInfo*, const Tensor*> GetTensorTypeAndShape{65};
constexpr Query<MemoryInfo*, int, int> CreateCpuMemoryInfo{69};
constexpr Call<Allocator*, void*> AllocatorFree{76};
constexpr Query<Allocator*> GetAllocatorWithDefaultOptions{78};

Owned<Session> OpenSession(const Env& env, std::string_view model) {
    const Owned<Options> options(CreateSessionOptions());
    SetIntraOpNumThreads(options.get(), 1); // Starting a thread pool would take longer than the run.
    return Owned<Session>(CreateSessionFromArray(&env, model.data(), model.size(), options.get()));
}

std::string FirstName(NameQuery query, const Session& session) {
    Allocator* allocator = GetAllocatorWithDefaultOptions();
    char* text = query(&session, 0, allocator);
    std::string name = text;
    AllocatorFree(allocator, text);
    return name;
}

/// The tensor points into `row`.
Owned<Tensor> WrapRow(std::span<const float> row) {
    const Owned<MemoryInfo> memory(CreateCpuMemoryInfo(kArenaAllocator, kDefaultMemory));
    const std::array<int64_t, 2> shape{1, std::ssize(row)};
    return Owned<Tensor>(
        CreateTensorWithData(memory.get(), row.data(), row.size_bytes(), shape.data(), shape.size(), kFloatElements));
}

int64_t FirstInteger(Tensor& output) {
    const Owned<TensorInfo> info(GetTensorTypeAndShape(&output));
    if (GetTensorElementType(info.get()) != kInt64Elements) throw Error("The model's output is not int64");
    if (GetTensorShapeElementCount(info.get()) == 0) throw Error("The model's output is empty");
    return *static_cast<const int64_t*>(GetTensorMutableData(&output));
}

} // namespace

int64_t RunClassifier(std::string_view model, std::span<const float> row) {
    const Library library; // outlives every object of the library below
    const Owned<Env> env(CreateEnv(kLogOnlyFatal, "prediction"));
    DisableTelemetryEvents(env.get());
    const Owned<Session> session = OpenSession(*env, model);
    const std::string inputName = FirstName(SessionGetInputName, *session);
    const std::string outputName = FirstName(SessionGetOutputName, *session);
    const Owned<Tensor> input = WrapRow(row);

    const std::array inputNames{inputName.c_str()}, outputNames{outputName.c_str()};
    const std::array inputs{input.get()};
    const Owned<Tensor> output(Run(session.get(), nullptr, inputNames.data(), inputs.data(), 1, outputNames.data(), 1));
    return FirstInteger(*output);
}

} // namespace KestrunML::OnnxRuntime
