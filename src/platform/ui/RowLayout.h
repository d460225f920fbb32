#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Lays the active UI children of its element out in a row, left to right in sibling order and centred on
// the element, `spacing` UI units apart. Each child keeps its size and its vertical place; children are
// expected to be anchored at the middle. The row follows children that come, go or change size, since it
// lays out again every frame.
class RowLayout : public Component {
    PLATFORM_COMPONENT(RowLayout, Component)

    static void Fields(FieldList<RowLayout>& f) { f.Add("spacing", &RowLayout::spacing); }

    float spacing = 0;

    void Layout();
    void OnFirstFrame() override { Layout(); }
    void Update(float) override { Layout(); }
};

}  // namespace Platform
