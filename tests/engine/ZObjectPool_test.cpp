/*
 * Checks a pool that lends out objects by id and takes them back. Free objects of an id form a
 * queue: Get takes from the front and Release puts at the back, while a list of active objects
 * keeps the order of activation. The tokens and the pool's own event write to one shared journal,
 * so the tests can check the order of callbacks as well as the objects returned.
 */
#include "engine/ZObjectPool.h"

#include <gtest/gtest.h>

#include <memory>

using Zorvel::Generic::IPoolObject;
using Zorvel::Generic::ZObjectPool;

namespace {

// Shared by the tokens and the fixture's listener, so it must be cleared before a test reads it.
std::vector<std::string> journal;

class Token : public IPoolObject {
public:
    Token(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
    std::string ObjId() const override { return id_; }
    void InitPoolObject(ZObjectPool& pool) override {
        pool_ = &pool;
        journal.push_back(name_ + ".Init");
    }
    void OnActivated() override { journal.push_back(name_ + ".Activated"); }
    void OnReleased() override { journal.push_back(name_ + ".Released"); }
    ZObjectPool* pool_ = nullptr;

private:
    std::string id_;
    std::string name_;
};

class ObjectPool : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        pool.OnReleased.Add([](IPoolObject* obj) { journal.push_back("OnReleased " + obj->ObjId()); });
        pool.Add(&a);
        pool.Add(&b);
        // Adding the tokens logged their Init calls; clearing again lets the tests start from an
        // empty journal.
        journal.clear();
    }
    ZObjectPool pool;
    Token a{"star", "A"}, b{"star", "B"};
};

TEST_F(ObjectPool, HandsOutTheOldestFreeObjectAndTakesReleasedOnesToTheBackOfTheQueue) {
    EXPECT_EQ(a.pool_, &pool);
    EXPECT_EQ(pool.Get("star"), &a);
    EXPECT_EQ(pool.Get("star"), &b);
    // No OnPoolEmpty handler is set in this test, so a dry id gives null.
    EXPECT_EQ(pool.Get("star"), nullptr) << "none free and nobody adds one";
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<IPoolObject*>{&a, &b}));

    // Released in the opposite order to activation, so that the next Get shows which order counts:
    // b went back first and comes out first.
    pool.Release(&b);
    pool.Release(&a);
    EXPECT_TRUE(pool.ActiveObjects().empty());
    EXPECT_EQ(pool.Get("star"), &b);
    EXPECT_EQ(pool.Get("star"), &a);
    // On release the object's own callback runs before the pool's event.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.Activated", "B.Activated", "B.Released", "OnReleased star",
                                        "A.Released", "OnReleased star", "B.Activated", "A.Activated"}));
    EXPECT_EQ(pool.Get("moon"), nullptr) << "an id never added";
}

TEST_F(ObjectPool, AsksForMoreWhenAnIdRunsDry) {
    std::vector<std::unique_ptr<Token>> made;
    std::vector<std::string> asked;
    // Returning true tells the pool that an object was added and can be handed out; false makes
    // Get give null. The first request for "star" adds C, the second is refused.
    pool.OnPoolEmpty = [&](const std::string& id) {
        asked.push_back(id);
        if (made.size() == 1) return false;
        made.push_back(std::make_unique<Token>(id, "C"));
        pool.Add(made.back().get());
        return true;
    };
    pool.Get("star");
    pool.Get("star");
    IPoolObject* grown = pool.Get("star");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(grown, made[0].get());
    EXPECT_EQ(pool.Get("star"), nullptr);
    EXPECT_EQ(pool.Get("moon"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"star", "star"})) << "only ids that exist are asked for";
}

TEST_F(ObjectPool, TryReleaseFindsTheEarliestActiveObjectByStandardisedId) {
    pool.Get("star");
    pool.Get("star");
    // The id is trimmed and lower-cased before the search, and of the two active stars a, taken
    // first, goes back.
    EXPECT_TRUE(pool.TryRelease(" STAR "));
    EXPECT_EQ(pool.ActiveObjects(), std::vector<IPoolObject*>{&b});
    EXPECT_TRUE(pool.TryRelease("star"));
    EXPECT_FALSE(pool.TryRelease("star"));
}

TEST_F(ObjectPool, ReleasingAFreeObjectAgainChangesNothing) {
    pool.Get("star");
    pool.Release(&a);
    journal.clear();
    // Queuing a twice would later hand the same object to two callers. The second release
    // therefore raises no callbacks and leaves the queue as it is.
    pool.Release(&a);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pool.FreeObjects("star"), (std::vector<IPoolObject*>{&b, &a})) << "queued once";
    EXPECT_EQ(pool.Get("star"), &b);
    EXPECT_EQ(pool.Get("star"), &a);
    EXPECT_EQ(pool.Get("star"), nullptr);
}

}  // namespace
