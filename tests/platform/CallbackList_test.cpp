/*
 * Checks how a list of callbacks adds, removes and raises its handlers. Handlers are object and
 * method pairs, free functions, lambdas or keyed functions, and they write to a log whose order is
 * then compared. Removal depends on whether two callbacks count as equal, so the tests mix
 * duplicates, const methods and inherited ones. The later tests change the list from inside a
 * running raise, which works on the handlers present when it began.
 */
#include "platform/core/CallbackList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Callback;
using Platform::CallbackList;

// Lets a free function, which can capture nothing, reach the log of the running test. It is set in
// SetUp and null between tests, so FreeHandler may run only inside a test of this fixture.
std::vector<std::string>* gLog = nullptr;

void FreeHandler(int v) {
    gLog->push_back("free" + std::to_string(v));
}

struct Listener {
    std::string name;
    // Not owned; the log has to outlive the listener.
    std::vector<std::string>* log;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void OnConst(int v) const { log->push_back(name + "c" + std::to_string(v)); }
};

// Adds nothing of its own, so &DerivedListener::OnValue has the type of a pointer to a Listener
// method. The list has to accept that together with a derived object.
struct DerivedListener : Listener {};

class CallbackListTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
};

TEST_F(CallbackListTest, RaisesInRegistrationOrderAndDuplicatesRunPerRegistration) {
    Listener a{"a", &log}, b{"b", &log};
    CallbackList<int> list;
    list.Raise(0);  // empty: nothing
    list += {&a, &Listener::OnValue};
    list += {&b, &Listener::OnValue};
    list += {&a, &Listener::OnValue};
    list += FreeHandler;
    list += [this](int v) { log.push_back("lambda" + std::to_string(v)); };
    list.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "free1", "lambda1"}));
}

TEST_F(CallbackListTest, RemoveDeletesOnlyTheLastEqualRegistration) {
    Listener a{"a", &log}, b{"b", &log};
    const Listener& ca = a;
    int key = 0;
    CallbackList<int> list;
    list += {&a, &Listener::OnValue};
    list += {&b, &Listener::OnValue};
    list += {&a, &Listener::OnValue};
    list += {&ca, &Listener::OnConst};
    list += FreeHandler;
    // The address of key is the identity. That is why the removal below can pass the key alone,
    // without the function.
    list += Callback<int>::Keyed(&key, [this](int v) { log.push_back("keyed" + std::to_string(v)); });

    list -= {&a, &Listener::OnValue};   // the second registration of a goes, the first stays
    list -= {&ca, &Listener::OnConst};  // same target, other method: only the const one goes
    list -= FreeHandler;
    list -= Callback<int>::Keyed(&key);
    list -= {&b, &Listener::OnConst};  // never registered: nothing
    list -= [](int) {};                // a plain lambda has no identity: nothing
    list.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
    // Six registrations went in and four removals found a match; the last two removals match
    // nothing and change nothing.
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(CallbackListTest, InheritedHandlerCanBeAddedAndRemovedThroughTheDerivedObject) {
    DerivedListener d;
    d.name = "d";
    d.log = &log;
    CallbackList<int> list;
    list += {&d, &DerivedListener::OnValue};
    list += {static_cast<Listener*>(&d), &Listener::OnValue};
    list.Raise(3);
    // Takes away one of the two registrations, so raising 4 logs once. The next removal takes the
    // other, and raising 5 logs nothing.
    list -= {&d, &Listener::OnValue};
    list.Raise(4);
    list -= {&d, &DerivedListener::OnValue};
    list.Raise(5);
    EXPECT_EQ(log, (std::vector<std::string>{"d3", "d3", "d4"}));
}

TEST_F(CallbackListTest, ARaiseCallsTheSnapshotTakenWhenItBegan) {
    CallbackList<> list;
    Callback<> self = Callback<>::Keyed(&list, [&] {
        log.push_back("self");
        list -= Callback<>::Keyed(&list);  // removes itself: still called in this raise
    });
    list += self;
    list += [&] {
        log.push_back("adder");
        list += [&] { log.push_back("added"); };  // joins from the next raise on
    };
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "adder"}));
    log.clear();
    // The adder runs again and adds a second "added", but that one also waits for the raise after
    // this.
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(CallbackListTest, ClearingOrReplacingTheListDuringARaiseIsSafe) {
    CallbackList<> list;
    list += [&] {
        log.push_back("first");
        // Empties the list while one of its handlers is running. The second handler still runs
        // from the snapshot, and the next raise finds nothing.
        list = nullptr;
    };
    list += [&] { log.push_back("second"); };
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(list.Empty());
    list.Raise();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CallbackListTest, CopiesAreIndependent) {
    CallbackList<> a;
    a += [&] { log.push_back("shared"); };
    CallbackList<> b = a;
    b += [&] { log.push_back("only b"); };
    a.Raise();
    b.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"shared", "shared", "only b"}));
}

}  // namespace
