#pragma once
// The simple clip player on a scene object: named clips, each with its own time and speed, played and
// stopped by name. While enabled it advances each playing clip's time by delta * speed every frame; a
// clip that does not loop stops at its end (or at 0, played backwards). Sampling sets nothing visible:
// it marks the clips' times as shown. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"

namespace eng {

struct ClipPlayerState {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    float time = 0.0f;
    bool playing = false;
    // The time last sampled.
    float sampledTime = 0.0f;
};

class ClipPlayer : public Component {
public:
    // Adds a clip (or replaces the one of that name).
    void addClip(const std::string& name, float length, bool loop = false);
    // Plays the clip from its current time and stops the others; false (nothing changes) for an
    // unknown name.
    bool play(std::string_view name);
    void stop(std::string_view name);
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    // Null for an unknown name.
    ClipPlayerState* state(std::string_view name);
    const std::vector<ClipPlayerState>& clips() const { return clips_; }
    // Marks every clip's current time as shown.
    void sample();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    std::vector<ClipPlayerState> clips_;
};

}  // namespace eng
