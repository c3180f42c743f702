/*
 * Plays clips through a fixed set of OpenAL sources. `Start` takes an idle source and marks it
 * with a new voice number, by which `Adjust` and `Stop` find it later; once the source is reused,
 * the old number matches nothing and those calls do nothing. One shared mixer holds the device,
 * context, sources and clip buffers. While it is closed these are null or empty, which the
 * functions check for or simply find no channel in.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Engine::Audio {
namespace {

constexpr int kVoiceCount = 48;
constexpr int kLoopbackRate = 44100;

// `voice` stays set after its sound has ended, until `Start` gives the source to another.
struct Channel {
    ALuint source = 0;
    Voice voice = Voice::None;
};

struct Mixer {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Channel> channels;
    std::map<std::uint32_t, ALuint> buffers; ///< By the clip's serial number.
};

Mixer& TheMixer() {
    return Immortal<Mixer>();
}

// Kept outside the mixer, so a pause outlasts `Close` and can be set before `Open`.
bool isPaused = false;
// Not reset by `Close`, so a voice from before a reopening cannot match a new one. The first voice
// is 1, as 0 is `None`.
std::uint64_t voicesStarted = 0;

ALuint BufferOf(const AudioClip& clip) {
    // A new map entry holds 0, which marks a clip without a buffer. The samples are handed to
    // OpenAL on first use, and the buffer serves every later start until `Close`.
    ALuint& buffer = TheMixer().buffers[clip.GetHandle().serial];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(clip.Samples().size() * sizeof(std::int16_t));
    alBufferData(buffer, AL_FORMAT_MONO16, clip.Samples().data(), bytes, clip.SampleRate());
    return buffer;
}

bool IsIdle(const Channel& channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

const Channel* ChannelOf(Voice voice) {
    const std::vector<Channel>& channels = TheMixer().channels;
    const auto channel = std::ranges::find(channels, voice, &Channel::voice);
    // Channels not yet used carry `None`, so without this test `None` would match one of them.
    return voice == Voice::None || channel == channels.end() ? nullptr : &*channel;
}

} // namespace

void Open(Output output) {
    static constexpr std::array<ALCint, 7> kLoopbackFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    // Releases whatever an earlier call opened, before its handles are overwritten.
    Close();
    Mixer& mixer = TheMixer();
    const bool loopback = output == Output::Loopback;
    mixer.device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (mixer.device) mixer.context = alcCreateContext(mixer.device, loopback ? kLoopbackFormat.data() : nullptr);
    // Covers a missing device as well as a device that gave no context; `Close` releases the
    // device in the second case.
    if (!mixer.context) {
        Close();
        Log::Warning("There is no sound device; playing on in silence.");
        return;
    }

    alcMakeContextCurrent(mixer.context);
    mixer.channels.resize(kVoiceCount);
    for (Channel& channel : mixer.channels) alGenSources(1, &channel.source);
    // The new context's listener starts at full gain, so a pause set earlier has to be applied
    // again.
    SetPaused(isPaused);
}

void Close() {
    Mixer& mixer = TheMixer();
    if (mixer.context) {
        // Sources go first, since OpenAL refuses to delete a buffer still attached to one. Both
        // need the context to be current, so it is let go only afterwards.
        for (const Channel& channel : mixer.channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : mixer.buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mixer.context);
    }
    if (mixer.device) alcCloseDevice(mixer.device);
    // Clears the handles and the buffer map, which makes a second `Close` do nothing.
    mixer = {};
}

void SetPaused(bool paused) {
    isPaused = paused;
    // Only the listener is muted; the sources play on.
    if (TheMixer().context) alListenerf(AL_GAIN, paused ? 0.0f : 1.0f);
}

bool IsPaused() {
    return isPaused;
}

void SetSuspended(bool suspended) {
    if (ALCdevice* device = TheMixer().device) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

std::vector<float> Listen(float seconds) {
    // Half a second gives 22050 samples. They start at zero, so without a device the result is
    // silence.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kLoopbackRate));
    ALCdevice* device = TheMixer().device;
    if (device) alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

Voice Start(const AudioClip& clip, const VoiceSettings& settings) {
    std::vector<Channel>& channels = TheMixer().channels;
    // On the loopback output time advances only through `Listen`, so until it is called, started
    // sounds keep their channels busy.
    const auto channel = std::ranges::find_if(channels, IsIdle);
    if (channel == channels.end()) return Voice::None;

    // Set before `Adjust`, which finds the channel by this number.
    channel->voice = static_cast<Voice>(++voicesStarted);
    // OpenAL does not let a playing source change its buffer, hence the search for an idle one.
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Adjust(channel->voice, settings);
    alSourcePlay(channel->source);
    return channel->voice;
}

void Adjust(Voice voice, const VoiceSettings& settings) {
    const Channel* channel = ChannelOf(voice);
    if (!channel) return;
    alSourcef(channel->source, AL_GAIN, Clamp01(settings.volume));
    alSourcef(channel->source, AL_PITCH, settings.pitch);
    alSourcei(channel->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void Stop(Voice voice) {
    // The stopped source counts as idle, so the next `Start` may take it.
    if (const Channel* channel = ChannelOf(voice)) alSourceStop(channel->source);
}

} // namespace Engine::Audio
