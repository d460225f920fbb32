/*
 * Gathers the active items below the group, places them in rows around the origin and moves the
 * group as a whole. InitGroup has to come first, since layout, presses and unfocus all walk the
 * list it fills. SnapTo only sets a glide up; UpdateGroup must keep running for the group to move.
 */
#include "ui/KivHudScrollGroup.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "ui/ActiveBelow.h"
#include "ui/KivHudScrollItemBase.h"

namespace Kiv {

void KivHudScrollGroup::OnBeginDrag(Platform::Vec2) {}

bool KivHudScrollGroup::OnDragging(Platform::Vec2) {
    return true;
}

void KivHudScrollGroup::OnUnfocus(bool isDragged) {
    // Every item is told, not just the pressed one, as each decides from its own focus flag.
    for (KivHudScrollItemBase* item : _items) item->OnUnfocus(isDragged);
}

void KivHudScrollGroup::InitGroup(KivHudScrollSnap* controller, int idx) {
    _idx = idx;
    Init(controller);
}

void KivHudScrollGroup::Init(KivHudScrollSnap* controller) {
    _items = ActiveBelow<KivHudScrollItemBase>(Object());
    if (controller) {
        for (KivHudScrollItemBase* item : _items) {
            item->InitItem(controller);
            OnItemInit.Raise(item);
        }
    }
    Refresh();
}

bool KivHudScrollGroup::OnPointerDown(Platform::Vec2 worldPos) {
    for (KivHudScrollItemBase* item : _items) {
        if (item->OnPointerDown(worldPos)) {
            OnItemFocused.Raise(item);
            return true;
        }
    }
    return false;
}

void KivHudScrollGroup::SnapTo(Platform::Vec2 to, float duration) {
    // Taken once, so the blend runs from a fixed start and not from the moving position.
    Platform::Vec2 from = GetTransform().LocalPosition().XY();
    _twMove.emplace(0.f, 1.f, duration);
    _twMove->OnLerp += [this, from, to](float t) {
        GetTransform().SetLocalPosition({Platform::Vec2::Lerp(from, to, t), 0});
    };
    // Dropping the finished glide from its own end callback is allowed; the end value still arrives.
    _twMove->OnDone += [this] { _twMove.reset(); };
}

void KivHudScrollGroup::UpdateGroup(float dt) {
    if (_twMove) _twMove->Run(dt);
}

void KivHudScrollGroup::Refresh() {
    if (_items.empty()) return;
    // The first item stands for all: its bounds give the cell size of the grid. Without a renderer
    // the cell is zero and only the spacing separates items.
    const Platform::SpriteRenderer* first = _items.front()->BoundRenderer();
    Platform::Vec3 size = first ? first->Bounds().Size() : Platform::Vec3{};
    float w = size.x, h = size.y;
    std::size_t count = _items.size();
    if (maxColumnCount <= 0) {
        AlignRow(0, count, 0, w);
        return;
    }
    auto columns = static_cast<std::size_t>(maxColumnCount);
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. With h + spacing = 2 their y
    // values are 2, 0 and -2.
    std::size_t rows = (count + columns - 1) / columns;
    float y = (h + spacing) / 2 * static_cast<float>(rows - 1);
    // The last row may be shorter and is centred by its own count.
    for (std::size_t start = 0; start < count; start += columns, y -= h + spacing)
        AlignRow(start, std::min(columns, count - start), y, w);
}

// A row of n items centred on x = 0.
void KivHudScrollGroup::AlignRow(std::size_t first, std::size_t count, float y, float w) {
    float n = static_cast<float>(count);
    // Three items of width 2 with spacing 1 start at 1 - 4.5 + 0.5 = -3, so their centres are -3,
    // 0 and 3.
    float x = w / 2 - (n * w + n * spacing) / 2 + spacing / 2;
    for (std::size_t i = first; i < first + count; ++i, x += w + spacing) {
        Platform::Transform& t = _items[i]->GetTransform();
        t.SetLocalPosition({Platform::Vec2(x, y) + offset, t.LocalPosition().z});
    }
}

}  // namespace Kiv
