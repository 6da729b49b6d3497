#pragma once
// Sound clips of a surface (climbing steps).
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/core/collections/storage.h"

namespace TarvikFPSRuntime::Serialization::Collections {

class AudioClipStorage final : public Storage<std::vector<std::shared_ptr<const engine::audio_clip>>> {
public:
    using Storage::Storage;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
