#pragma once

#include <string>

namespace Zorvel {

// Authoring note on a configured field: shown in the authoring tool only while the field named
// ConditionalSourceField is set. It changes nothing at run time.
struct ConditionalHideAttribute {
    std::string ConditionalSourceField;
    bool HideInInspector = false;

    explicit ConditionalHideAttribute(std::string conditionalSourceField)
        : ConditionalSourceField(std::move(conditionalSourceField)) {}
    ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}
};

}  // namespace Zorvel
