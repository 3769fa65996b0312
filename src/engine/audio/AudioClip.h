#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace kerbside {

/// A sound of the packaged content. Clips live for the run; their samples are only read when a device plays them.
class AudioClip final : public Object {
public:
    /// The clip at a resource path such as "Sounds/sound_earn"; null, without a log line, if there is none.
    static AudioClip* Load(std::string_view path);
    /// For tests: from now on `path` is a silent clip of that length.
    static AudioClip& Define(std::string_view path, float seconds);

    AudioClip(std::string resourcePath, float seconds) : path(std::move(resourcePath)), length(seconds) {}

    const std::string& Path() const { return path; }
    /// The last name of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// In seconds.
    float Length() const { return length; }

private:
    std::string path;
    float length;
};

}  // namespace kerbside
