/*
 * Exercises small classes that hold state: selections, toggles, expected sequences, swapping, item
 * pickers, a messenger and a delegate. Several tests run one object through a chain of steps, so a
 * check depends on the calls before it. Observers record what they receive, which shows both which
 * message types reach them and what happens when the set of observers changes during a broadcast.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/CMessenger.h"
#include "engine/CSequence.h"
#include "engine/CSwapper.h"
#include "engine/Delegate.h"
#include "engine/SelectState.h"
#include "engine/ToggleState.h"
#include "engine/ZPickableList.h"
#include "engine/ZRandomizer.h"

namespace {

using namespace Zorvel;
using namespace Zorvel::Generic;

TEST(SelectStateTest, SelectedOnlyWithAnIndex) {
    SelectState<std::string> none;
    EXPECT_FALSE(none.Selected());
    EXPECT_EQ(none.Idx, -1);
    SelectState<std::string> first(0, "pepperoni");
    EXPECT_TRUE(first.Selected());
    first.Reset();
    EXPECT_FALSE(first.Selected());
    // Reset clears the model as well as the index.
    EXPECT_EQ(first.Model, "");
}

TEST(ToggleStateTest, ToggleFlipsStateAndIndex) {
    ToggleState t(false);
    EXPECT_EQ(t.Idx(), 0);
    t.Toggle();
    EXPECT_TRUE(t.State);
    EXPECT_EQ(t.Idx(), 1);
    t.Toggle();
    EXPECT_EQ(t.Idx(), 0);
}

TEST(CSequenceTest, MatchingBreakingAndRestarting) {
    CSequence<char> seq({'a', 'b', 'c'});
    struct Step {
        char given;
        bool matches;
        int countAfter;
    };
    // The rows run on one sequence, so each starts from the state left by the row above.
    // countAfter is the number of items still expected.
    const Step steps[] = {
        {'a', true, 2},  {'c', false, 3},  // breaks: the whole sequence is expected again
        {'b', false, 3},                   // the breaking value was not tried against the first item
        {'a', true, 2},  {'b', true, 1},
        {'c', true, 0},  {'a', false, 0},  // finished: nothing matches until reset
    };
    for (const Step& s : steps) {
        EXPECT_EQ(seq.MatchesPeek(s.given), s.matches) << s.given;
        EXPECT_EQ(seq.Count(), s.countAfter) << s.given;
    }
    // Resetting refills the sequence and returns it, so the first item matches again.
    EXPECT_EQ(seq.ResetSequences().size(), 3u);
    EXPECT_TRUE(seq.MatchesPeek('a'));
}

TEST(CSequenceTest, BuildingDequeuingAndClearing) {
    CSequence<std::string> seq;
    EXPECT_EQ(seq.DequeueSequence(), "");  // empty: default
    seq.AddSequence("x");
    seq.AddSequence("y");
    EXPECT_EQ(seq.Count(), 2);
    EXPECT_EQ(seq.DequeueSequence(), "x");
    // Dequeuing uses up only the working sequence; the initial list still holds x as well.
    EXPECT_EQ(seq.GetInitialSequences(), (std::vector<std::string>{"x", "y"}));
    seq.AddSequences({"p", "q", "r"});  // replaces and restarts
    EXPECT_EQ(seq.Count(), 3);
    EXPECT_EQ(seq.DequeueSequence(), "p");
    seq.ClearAll();
    EXPECT_EQ(seq.Count(), 0);
    EXPECT_TRUE(seq.GetInitialSequences().empty());
}

struct Slot : ISwappable<int> {
    int data;
    explicit Slot(int d) : data(d) {}
    int SwapData() const override { return data; }
    void SetSwapData(int d) override { data = d; }
};

TEST(CSwapperTest, SwapsTwoAndLeavesOneAlone) {
    Slot u(1), v(2);
    CSwapper<int>::SetSwap(u, v);
    EXPECT_EQ(u.data, 2);
    EXPECT_EQ(v.data, 1);
    // Swapping a slot with itself must not lose its value.
    CSwapper<int>::SetSwap(u, u);
    EXPECT_EQ(u.data, 2);
}

TEST(ZPickableListTest, NextCyclesInOrderAndRandomDoesNotMoveTheTurn) {
    std::vector<std::string> items{"x", "y", "z"};
    ZPickableList<std::string> list(items);
    items.clear();  // the list keeps its own copy
    EXPECT_EQ(list.Next(), "x");
    std::set<std::string> drawn;
    // Random draws between two Next calls must not advance the turn, so the next one below still
    // gives y.
    for (int i = 0; i < 200; ++i) drawn.insert(list.Random());
    EXPECT_EQ(drawn, (std::set<std::string>{"x", "y", "z"}));
    std::vector<std::string> rest;
    for (int i = 0; i < 4; ++i) rest.push_back(list.Next());
    // After z the turn wraps round to x.
    EXPECT_EQ(rest, (std::vector<std::string>{"y", "z", "x", "y"}));
    // An empty list yields a default value, here an empty string.
    EXPECT_EQ(ZPickableList<std::string>({}).Random(), "");
}

TEST(ZRandomizerTest, DrawsEveryItemOfTheCallersLiveList) {
    std::vector<int> items{1, 2, 3};
    ZRandomizer<int> randomizer(items);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(randomizer.Next());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    // Because the list is shared, it must outlive the randomizer, and replacing its contents
    // changes the next draw.
    items = {9};  // the randomizer sees the caller's list, not a copy
    EXPECT_EQ(randomizer.Next(), 9);
    items.clear();
    EXPECT_EQ(randomizer.Next(), 0);
}

struct Score {
    int points;
};
struct Name {
    std::string text;
};

struct ScoreObserver : IObserver<Score> {
    std::vector<int> got;
    void ReceiveMessage(const Score& s) override { got.push_back(s.points); }
};

// Listening to two message types means one base and one ReceiveMessage overload for each.
struct BothObserver : IObserver<Score>, IObserver<Name> {
    std::vector<std::string> got;
    void ReceiveMessage(const Score& s) override { got.push_back(std::to_string(s.points)); }
    void ReceiveMessage(const Name& n) override { got.push_back(n.text); }
};

TEST(CMessengerTest, DeliversByMessageTypeWithoutDuplicates) {
    CMessenger messenger;
    ScoreObserver scores;
    BothObserver both;
    messenger.AddObserver(&scores);
    messenger.AddObserver(&both);
    messenger.AddObserver(&scores);  // already there
    EXPECT_EQ(messenger.Count(), 2u);
    messenger.BroadcastMessage(Score{3});
    messenger.BroadcastMessage(Name{"tom"});  // skipped by the score-only observer
    EXPECT_EQ(scores.got, std::vector<int>{3});
    EXPECT_EQ(both.got, (std::vector<std::string>{"3", "tom"}));
    EXPECT_TRUE(messenger.RemoveObserver(&scores));
    // The second removal finds nothing and says so by returning false.
    EXPECT_FALSE(messenger.RemoveObserver(&scores));
    messenger.Clear();
    messenger.BroadcastMessage(Score{4});
    // The count stays at 2 because Clear removed this observer before the last broadcast.
    EXPECT_EQ(both.got.size(), 2u);
}

// Removes another observer from inside its own callback. Both pointers must be set before the
// broadcast, as they are used without a check.
struct RemovingObserver : IObserver<Score> {
    CMessenger* messenger = nullptr;
    IObserver<>* victim = nullptr;
    int got = 0;
    void ReceiveMessage(const Score&) override {
        ++got;
        messenger->RemoveObserver(victim);
    }
};

TEST(CMessengerTest, AnObserverRemovedDuringABroadcastIsNotCalled) {
    CMessenger messenger;
    RemovingObserver first;
    ScoreObserver second;
    first.messenger = &messenger;
    first.victim = &second;
    // The remover is added first so that it is called while second is still waiting; in the other
    // order second would already have its message.
    messenger.AddObserver(&first);
    messenger.AddObserver(&second);
    messenger.BroadcastMessage(Score{1});
    EXPECT_EQ(first.got, 1);
    EXPECT_TRUE(second.got.empty());
}

TEST(DelegateTest, AnswersFromItsArgument) {
    // The first type is the result and the rest are the arguments; a lambda converts directly.
    Delegate<bool, int> isEven = [](int v) { return v % 2 == 0; };
    EXPECT_TRUE(isEven(4));
    EXPECT_FALSE(isEven(3));
}

}  // namespace
