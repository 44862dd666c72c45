/*
 * Plays keyframed moves and timed events on a tree of game objects. Sample finds each track's
 * object by its path under the root, interpolates the keys at the given time and writes the result
 * to one transform property. FireEvents is separate: the caller passes the stretch of time just
 * covered, and events inside it are invoked on the root's components. The clip holds no playback
 * position, so the caller keeps the time.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// Evaluate needs keys in rising time, so they are sorted here and may be given in any order. Keys
// with equal times end up in no set order.
AnimationClip& AnimationClip::AddTrack(std::string path, Property property, std::vector<Key> keys) {
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string operation) {
    events.push_back({time, std::move(operation)});
    return *this;
}

// Linear between keys and held flat outside them; no keys give zero. With keys 0 at 0 s and 10 at
// 2 s, t = 0.5 gives f = 0.25 and the value 2.5.
Vec3 AnimationClip::Evaluate(const std::vector<Key>& keys, float t) {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns leave t strictly between the first and last key, so hi is neither begin
    // nor end and hi - 1 is valid.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const Key& k) { return v < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    const float f = span > 0 ? (t - lo->time) / span : 1.0f;
    return glm::mix(lo->value, hi->value, f);
}

// Walks down one child name per path part; an empty path is the root itself. Where siblings share
// a name the last one wins.
GameObject* AnimationClip::Resolve(GameObject& root, const std::string& path) {
    GameObject* o = &root;
    size_t start = 0;
    while (start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? slash : slash - start);
        GameObject* next = nullptr;
        for (Transform* c : o->transform().children())
            if (c->gameObject()->name == part) next = c->gameObject();
        if (!next)
            throw ContentError("animation path '" + path + "' not found under '" + root.name + "'");
        o = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return o;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    time = std::clamp(time, 0.0f, length);
    for (const Track& tr : tracks) {
        GameObject* o = Resolve(root, tr.path);
        const Vec3 v = Evaluate(tr.keys, time);
        switch (tr.property) {
            case Property::LocalPosition:
                o->transform().SetLocalPosition(v);
                break;
            case Property::LocalEuler:
                // Angles are mixed as plain numbers per axis, not by the shortest way: halfway
                // from 350 to 10 is 180.
                o->transform().SetLocalEulerAngles(v);
                break;
            case Property::LocalScale:
                o->transform().SetLocalScale(v);
                break;
        }
    }
}

// The window leaves out its start and includes its end, in both directions. An event at 0.5 fires
// in the step 0.4 to 0.5 and not again in 0.5 to 0.6. Equal times fire nothing, and an event at 0
// is missed when playing forward from 0.
void AnimationClip::FireEvents(GameObject& root, float from, float to) const {
    for (const Event& e : events) {
        const bool crossed =
            from < to ? (e.time > from && e.time <= to) : (e.time >= to && e.time < from);
        if (!crossed) continue;
        // The first component of the object that knows the operation takes it.
        bool delivered = false;
        for (auto& c : root.components())
            if (OperationRegistry::Get().Find(*c, e.operation)) {
                OperationRegistry::Invoke(*c, e.operation);
                delivered = true;
                break;
            }
        if (!delivered && !root.components().empty())
            OperationRegistry::Invoke(*root.components().front(), e.operation);  // logs the miss
    }
}

}  // namespace rr
