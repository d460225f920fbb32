/*
 * Checks an observable value that tells its subscribers whenever Next is called, and a conditional
 * that compares given values with a set of observables and updates at most one per check. Much of
 * this concerns what happens when a callback changes the observable while it is notifying:
 * subscriber changes wait for the next raise, while a nested Next runs to its end before the outer
 * one goes on.
 */
#include "engine/ZObservable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZConditional.h"

namespace {

using Zorvel::Callback;
using Zorvel::Generic::ZConditional;
using Zorvel::Generic::ZObservable;

struct Recorder {
    std::vector<bool> heard;
    void OnValue(bool v) { heard.push_back(v); }
};

TEST(ZObservableTest, SubscribeIsSilentAndNextAlwaysNotifies) {
    ZObservable<bool> flag(true);
    Recorder r;
    // A callback made from an object and a method can be built again later and still be
    // recognised, which is what Unsubscribe relies on.
    flag.Subscribe({&r, &Recorder::OnValue});
    EXPECT_TRUE(r.heard.empty());
    flag.Next(true);  // unchanged value still notifies
    flag.Next(false);
    EXPECT_EQ(r.heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(flag.Value());
}

TEST(ZObservableTest, DuplicateSubscriptionsAndUnsubscribeOne) {
    ZObservable<bool> flag;
    Recorder r;
    flag.Subscribe({&r, &Recorder::OnValue});
    flag.Subscribe({&r, &Recorder::OnValue});
    flag.Next(true);
    EXPECT_EQ(r.heard.size(), 2u);
    // Two equal subscriptions exist, and one call removes one of them, so the next raise adds a
    // single entry: 2 + 1 = 3.
    flag.Unsubscribe({&r, &Recorder::OnValue});
    flag.Next(true);
    EXPECT_EQ(r.heard.size(), 3u);
    flag.Clear();
    flag.Next(false);
    EXPECT_EQ(r.heard.size(), 3u);
    EXPECT_FALSE(flag.Value());  // Clear keeps the value
}

TEST(ZObservableTest, ChangesToSubscribersDuringARaiseApplyFromTheNextRaise) {
    ZObservable<int> value;
    std::vector<std::string> log;
    int selfKey = 0;
    // A lambda cannot be compared with another, so the address of selfKey serves as its identity.
    // A callback holding just that key is enough to remove it, even from within its own call.
    value.Subscribe(Callback<int>::Keyed(&selfKey, [&](int v) {
        log.push_back("self" + std::to_string(v));
        value.Unsubscribe(Callback<int>::Keyed(&selfKey));
    }));
    value.Subscribe([&](int v) {
        log.push_back("outer" + std::to_string(v));
        // Subscribed while 1 is being sent, the inner callback does not hear 1 but does hear 2.
        // The test for 1 keeps a second copy from being added on the next raise.
        if (v == 1) value.Subscribe([&](int w) { log.push_back("inner" + std::to_string(w)); });
    });
    value.Next(1);
    EXPECT_EQ(log, (std::vector<std::string>{"self1", "outer1"}));
    log.clear();
    value.Next(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer2", "inner2"}));
}

TEST(ZObservableTest, EverySubscriberOfOneBroadcastHearsTheSameValue) {
    ZObservable<std::string> lang("en");
    std::vector<std::string> heard;
    lang.Subscribe([&](std::string v) {
        heard.push_back(v);
        if (v == "fr") lang.Next("de");
    });
    lang.Subscribe([&](std::string v) { heard.push_back(v); });
    lang.Next("fr");
    // The first subscriber hears "fr" and calls Next("de"), which reaches both subscribers before
    // the outer broadcast resumes and gives the second its "fr". The last value heard can
    // therefore be older than the one stored, which is "de".
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "de", "de", "fr"}));
    EXPECT_EQ(lang.Value(), "de");
}

TEST(ZConditionalTest, CheckAppliesTheFirstDifferenceOnly) {
    ZObservable<int> a(1), b(2);
    // The conditional works on a and b themselves, so its updates reach the callbacks subscribed
    // to them.
    ZConditional<int> cond(a, b);
    int changes = 0;
    std::vector<int> heardA, heardB;
    cond.OnChange += [&] { ++changes; };
    a.Subscribe([&](int v) { heardA.push_back(v); });
    b.Subscribe([&](int v) { heardB.push_back(v); });

    struct Step {
        std::vector<int> given;
        int a, b, changes;
    };
    // The observables start at 1 and 2. The first check with {5, 6} sets a to 5 and stops, leaving
    // b at 2; it takes a second identical check to bring b to 6. Callers with several changed
    // values need as many checks.
    const Step steps[] = {
        {{5, 6}, 5, 2, 1},     // only the first differs-and-updates
        {{5, 6}, 5, 6, 2},     // now the second
        {{5, 6}, 5, 6, 2},     // nothing left to change
        {{7}, 5, 6, 2},        // wrong number of values: nothing at all
        {{5, 6, 7}, 5, 6, 2},  // likewise
    };
    for (const Step& s : steps) {
        cond.Check(std::span<const int>(s.given));
        EXPECT_EQ(a.Value(), s.a);
        EXPECT_EQ(b.Value(), s.b);
        EXPECT_EQ(changes, s.changes);
    }
    // One entry each: a value that already matches is not sent again.
    EXPECT_EQ(heardA, std::vector<int>{5});
    EXPECT_EQ(heardB, std::vector<int>{6});
    EXPECT_EQ(cond.Values().size(), 2u);
}

TEST(ZConditionalTest, WatchesAPairAsOneValue) {
    ZObservable<std::pair<int, int>> size({800, 600});
    ZConditional<std::pair<int, int>> watcher(size);
    int changes = 0;
    watcher.OnChange += [&] { ++changes; };
    watcher.Check(std::pair{800, 600});
    // The pair is compared as a whole, so a new width alone is one change and replaces both
    // numbers.
    watcher.Check(std::pair{1024, 600});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(size.Value(), (std::pair{1024, 600}));
}

}  // namespace
