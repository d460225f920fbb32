/*
 * Keeps the expected items twice: a master list in the order given, and a queue of those still
 * awaited. A match takes an item off the queue only, so a mismatch can refill it from the master
 * list.
 */
#pragma once

#include <deque>
#include <utility>
#include <vector>

namespace Zorvel {

// An expected sequence of values, matched one at a time. A value that breaks the sequence makes the
// whole sequence expected again from its first item.
template <typename T>
class CSequence {
public:
    CSequence() = default;
    explicit CSequence(std::vector<T> sequences) { AddSequences(std::move(sequences)); }
    virtual ~CSequence() = default;

    void AddSequence(T sequence) {
        _initialSequences.push_back(sequence);
        _sequences.push_back(std::move(sequence));
    }

    // Replaces the whole sequence and drops any progress, whereas AddSequence appends one item and
    // keeps it.
    void AddSequences(std::vector<T> sequences) {
        _initialSequences = std::move(sequences);
        ResetSequences();
    }

    const std::vector<T>& ResetSequences() {
        _sequences.assign(_initialSequences.begin(), _initialSequences.end());
        return _initialSequences;
    }

    void ClearAll() {
        _sequences.clear();
        _initialSequences.clear();
    }

    const std::vector<T>& GetInitialSequences() const { return _initialSequences; }
    int Count() const { return static_cast<int>(_sequences.size()); }

    virtual bool Compare(const T& x, const T& y) const { return x == y; }

    // The value that breaks the sequence is not tried again as a first item: with A, B expected,
    // the input A, A, B answers true, false, false.
    bool MatchesPeek(const T& seq) {
        // After the last match the queue stays empty, and values fail until it is refilled.
        if (_sequences.empty()) return false;
        if (Compare(_sequences.front(), seq)) {
            _sequences.pop_front();
            return true;
        }
        ResetSequences();
        return false;
    }

    T DequeueSequence() {
        if (_sequences.empty()) return T{};
        T head = std::move(_sequences.front());
        _sequences.pop_front();
        return head;
    }

private:
    std::deque<T> _sequences;
    std::vector<T> _initialSequences;
};

}  // namespace Zorvel
