/*
 * Keeps one clip per path in a global map. Load answers from that map first, so a clip made by
 * Define wins over a packaged file, and otherwise works the length out from the file's size alone.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/AudioOutput.h"
#include "engine/platform/PackagedFiles.h"

namespace kerbside {
namespace {

struct LoadedClips {
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> byPath;
};

}  // namespace

AudioClip* AudioClip::Load(std::string_view path) {
    const auto& loaded = Global<LoadedClips>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();
    const size_t size = PackagedFiles::Get().Size(std::string(path) + ".wav");
    if (size <= kWaveHeaderSize) return nullptr;
    // A file of 48044 bytes holds 48000 bytes of 2-byte samples: 24000 samples, so 1 second.
    return &Define(path, static_cast<float>(size - kWaveHeaderSize) / sizeof(int16_t) / kSampleRate);
}

AudioClip& AudioClip::Define(std::string_view path, float seconds) {
    auto& clip = Global<LoadedClips>().byPath[std::string(path)];
    // Replacing a clip destroys the former one, and handles to it then read as empty.
    clip = std::make_unique<AudioClip>(std::string(path), seconds);
    return *clip;
}

}  // namespace kerbside
