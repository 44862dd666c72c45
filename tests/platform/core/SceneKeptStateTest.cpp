// What the scene keeps instead of searching: cached world poses, each
// object's activeInHierarchy, the per-type component lists and the order
// they are read in.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "tests/platform/core/TestComponents.h"

namespace rr {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
// Not a Component itself: found through a cross cast.
struct Marker {
    virtual ~Marker() = default;
};
struct Marked : Component, Marker {};

// The world pose read once and kept must follow every change above it.
TEST(KeptWorldPose, FollowsMovesOfParentsReadBefore) {
    Engine engine;
    Scene& s = engine.scene();
    Transform& a = s.CreateObject("a")->transform();
    Transform& b = s.CreateObject("b", a.gameObject())->transform();
    Transform& c = s.CreateObject("c", b.gameObject())->transform();
    c.SetLocalPosition({0, 0, 1});
    ExpectNear(c.position(), {0, 0, 1});  // kept now

    a.SetLocalPosition({5, 0, 0});
    ExpectNear(c.position(), {5, 0, 1});
    b.SetLocalEulerAngles({0, 90, 0});  // turns c's offset onto +x
    ExpectNear(c.position(), {6, 0, 0});
    a.SetLocalScale({2, 2, 2});
    ExpectNear(c.position(), {7, 0, 0});
    ExpectNear(c.lossyScale(), {2, 2, 2});
    ExpectNear(c.InverseTransformPoint(c.position()), {0, 0, 0});

    // Re-parented while kept: the new chain counts, the world pose stays.
    Transform& d = s.CreateObject("d")->transform();
    d.SetPosition({0, 10, 0});
    ExpectNear(c.forward(), {1, 0, 0});
    c.SetParent(&d);
    ExpectNear(c.position(), {7, 0, 0});
    d.SetPosition({0, 20, 0});
    ExpectNear(c.position(), {7, 10, 0});
    ExpectNear(c.forward(), {1, 0, 0});
}

// Reading a child before and after a parent's change gives what a fresh
// computation from the locals gives, bit for bit.
TEST(KeptWorldPose, MatchesAFreshComputation) {
    Engine engine;
    Scene& s = engine.scene();
    Transform& a = s.CreateObject("a")->transform();
    Transform& b = s.CreateObject("b", a.gameObject())->transform();
    a.SetLocalPosition({1.5f, -2, 3});
    a.SetLocalEulerAngles({10, 20, 30});
    b.SetLocalPosition({0.3f, 0.7f, -1.1f});
    b.SetLocalScale({1, 2, 3});
    (void)b.localToWorld();
    a.SetLocalEulerAngles({15, 25, 35});
    const Mat4 expect =
        (glm::translate(Mat4(1.0f), a.localPosition()) * glm::mat4_cast(a.localRotation()) *
         glm::scale(Mat4(1.0f), a.localScale())) *
        (glm::translate(Mat4(1.0f), b.localPosition()) * glm::mat4_cast(b.localRotation()) *
         glm::scale(Mat4(1.0f), b.localScale()));
    EXPECT_EQ(b.localToWorld(), expect);
}

TEST(KeptActivity, FollowsShowHideAndReparenting) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* a = s.CreateObject("a");
    GameObject* b = s.CreateObject("b", a);
    GameObject* c = s.CreateObject("c", b);
    GameObject* other = s.CreateObject("other");
    s.Load();
    a->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    c->SetActive(false);
    a->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());  // its own flag is still off
    c->SetActive(true);
    other->SetActive(false);
    c->transform().SetParent(&other->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    c->transform().SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    GameObject* late = s.CreateObject("late", other);
    EXPECT_FALSE(late->activeInHierarchy());
}

TEST(ComponentsOfType, CreationOrderSubtypesAndDestroys) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* o = s.CreateObject("o");
    auto* base = o->AddComponent<Base>();
    o->AddComponent<Other>();
    auto* marked = o->AddComponent<Marked>();
    s.Load();
    EXPECT_EQ(s.ComponentsOfType<Base>(), (std::vector<Component*>{base}));
    // Kept up to date once asked for: later ones join at the end.
    GameObject* p = s.CreateObject("p");
    auto* derived = p->AddComponent<Derived>();
    EXPECT_EQ(s.ComponentsOfType<Base>(), (std::vector<Component*>{base, derived}));
    EXPECT_EQ(p->GetComponent<Base>(), derived);
    EXPECT_EQ(o->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(o->GetComponent<Marker>(), static_cast<Marker*>(marked));
    EXPECT_EQ(s.ComponentsOfType<Marker>(), (std::vector<Component*>{marked}));
    s.Destroy(base);
    engine.RunFrames(1);
    EXPECT_EQ(s.ComponentsOfType<Base>(), (std::vector<Component*>{derived}));
    s.Destroy(p);
    engine.RunFrames(1);
    EXPECT_TRUE(s.ComponentsOfType<Base>().empty());
}

TEST(HierarchyOrder, IsTheOrderTheSceneIsWalkedIn) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* r1 = s.CreateObject("r1");
    GameObject* r2 = s.CreateObject("r2");
    GameObject* a = s.CreateObject("a", r1);
    GameObject* b = s.CreateObject("b", r1);
    GameObject* a1 = s.CreateObject("a1", a);
    std::vector<GameObject*> walked;
    s.Visit([&](GameObject* o) { return walked.push_back(o), true; }, true);
    for (size_t i = 0; i < walked.size(); ++i)
        for (size_t j = 0; j < walked.size(); ++j)
            EXPECT_EQ(s.HierarchyBefore(walked[i], walked[j]), i < j)
                << walked[i]->name << " / " << walked[j]->name;
    b->transform().SetSiblingIndex(0);
    r2->transform().SetSiblingIndex(0);
    EXPECT_TRUE(s.HierarchyBefore(b, a1));
    EXPECT_TRUE(s.HierarchyBefore(r2, r1));
    EXPECT_TRUE(s.HierarchyBefore(r1, a1));
}

// A component with nothing to do each frame leaves the frame list; one
// that has, on the same object, keeps running in creation order.
TEST(FrameList, QuietComponentsLeaveBusyOnesRun) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still notes
    Engine engine;
    Scene& s = engine.scene();
    GameObject* o = s.CreateObject("o");
    o->AddComponent<Other>();
    auto* first = o->AddComponent<test::Recorder>(&journal, "first");
    auto* second = o->AddComponent<test::Recorder>(&journal, "second");
    first->logFrames = second->logFrames = true;
    s.Load();
    engine.RunFrames(3);
    journal.clear();
    engine.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:frame", "second:frame"}));
    first->SetEnabled(false);
    engine.RunFrames(1);
    first->SetEnabled(true);
    journal.clear();
    engine.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:frame", "second:frame"}));
}

}  // namespace
}  // namespace rr
