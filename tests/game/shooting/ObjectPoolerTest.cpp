/*
 * Exercises the object pool on a scene that holds nothing but the pool and its copies. The fixture
 * registers a template for each tag, and Build hands the pool its entries and lets the scene start
 * fill it. From there the active flag is the whole protocol between pool and user: an inactive
 * copy is free, activating it takes it, deactivating it gives it back. The tests follow that flag
 * through requests, growth, unknown tags, missing templates and destroyed copies.
 */
#include <gtest/gtest.h>

#include "game/shooting/ObjectPooler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace rr::test {
namespace {

// A pool on a bare scene with two kinds of plain objects.
class PoolTest : public ::testing::Test {
  protected:
    // The lambdas run later, when the pool asks for copies, so each captures its tag pointer by
    // value; the string literals it points to live as long as the program.
    PoolTest() {
        for (const char* tag : {"red", "blue"})
            engine.scene().RegisterTemplate(tag, [tag](Scene& s) {
                GameObject* o = s.CreateObject(std::string(tag) + "Copy");
                o->tag = tag;
                return o;
            });
    }

    // The entries must be in place before Load and the first frame, because the pool fills itself
    // when it starts. The returned reference belongs to the scene and is valid while the engine
    // lives.
    ObjectPooler& Build(std::vector<ObjectPoolItem> items) {
        auto* pool = engine.scene().CreateObject("pool")->AddComponent<ObjectPooler>();
        pool->itemsToPool = std::move(items);
        engine.scene().Load();
        engine.RunFrames(1);
        return *pool;
    }

    Engine engine;
};

TEST_F(PoolTest, TheSceneStartMakesInactiveCopiesInEntryOrder) {
    ObjectPooler& pool = Build({{"red", 2, false}, {"blue", 3, false}});
    ASSERT_EQ(pool.pooledObjects().size(), 5u);
    const char* tags[] = {"red", "red", "blue", "blue", "blue"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pool.pooledObjects()[i]->tag, tags[i]);
        EXPECT_FALSE(pool.pooledObjects()[i]->activeSelf());
    }
    EXPECT_EQ(ObjectPooler::SharedInstance, &pool);
}

// A request does not reserve anything. Whoever takes a copy must activate it before asking again,
// or the same object comes back.
TEST_F(PoolTest, TwoRequestsWithoutActivatingTheFirstReturnTheSameObject) {
    ObjectPooler& pool = Build({{"red", 2, false}, {"blue", 2, false}});
    GameObject* first = pool.GetPooledObject("blue");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.GetPooledObject("blue"), first);
    first->SetActive(true);  // taken
    GameObject* second = pool.GetPooledObject("blue");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    first->SetActive(false);  // handed back
    EXPECT_EQ(pool.GetPooledObject("blue"), first);
}

struct BusyCase {
    const char* name;
    bool expands;
    size_t sizeAfterThreeRequests;
};

class BusyPoolTest : public PoolTest, public ::testing::WithParamInterface<BusyCase> {};

// Both red copies are taken first, then three more are requested. An expanding entry ends at 2 + 3
// = 5, a fixed one stays at 2 and returns null each time. Blue may expand too, but red's shortage
// must not touch its count.
TEST_P(BusyPoolTest, WithEveryCopyBusyOnlyAnExpandingEntryGrows) {
    ObjectPooler& pool = Build({{"red", 2, GetParam().expands}, {"blue", 1, true}});
    for (int i = 0; i < 2; ++i) pool.GetPooledObject("red")->SetActive(true);
    for (int i = 0; i < 3; ++i) {
        GameObject* more = pool.GetPooledObject("red");
        EXPECT_EQ(more != nullptr, GetParam().expands);
        if (!more) continue;
        EXPECT_EQ(more->tag, "red");
        EXPECT_FALSE(more->activeSelf());
        // Activating the new copy keeps it from being handed out again, which forces the next
        // request to grow the pool once more.
        more->SetActive(true);
    }
    EXPECT_EQ(pool.CountWithTag("red"), GetParam().sizeAfterThreeRequests);
    EXPECT_EQ(pool.CountWithTag("blue"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Entries, BusyPoolTest,
                         ::testing::Values(BusyCase{"expanding", true, 5},
                                           BusyCase{"fixed", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, ATagNoEntryCarriesReturnsNothing) {
    ObjectPooler& pool = Build({{"red", 1, true}});
    EXPECT_EQ(pool.GetPooledObject("green"), nullptr);
    EXPECT_EQ(pool.pooledObjects().size(), 1u);
}

// With a count of 0 there is no existing copy to learn the tag from, so growth has to work from
// the entry itself.
TEST_F(PoolTest, AnExpandingEntryWithNoCopiesYetStillGrowsOnRequest) {
    ObjectPooler& pool = Build({{"red", 0, true}});
    engine.RunFrames(1);
    EXPECT_EQ(pool.CountWithTag("red"), 0u);
    GameObject* made = pool.GetPooledObject("red");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->tag, "red");
    EXPECT_EQ(pool.CountWithTag("red"), 1u);
}

TEST_F(PoolTest, AnEntryWithAMissingTemplateIsReportedAndTheOthersStillFill) {
    // The capture has to exist before Build, since the error is logged while the pool fills during
    // the scene start.
    LogCapture log;
    ObjectPooler& pool = Build({{"nothing", 3, true}, {"blue", 2, false}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing"));
    EXPECT_EQ(pool.CountWithTag("blue"), 2u);
    EXPECT_EQ(pool.GetPooledObject("nothing"), nullptr);
}

TEST_F(PoolTest, ADestroyedCopyIsSkipped) {
    ObjectPooler& pool = Build({{"red", 2, false}});
    GameObject* first = pool.GetPooledObject("red");
    engine.scene().Destroy(first);
    // The frame lets the destruction take effect; after it the pool must pass over the dead copy,
    // both when searching and when counting.
    engine.RunFrames(1);
    GameObject* next = pool.GetPooledObject("red");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pool.CountWithTag("red"), 1u);
}

}  // namespace
}  // namespace rr::test
