#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rr {

class GameObject;

// A keyframed clip: pose tracks on the animated object or its descendants
// (found by a path of child names, "" for the object itself), and events that
// call operations by name on the animated object's components.
class AnimationClip {
  public:
    enum class Property { LocalPosition, LocalEuler, LocalScale };
    struct Key {
        float time;
        Vec3 value;
    };
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;  // sorted by time
    };
    struct Event {
        float time;
        std::string operation;
    };

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    AnimationClip& AddTrack(std::string path, Property property, std::vector<Key> keys);
    AnimationClip& AddEvent(float time, std::string operation);

    // Poses `root` at `time` seconds into the clip (clamped to the length).
    void Sample(GameObject& root, float time) const;
    // Fires the events whose time lies in (from, to] (or [to, from) backwards).
    void FireEvents(GameObject& root, float from, float to) const;

    static Vec3 Evaluate(const std::vector<Key>& keys, float time);
    static GameObject* Resolve(GameObject& root, const std::string& path);
};

}  // namespace rr
