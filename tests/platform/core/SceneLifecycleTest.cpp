/*
 * Checks the order in which a scene calls its components' hooks, and how objects are found,
 * re-parented and destroyed. Recorder components write "name:hook" entries into a shared journal,
 * and the tests compare that journal with the expected order. Create and enable hooks run at Load
 * or inside the call that makes an object active, start hooks wait for the next step, and
 * destruction waits for the end of the frame. The journal is declared before the engine because
 * teardown still writes to it. The last tests cover child lookup, unknown templates and the
 * singleton claim.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/ContentError.h"
#include "platform/core/Singleton.h"
#include "platform/time/Engine.h"
#include "tests/platform/core/TestComponents.h"

namespace rr {
namespace {

using test::Recorder;
using Journal = std::vector<std::string>;

// Returns j.size() for an entry that is missing, which is larger than any real index. Tests that
// need to know whether an entry exists therefore compare the result with j.size().
size_t IndexOf(const Journal& j, const std::string& entry) {
    return static_cast<size_t>(std::find(j.begin(), j.end(), entry) - j.begin());
}

TEST(SceneLifecycle, AllCreationHooksRunBeforeAnyStartAndStartBeforeFirstFrame) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    GameObject* a = s.CreateObject("a");
    GameObject* b = s.CreateObject("b", a);
    GameObject* c = s.CreateObject("c");
    // Only this recorder logs frames, which supplies the "a:frame" entry that the starts are
    // measured against.
    a->AddComponent<Recorder>(&j, "a")->logFrames = true;
    b->AddComponent<Recorder>(&j, "b");
    c->AddComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.empty()) << "no hook runs while the scene is being built";

    s.Load();
    // Creation hooks in hierarchy order, then the enable hooks.
    ASSERT_GE(j.size(), 6u);
    EXPECT_EQ((Journal{j.begin(), j.begin() + 3}), (Journal{"a:create", "b:create", "c:create"}));
    EXPECT_EQ((Journal{j.begin() + 3, j.begin() + 6}),
              (Journal{"a:enable", "b:enable", "c:enable"}));

    engine.Step(1.0f / 60);
    for (const char* n : {"a:start", "b:start", "c:start"}) {
        // "c:create" is the last create entry, so a start after it comes after all three.
        EXPECT_GT(IndexOf(j, n), IndexOf(j, "c:create"));
        EXPECT_LT(IndexOf(j, n), IndexOf(j, "a:frame"));
    }
}

TEST(SceneLifecycle, StartOrderIsConfigurable) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    // The late object is created first on purpose: creation order alone would start it first, so
    // only startOrder can give the expected result.
    s.CreateObject("late")->AddComponent<Recorder>(&j, "late")->startOrder = 10;
    s.CreateObject("early")->AddComponent<Recorder>(&j, "early")->startOrder = -10;
    s.Load();
    engine.Step(1.0f / 60);
    EXPECT_LT(IndexOf(j, "early:start"), IndexOf(j, "late:start"));
}

// Instantiates a copy from inside its per-frame hook, once.
class Spawner : public Component {
  public:
    explicit Spawner(Journal* j) : j_(j) {}
    void OnFrame() override {
        if (spawned) return;
        // The copy's create and enable hooks run inside this call, so "spawned" lands in the
        // journal after them.
        spawned = gameObject()->scene()->Instantiate("copy");
        j_->push_back("spawned");
    }
    GameObject* spawned = nullptr;

  private:
    Journal* j_;
};

TEST(SceneLifecycle, ObjectInstantiatedDuringAFrameStartsOnTheNextOne) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    s.RegisterTemplate("copy", [&](Scene& sc) {
        GameObject* root = sc.CreateObject("copy");
        // The child does not log its frames, so the second step shows just one frame entry, from
        // the root.
        root->AddComponent<Recorder>(&j, "copy")->logFrames = true;
        sc.CreateObject("child", root)->AddComponent<Recorder>(&j, "child");
        return root;
    });
    auto* spawner = s.CreateObject("spawner")->AddComponent<Spawner>(&j);
    s.Load();
    engine.Step(1.0f / 60);
    // Created and enabled inside the copy call, whole copy first.
    EXPECT_EQ(j,
              (Journal{"copy:create", "child:create", "copy:enable", "child:enable", "spawned"}));
    j.clear();
    // Both starts come before the copy's first frame, and all of it happens in the step after the
    // one that made the copy.
    engine.Step(1.0f / 60);
    EXPECT_EQ(j, (Journal{"copy:start", "child:start", "copy:frame"}));
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(spawner->spawned->transform().GetChild(0)->gameObject()->name, "child");
}

// Builds two copies in one frame and throws the first away before it starts,
// as a retried level does with its freshly built stands.
class SpawnAndDrop : public Component {
  public:
    void OnFrame() override {
        if (kept) return;
        Scene& s = *gameObject()->scene();
        GameObject* dropped = s.Instantiate("copy");
        kept = s.Instantiate("copy");
        // The dropped copy is still waiting for its start here, so the scene has to take it off
        // the waiting list without disturbing the copy made after it.
        s.Destroy(dropped);
    }
    GameObject* kept = nullptr;
};

TEST(SceneLifecycle, ACopyDestroyedBeforeItsStartLeavesTheOthersStarting) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    // Numbers the copies in the order they are made: copy0 is the dropped one and copy1 the one
    // that is kept.
    int copies = 0;
    s.RegisterTemplate("copy", [&](Scene& sc) {
        const std::string name = "copy" + std::to_string(copies++);
        GameObject* root = sc.CreateObject(name);
        root->AddComponent<Recorder>(&j, name);
        // The higher startOrder makes the second recorder start after the first one of the same
        // copy.
        root->AddComponent<Recorder>(&j, name + "b")->startOrder = 5;
        return root;
    });
    auto* spawner = s.CreateObject("spawner")->AddComponent<SpawnAndDrop>();
    s.Load();
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    ASSERT_NE(spawner->kept, nullptr);
    EXPECT_EQ(IndexOf(j, "copy0:start"), j.size()) << "the dropped copy never starts";
    EXPECT_LT(IndexOf(j, "copy1:start"), IndexOf(j, "copy1b:start"));
    EXPECT_NE(IndexOf(j, "copy1b:start"), j.size());
}

// Copies made during a frame, one of them destroyed before its start came.
class SpawnThreeAndDrop : public Component {
  public:
    void OnFrame() override {
        if (done) return;
        // Set before anything is spawned, so later frames do nothing.
        done = true;
        Scene& s = *gameObject()->scene();
        GameObject* dropped = s.Instantiate("copy");
        kept = s.Instantiate("copy");
        s.Instantiate("copy");
        s.Destroy(dropped);
    }
    bool done = false;
    GameObject* kept = nullptr;
};

TEST(SceneLifecycle, OfThreeCopiesOneDroppedTheOtherTwoAndTheirChildrenStart) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    s.RegisterTemplate("copy", [&](Scene& sc) {
        GameObject* root = sc.CreateObject("copy");
        root->AddComponent<Recorder>(&j, "copy");
        sc.CreateObject("child", root)->AddComponent<Recorder>(&j, "child");
        return root;
    });
    s.CreateObject("spawner")->AddComponent<SpawnThreeAndDrop>();
    s.Load();
    engine.Step(1.0f / 60);
    // Drops the create and enable entries of the spawning frame. Of three copies one was
    // destroyed, so two root starts and two child starts must follow.
    j.clear();
    engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(j.begin(), j.end(), "copy:start"), 2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "child:start"), 2);
}

TEST(SceneLifecycle, InactiveObjectWaitsForActivation) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    GameObject* parent = s.CreateObject("parent");
    GameObject* child = s.CreateObject("child", parent);
    auto* rec = child->AddComponent<Recorder>(&j, "child");
    // Only the parent is switched off. The child keeps its own flag, so activeSelf() stays true
    // while activeInHierarchy() is false, and even its create hook waits.
    parent->SetActive(false);
    s.Load();
    engine.RunFrames(3);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // Both hooks have already run when SetActive returns; only the start is left for the next
    // step.
    EXPECT_EQ(j, (Journal{"child:create", "child:enable"}));
    engine.Step(1.0f / 60);
    // The step that starts a component also gives it its first frame. The recorder does not log
    // frames here, so the start is still the last entry.
    EXPECT_EQ(rec->frames, 1);
    EXPECT_EQ(j.back(), "child:start");

    parent->SetActive(false);
    EXPECT_EQ(j.back(), "child:disable");
    engine.RunFrames(2);
    EXPECT_EQ(rec->frames, 1) << "no per-frame hook while inactive";
    parent->SetActive(true);
    EXPECT_EQ(j.back(), "child:enable");
    // Hiding and showing again repeats only the enable and disable hooks. Create and start happen
    // once in a component's life.
    EXPECT_EQ(std::count(j.begin(), j.end(), "child:create"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "child:start"), 1);
}

// Shows another object from its enable hook, as a pooled effect might.
class ShowsOnEnable : public Component {
  public:
    ShowsOnEnable(Journal* j, std::string name, GameObject* other)
        : j_(j), name_(std::move(name)), other_(other) {}
    // The two entries enclose the SetActive call, so whatever the other object's hooks write
    // during it appears between them.
    void OnEnable() override {
        j_->push_back(name_ + ":enable");
        other_->SetActive(true);
        j_->push_back(name_ + ":shown");
    }

  private:
    Journal* j_;
    std::string name_;
    GameObject* other_;
};

// Activation passes nest: the inner one runs whole inside the outer hook, and
// the outer pass goes on with its own list, again and again.
TEST(SceneLifecycle, ShowingAnObjectFromAnEnableHookNestsItsHooks) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    GameObject* inner = s.CreateObject("inner");
    inner->AddComponent<Recorder>(&j, "innerA");
    inner->AddComponent<Recorder>(&j, "innerB");
    // Both objects are hidden before Load, so their create hooks are also held back until the
    // first time they are shown.
    inner->SetActive(false);
    GameObject* outer = s.CreateObject("outer");
    outer->AddComponent<ShowsOnEnable>(&j, "outer", inner);
    outer->AddComponent<Recorder>(&j, "outerTail");
    outer->SetActive(false);
    s.Load();
    for (int round = 0; round < 3; ++round) {
        j.clear();
        outer->SetActive(true);
        Journal want{"outer:enable", "innerA:enable", "innerB:enable", "outer:shown",
                     "outerTail:enable"};
        // The first round also contains the create hooks. The outer pass creates its components
        // before it enables any, so "outerTail:create" comes first, while the inner creates appear
        // only once the outer enable hook shows that object. Later rounds have just the five
        // enable and shown entries.
        if (round == 0)
            want = {"outerTail:create", "outer:enable",  "innerA:create", "innerB:create",
                    "innerA:enable",    "innerB:enable", "outer:shown",   "outerTail:enable"};
        EXPECT_EQ(j, want) << "round " << round;
        engine.Step(1.0f / 60);
        // Both are hidden again so that the next round starts from the same state. The disable
        // entries this writes are cleared at the top of the loop.
        outer->SetActive(false);
        inner->SetActive(false);
    }
}

TEST(SceneLifecycle, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    Journal j;
    Engine engine;
    Scene& s = engine.scene();
    GameObject* hidden = s.CreateObject("hidden");
    GameObject* coin = s.CreateObject("coin");
    coin->AddComponent<Recorder>(&j, "coin");
    hidden->SetActive(false);
    s.Load();
    j.clear();
    // Moving under a hidden parent changes activeInHierarchy(), so the disable hook runs inside
    // SetParent, with no frame needed.
    coin->transform().SetParent(&hidden->transform());
    EXPECT_EQ(j, (Journal{"coin:disable"}));
    coin->transform().SetParent(nullptr);
    EXPECT_EQ(j, (Journal{"coin:disable", "coin:enable"}));
    // An object cannot be its own parent, as that would make a loop in the hierarchy.
    EXPECT_THROW(hidden->transform().SetParent(&hidden->transform()), ContentError);
}

TEST(SceneLifecycle, DisabledComponentGetsNoFrameAndStartsWhenEnabled) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    auto* rec = engine.scene().CreateObject("o")->AddComponent<Recorder>(&j, "o");
    // Unlike an inactive object, a disabled component on an active object still gets its create
    // hook at Load. Enable and start wait until it is switched on.
    rec->SetEnabled(false);
    engine.scene().Load();
    engine.RunFrames(2);
    EXPECT_EQ(j, (Journal{"o:create"}));
    rec->SetEnabled(true);
    engine.RunFrames(2);
    EXPECT_EQ(j, (Journal{"o:create", "o:enable", "o:start"}));
    // Only the two frames after enabling count, and the start took place in the first of them.
    EXPECT_EQ(rec->frames, 2);
}

TEST(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    GameObject* o = s.CreateObject("o");
    s.CreateObject("kid", o)->AddComponent<Recorder>(&j, "kid");
    auto* rec = o->AddComponent<Recorder>(&j, "o");
    s.Load();
    engine.Step(1.0f / 60);
    // Handles, unlike the raw pointers o and rec, can still be tested after the object is gone.
    // The raw pointers must not be used after the next step.
    Ref<GameObject> handle(o);
    Ref<Recorder> compHandle(rec);
    s.Destroy(o);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_EQ(o->name, "o");
    engine.Step(1.0f / 60);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    // The child goes with its parent, so nothing is left in the scene.
    EXPECT_EQ(s.objectCount(), 0u);
    // Children are destroyed before their parent, and a component is disabled before it is
    // destroyed.
    EXPECT_LT(IndexOf(j, "kid:destroy"), IndexOf(j, "o:destroy"));
    EXPECT_LT(IndexOf(j, "o:disable"), IndexOf(j, "o:destroy"));
}

TEST(SceneLifecycle, RemovingOneComponentKeepsTheObject) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    GameObject* o = engine.scene().CreateObject("o");
    auto* a = o->AddComponent<Recorder>(&j, "a");
    o->AddComponent<Recorder>(&j, "b");
    engine.scene().Load();
    engine.Step(1.0f / 60);
    // Destroying a component is completed by the next step too. Its object and the other recorder
    // must survive it.
    engine.scene().Destroy(a);
    engine.Step(1.0f / 60);
    EXPECT_EQ(o->components().size(), 1u);
    EXPECT_NE(IndexOf(j, "a:destroy"), j.size());
    EXPECT_EQ(IndexOf(j, "b:destroy"), j.size());
}

TEST(SceneFind, FindByTagSkipsInactiveObjects) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* hidden = s.CreateObject("hidden");
    GameObject* inner = s.CreateObject("inner", hidden);
    GameObject* shown = s.CreateObject("shown");
    // This object's own flag stays on and only its parent is hidden, so the searches have to look
    // at the whole chain above it.
    inner->tag = "Logs";
    shown->tag = "Logs";
    hidden->SetActive(false);
    s.Load();
    EXPECT_EQ(s.FindAllWithTag("Logs"), (std::vector<GameObject*>{shown}));
    EXPECT_EQ(s.FindWithTag("Logs"), shown);
    EXPECT_EQ(s.Find("inner"), nullptr);
    EXPECT_EQ(s.FindIncludingInactive("inner"), inner);
    hidden->SetActive(true);
    // Showing the parent brings the object back into the results without any new registration,
    // ahead of the one created after it.
    EXPECT_EQ(s.FindAllWithTag("Logs"), (std::vector<GameObject*>{inner, shown}));
}

TEST(SceneFind, ComponentQueriesWalkTheHierarchy) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    Engine engine;
    Scene& s = engine.scene();
    GameObject* root = s.CreateObject("root");
    GameObject* mid = s.CreateObject("mid", root);
    // Created before "leaf", so it comes first among the children. That is why a search from "mid"
    // finds it when inactive objects are included, and finds "leaf" when they are not.
    GameObject* off = s.CreateObject("off", mid);
    GameObject* leaf = s.CreateObject("leaf", mid);
    auto* top = root->AddComponent<Recorder>(&j, "root");
    auto* offRec = off->AddComponent<Recorder>(&j, "off");
    auto* leafRec = leaf->AddComponent<Recorder>(&j, "leaf");
    off->SetActive(false);
    s.Load();
    // The search upwards begins at the object itself: "leaf" finds its own recorder, while "mid"
    // has none and goes on to "root".
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), leafRec);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), top);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), leafRec);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), offRec);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{top, leafRec}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true),
              (std::vector<Recorder*>{top, offRec, leafRec}));
}

TEST(SceneHierarchy, ChildByIndexOutOfRangeNamesTheObject) {
    Engine engine;
    GameObject* stand = engine.scene().CreateObject("stand");
    engine.scene().CreateObject("board", stand);
    EXPECT_EQ(stand->transform().GetChild(0)->gameObject()->name, "board");
    try {
        // The stand has one child, so 0 is the only valid index. The error must give both the
        // object's name and the index asked for, so that a mistake in the scene can be traced.
        stand->transform().GetChild(3);
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("'stand'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(stand->transform().GetChild(-1), ContentError);
}

TEST(SceneHierarchy, UnknownTemplateIsAContentError) {
    Engine engine;
    engine.scene().Load();
    EXPECT_THROW(engine.scene().Instantiate("nothing"), ContentError);
}

class Manager : public Component, public Singleton<Manager> {
  public:
    explicit Manager(bool overwrite) : overwrite_(overwrite) {}
    // The claim is made in the create hook, so Instance is set before any start hook runs.
    void OnCreate() override { ClaimInstance(this, overwrite_); }

  private:
    bool overwrite_;
};

TEST(SingletonTest, FirstClaimStaysUnlessOverwrittenAndClearsOnDestroy) {
    Engine engine;
    Scene& s = engine.scene();
    auto* first = s.CreateObject("m1")->AddComponent<Manager>(false);
    auto* second = s.CreateObject("m2")->AddComponent<Manager>(false);
    s.Load();
    // Both managers claimed during Load. The first in the hierarchy got there first, and the
    // second did not ask to overwrite it.
    EXPECT_EQ(Manager::Instance, first);
    (void)second;
    // The scene is already loaded, so the create hook and its claim run inside AddComponent, and
    // Instance changes before the next line.
    auto* third = s.CreateObject("m3")->AddComponent<Manager>(true);
    EXPECT_EQ(Manager::Instance, third);
    s.Destroy(third->gameObject());
    engine.Step(1.0f / 60);
    // The first two managers are still alive, yet Instance does not go back to one of them. It
    // stays null until another component makes a claim.
    EXPECT_EQ(Manager::Instance, nullptr);
}

}  // namespace
}  // namespace rr
