/*
 * Takes a snapshot of each parent's child order at construction and puts it back on Reset. The
 * snapshot holds plain pointers that may outlive their objects, so Reset first walks the current
 * hierarchy from the root, which must still exist, and compares addresses before it follows a
 * recorded one.
 */
#include "engine/ZSiblingOrderRecorder.h"

#include <algorithm>
#include <unordered_set>

namespace Zorvel::Generic {

ZSiblingOrderRecorder::ZSiblingOrderRecorder(Platform::Transform& root) : _root(&root) {
    RecordTree(root);
}

void ZSiblingOrderRecorder::RecordTree(Platform::Transform& t) {
    Record record{&t, {}};
    for (int i = 0; i < t.ChildCount(); ++i) record._children.push_back(t.GetChild(i));
    _records.push_back(record);
    for (Platform::Transform* child : record._children) RecordTree(*child);
}

namespace {

void CollectLive(Platform::Transform& t, std::unordered_set<const Platform::Transform*>& live) {
    live.insert(&t);
    for (int i = 0; i < t.ChildCount(); ++i) CollectLive(*t.GetChild(i), live);
}

bool IsChildOf(const Platform::Transform& parent, const Platform::Transform* child) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (parent.GetChild(i) == child) return true;
    }
    return false;
}

}  // namespace

void ZSiblingOrderRecorder::Reset() {
    // Only pointers found in the hierarchy as it is now are followed, so nothing destroyed is touched.
    std::unordered_set<const Platform::Transform*> live;
    CollectLive(*_root, live);
    for (const Record& record : _records) {
        if (!live.contains(record._parent)) continue;
        for (std::size_t i = 0; i < record._children.size(); ++i) {
            Platform::Transform* child = record._children[i];
            if (!IsChildOf(*record._parent, child)) continue;
            // Indices are set in ascending order, so each child settles behind those already
            // placed: C, A, B becomes A, C, B and then A, B, C. If B is gone, C's recorded index 2
            // is cut to 1, the last of two.
            child->SetSiblingIndex(std::min(static_cast<int>(i), record._parent->ChildCount() - 1));
        }
    }
}

}  // namespace Zorvel::Generic
