#pragma once

#include <vector>

#include "platform/scene/Transform.h"

namespace Zorvel::Generic {

// Remembers the order of the children of a hierarchy, to restore its drawing order after children were
// brought to the front or sent to the back.
class ZSiblingOrderRecorder {
public:
    struct Record {
        Platform::Transform* _parent = nullptr;
        std::vector<Platform::Transform*> _children;  // in their order when recorded
    };

    // Records root and every descendant, depth first, parents before children.
    explicit ZSiblingOrderRecorder(Platform::Transform& root);

    // Gives every recorded child its recorded index among its parent's children again. Children that
    // were destroyed or moved to another parent since are left alone.
    void Reset();

private:
    void RecordTree(Platform::Transform& t);

    Platform::Transform* _root;
    std::vector<Record> _records;
};

}  // namespace Zorvel::Generic
