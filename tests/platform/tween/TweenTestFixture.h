#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace rr::test {

// A loaded, empty scene on a headless engine with its tween system. The frame
// step is exact in binary so that durations land on whole frames.
class TweenTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.125f;

    TweenTest() { engine.scene().Load(); }

    GameObject* Make(std::string name = "obj", GameObject* parent = nullptr) {
        return engine.scene().CreateObject(std::move(name), parent);
    }
    void Frames(int n) { engine.RunFrames(static_cast<uint64_t>(n), kStep); }
    void Seconds(double s) { engine.RunSeconds(s, kStep); }

    Engine engine;
    TweenSystem& tweens = engine.Add<TweenSystem>(engine);
};

inline ::testing::AssertionResult Near(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x << ", " << b.y
           << ", " << b.z << ")";
}

// Same orientation (q and -q are the same turn).
inline ::testing::AssertionResult SameTurn(const Quat& a, const Quat& b, float eps = 1e-4f) {
    if (1 - std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) <= eps)
        return ::testing::AssertionSuccess();
    const Vec3 ea = math::QuatToEuler(a), eb = math::QuatToEuler(b);
    return ::testing::AssertionFailure()
           << "euler (" << ea.x << ", " << ea.y << ", " << ea.z << ") differs from (" << eb.x
           << ", " << eb.y << ", " << eb.z << ")";
}

}  // namespace rr::test
