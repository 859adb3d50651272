// The per-world audio state: the real-time clock of every source, the listener, and the sound records.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class AudioSource;

/// One start of a sound (play, one-shot, clip at a point), in the order they happened.
struct SoundRecord {
    Ref<AudioSource> source;
    /// The source's object as a hierarchy path "A/B/C".
    std::string sourcePath;
    std::string clip;
    /// What it plays at before the listener: volume × scale, 0 when muted.
    float volume = 0.0f;
    float pitch = 1.0f;
    /// World position of the source when it started.
    Vector3 position;
    /// Scaled game time of the start, seconds.
    float time = 0.0f;
    bool oneShot = false;
    bool loop = false;
};

class AudioSystem : public WorldSystem {
public:
    static constexpr int kOrder = 300;
    explicit AudioSystem(World& world);

    int order() const override { return kOrder; }
    void endFrame() override;

    /// Brings every source up to the world's real-time clock; sources call it before they answer.
    void sync();

    const std::vector<SoundRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    /// Null when nothing has been recorded.
    const SoundRecord* lastRecord() const { return records_.empty() ? nullptr : &records_.back(); }

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool paused);

    // internal: used by AudioSource
    void add(AudioSource& source);
    void remove(AudioSource& source);
    void addRecord(SoundRecord record) { records_.push_back(std::move(record)); }
    void addTemporary(GameObject& object) { temporaries_.emplace_back(object); }

private:
    World& world_;
    std::vector<AudioSource*> sources_;
    std::vector<Ref<GameObject>> temporaries_;
    std::vector<SoundRecord> records_;
    double lastRealTime_ = 0.0;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace engine
