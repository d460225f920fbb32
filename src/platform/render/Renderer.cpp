/*
 * Walks the scene, writes one frame of drawing commands down and plays it into the framebuffer,
 * whole or only where it changed. Init has to succeed before Render is called. Render lets Collect
 * gather and sort world items, masks, cameras and canvases; DrawCamera and DrawCanvas then go
 * through those lists and emit quads through batch_ into current_. Present compares current_ with
 * previous_, plays the resulting areas and swaps the two records. The lists hold plain pointers
 * into the scene and are rebuilt each frame, so the scene must not lose objects while a frame is
 * being drawn.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "platform/render/Camera.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/ScenePictures.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Texture.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

// How much of a quad the fill test keeps; `amount` above 1 keeps everything.
struct Fill {
    // The position tested against it runs from 0 to 1 across the quad, so 2 is never reached.
    float amount = 2;
    bool vertical = false;
    bool reverse = false;
};

std::uint8_t Byte(float v) {
    // The added half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. Values outside 0 to 1 are
    // clamped first, as the cast would not do that.
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// corners: bottom left, bottom right, top right, top left of the picture.
void EmitQuad(SpriteBatch& batch, const Vec2 (&corners)[4], const AtlasRegion& region, Color color,
              Fill fill) {
    static constexpr float ImageX[4] = {0, 1, 1, 0};
    static constexpr float ImageY[4] = {0, 0, 1, 1};
    const float u[4] = {region.u0, region.u1, region.u1, region.u0};
    // The bottom corners take v1 and the top ones v0: v grows downwards in the picture while y
    // grows upwards in the world.
    const float v[4] = {region.v1, region.v1, region.v0, region.v0};
    std::uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    SpriteVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        float along = fill.vertical ? ImageY[i] : ImageX[i];
        // Turned round, the right (or top) edge is 0, so an amount of 0.25 keeps the quarter at
        // that end.
        if (fill.reverse) along = 1 - along;
        quad[i] = {corners[i].x, corners[i].y, u[i], v[i], r, g, b, a, along, fill.amount};
    }
    batch.SetTexture(region.texture);
    batch.Add(quad);
}

// The order of the corners is the one EmitQuad pairs with its texture coordinates; changing one
// means changing the other.
void Corners(const Affine2D& m, const Rect& r, Vec2 (&out)[4]) {
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x + r.width, r.y});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x, r.y + r.height});
}

// Compares the upright box around the corners with the view, so a turned quad just outside a view
// corner may still pass. That costs a needless quad but never loses a visible one; touching edges
// count as overlapping.
bool Overlaps(const Vec2 (&c)[4], const Rect& view) {
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return maxX >= view.x && minX <= view.x + view.width && maxY >= view.y && minY <= view.y + view.height;
}

// Without a fill material the default Fill comes back and the whole quad is kept. The two switches
// are stored as floats, hence the comparison with 0.5.
Fill FillOf(const Material* material) {
    if (!material || !material->IsFill()) return {};
    return {std::clamp(material->GetFloat("_Fill"), 0.f, 1.f), material->GetFloat("_FillVertical") > 0.5f,
            material->GetFloat("_FillReverse") > 0.5f};
}

}  // namespace

Renderer::~Renderer() = default;

bool Renderer::Init(std::string& error) {
    batch_ = std::make_unique<SpriteBatch>();
    player_ = std::make_unique<FramePlayer>();
    // On failure sprites_ and texts_ stay null, so the renderer must not draw.
    if (!player_->Init(error)) return false;
    sprites_ = std::make_unique<SpriteTextures>(patientPictures_);
    texts_ = std::make_unique<TextTextures>();
    return true;
}

void Renderer::SetPatientPictures(bool patient) {
    if (patient == patientPictures_) return;
    patientPictures_ = patient;
    // The old SpriteTextures goes away with whatever it held. Before Init there is none, and the
    // flag just stored is handed over there.
    if (sprites_) sprites_ = std::make_unique<SpriteTextures>(patient);
}

// Before Init there is nothing to prepare pictures with, and the answer is true so that a caller
// does not wait.
bool Renderer::PreparePictures(const std::vector<SceneObject*>& roots) {
    return !sprites_ || ScenePictures::Prepare(roots, *sprites_);
}

void Renderer::Collect(Runtime& runtime) {
    items_.clear();
    masks_.clear();
    cameras_.clear();
    canvases_.clear();
    DrawOrderKey groups;
    // Runs on across all roots, so every visited object has a number of its own and an earlier
    // root sorts before a later one at equal sorting order.
    int index = 0;
    for (SceneObject* root : runtime.Roots()) CollectObject(*root, groups, index);
    SortItems();
    // Cameras of equal depth keep the order in which the walk met them.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const CanvasItem& a, const CanvasItem& b) {
        return std::tie(a.canvas->sortingOrder, a.hierarchyIndex) <
               std::tie(b.canvas->sortingOrder, b.hierarchyIndex);
    });
}

void Renderer::SortItems() {
    // One object inside a sorting group is enough to need the full comparison of keys, level by
    // level.
    bool flat =
        std::all_of(items_.begin(), items_.end(), [](const WorldItem& i) { return i.key.count == 1; });
    if (!flat) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const WorldItem& a, const WorldItem& b) { return a.key < b.key; });
        return;
    }
    // Without sorting groups a key is one (sorting order, hierarchy index) pair: sort them packed into one
    // number each, the position in the list breaking ties as a stable sort would.
    order_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& level = items_[i].key.levels[0];
        // Flipping the top bit makes signed orders compare correctly as unsigned: -1 becomes
        // 0x7FFFFFFF and 0 becomes 0x80000000, so -1 still comes first.
        auto sorting =
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(level.sortingOrder) ^ 0x80000000u);
        auto hierarchy = static_cast<std::uint64_t>(static_cast<std::uint32_t>(level.hierarchyIndex));
        order_.push_back({(sorting << 32) | hierarchy, static_cast<std::uint32_t>(i)});
    }
    // Pairs compare by key, then by list position. Two renderers on one object with the same
    // sorting order share a key, and the position keeps them in component order.
    std::sort(order_.begin(), order_.end());
    sorted_.clear();
    for (const auto& [key, index] : order_) sorted_.push_back(items_[index]);
    // Swapping rather than copying keeps both buffers allocated for the next frame.
    items_.swap(sorted_);
}

// Visits an object before its children, adding what it finds to the lists. An inactive object ends
// the walk for its whole subtree and uses up no index.
void Renderer::CollectObject(SceneObject& object, DrawOrderKey& groups, int& index) {
    if (!object.IsActiveSelf()) return;
    int self = index++;
    // groups is shared along the whole walk: a level added here holds for this object and its
    // descendants, and is taken off again at the end so that siblings do not inherit it.
    DrawOrderKey outer = groups;
    const auto& components = object.Components();
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component* c = components[i].get();
        if (typeid(*c) != typeid(SortingGroup) || !c->enabled) continue;
        // One level stays free for the object's own entry, which keyFor adds. A group nested too
        // deep adds no level, and its contents sort directly within the nearest recorded one.
        if (groups.count < DrawOrderKey::MaxLevels - 1)
            groups.levels[groups.count++] = {static_cast<const SortingGroup*>(c)->sortingOrder, self};
        break;
    }
    // Example: an object with index 7 and order 2, in a group with index 3 and order 5, gets the
    // levels (5, 3) and (2, 7). The group's level is compared first, so its contents stay
    // together.
    auto keyFor = [&](int sortingOrder) {
        DrawOrderKey key = groups;
        key.levels[key.count++] = {sortingOrder, self};
        return key;
    };
    bool isCanvas = false;
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->enabled) continue;
        // An exact type match, which a class derived from one of these does not pass; particle
        // sources are found by a cast instead, as any component may implement that interface.
        const std::type_info& type = typeid(*c);
        if (type == typeid(SpriteRenderer)) {
            auto* sr = static_cast<SpriteRenderer*>(c);
            if (sr->sprite) items_.push_back({keyFor(sr->sortingOrder), sr, nullptr, &object});
        } else if (type == typeid(SpriteMask)) {
            auto* mask = static_cast<SpriteMask*>(c);
            // The innermost recorded group limits what the mask can affect; PrepareMasks looks for
            // this index in the item's key.
            int group = groups.count > 0 ? groups.levels[groups.count - 1].hierarchyIndex : -1;
            if (mask->sprite) masks_.push_back({mask, group});
        } else if (type == typeid(Camera)) {
            cameras_.push_back(static_cast<Camera*>(c));
        } else if (type == typeid(Canvas)) {
            canvases_.push_back({static_cast<Canvas*>(c), self});
            // Children are then left out of this walk, so a canvas further down gets no entry of
            // its own and is drawn as part of this one.
            isCanvas = true;
        } else if (auto* particles = dynamic_cast<ParticleSource*>(c)) {
            items_.push_back({keyFor(particles->SortingOrder()), nullptr, particles, &object});
        }
    }
    // A canvas's subtree is UI, drawn in the canvas pass.
    if (!isCanvas)
        for (const auto& child : object.Children()) CollectObject(*child, groups, index);
    groups = outer;
}

Color Renderer::BandColor() const {
    // The first camera's background: the colour the scene is painted on.
    for (const Camera* camera : cameras_)
        if (camera->clearFlags == CameraClearFlags::SolidColor) return camera->backgroundColor;
    // With no camera that clears to a colour, the bands are black.
    return {0, 0, 0, 1};
}

bool Renderer::Render(Runtime& runtime, int fbWidth, int fbHeight) {
    sprites_->BeginFrame();
    batch_->ResetStats();
    Collect(runtime);
    batch_->Begin(*current_, fbWidth, fbHeight);
    Rect screen = runtime.ScreenInWindow();
    // Kept for DrawCamera, whose rectangles are relative to the screen and not to the framebuffer.
    screenX_ = static_cast<int>(screen.x);
    screenY_ = static_cast<int>(screen.y);
    bool letterboxed =
        screen.width < static_cast<float>(fbWidth) || screen.height < static_cast<float>(fbHeight);
    // The first step clears the whole frame: any part of it can then be drawn again on its own.
    Color clear = letterboxed ? BandColor() : Color{0, 0, 0, 1};
    batch_->Clear(true, clear, true);
    stats_.cameras = 0;
    for (const Camera* camera : cameras_) DrawCamera(*camera, fbWidth, fbHeight);
    batch_->SetScissor(std::nullopt);
    // Canvases cover the whole screen box whatever the cameras did, so the viewport is set anew
    // after the last camera.
    batch_->SetViewport(
        {screenX_, screenY_, std::max(runtime.ScreenWidth(), 1), std::max(runtime.ScreenHeight(), 1)});
    for (const auto& canvas : canvases_) DrawCanvas(*canvas.canvas, runtime);
    SetStencil(Stencil::Off);
    batch_->End();
    texts_->EndFrame();
    sprites_->EndFrame();
    // These two count the frame as written down, even if Present then draws only part of it or
    // nothing; stats_.drawnPixels tells what was really drawn.
    stats_.drawCalls = batch_->DrawCalls();
    stats_.quads = batch_->Quads();
    return Present();
}

bool Renderer::Present() {
    // Kept frames: only what differs from the picture in the framebuffer is drawn again.
    bool compare = retained_ && previousValid_;
    // Both records must describe real frames for a comparison to mean anything; otherwise the
    // single area is the whole frame.
    std::vector<PixelRect> areas =
        compare ? FrameDamage::Between(*previous_, *current_) : std::vector<PixelRect>{current_->Whole()};
    stats_.drawnPixels = 0;
    for (const PixelRect& area : areas) stats_.drawnPixels += area.Area();
    stats_.areas = areas;
    player_->Play(*current_, areas);
    // The frame just played becomes the one to compare with, and the older record is reused for
    // the next frame.
    std::swap(previous_, current_);
    previousValid_ = true;
    return !areas.empty();
}

void Renderer::SetRetainedFrames(bool retained) {
    retained_ = retained;
    // The record from before the switch may not match the framebuffer, so the next frame is drawn
    // whole.
    previousValid_ = false;
}

void Renderer::Invalidate() {
    previousValid_ = false;
}

void Renderer::DrawCamera(const Camera& camera, int fbWidth, int fbHeight) {
    Rect px = camera.PixelRect();
    int x = static_cast<int>(std::lround(px.x)) + screenX_,
        y = static_cast<int>(std::lround(px.y)) + screenY_;
    // Cut off at the far edges of the framebuffer. With x = 100 and a framebuffer 800 wide, at
    // most 700 columns remain.
    int w = std::min(static_cast<int>(std::lround(px.width)), fbWidth - x);
    int h = std::min(static_cast<int>(std::lround(px.height)), fbHeight - y);
    // A size of zero or less has no usable scale, and pixelsPerUnit below divides by it. Such a
    // camera is not counted in the statistics either.
    if (w <= 0 || h <= 0 || camera.orthographicSize <= 0) return;
    ++stats_.cameras;
    SetStencil(Stencil::Off);
    batch_->SetViewport({x, y, w, h});
    // A clear in OpenGL ignores the viewport and obeys the scissor, so without this the camera's
    // background would cover the whole frame.
    batch_->SetScissor(PixelRect{x, y, w, h});
    bool solid = camera.clearFlags == CameraClearFlags::SolidColor;
    batch_->Clear(solid, camera.backgroundColor, true);
    // An empty list matches the stencil just cleared; masks written for the camera before must not
    // be taken as still there.
    stencilMasks_.clear();
    stencilValid_ = true;

    Vec2 half = camera.ViewSize() * 0.5f;
    // World positions go to camera space first and are then scaled so that the edge of the view
    // lands on 1: with a view 16 units wide, x = 8 gives 8 / 8 = 1.
    batch_->SetProjection(Affine2D::Scale({1 / half.x, 1 / half.y}) * camera.WorldToCamera());
    // Half the view's height is orthographicSize: 1080 pixels and a size of 5 give 108 pixels a
    // unit.
    float pixelsPerUnit = static_cast<float>(h) / (2 * camera.orthographicSize);
    Rect view = camera.WorldViewRect();
    for (const WorldItem& item : items_) {
        // Exactly one of sprite and particles is set in an item, as CollectObject fills them.
        auto interaction = item.sprite ? item.sprite->maskInteraction : item.particles->MaskInteraction();
        if (interaction == SpriteMaskInteraction::None) {
            SetStencil(Stencil::Off);
        } else {
            // Has to come before SetStencil, because writing masks leaves the stencil mode off.
            PrepareMasks(item, interaction, pixelsPerUnit);
            SetStencil(interaction == SpriteMaskInteraction::VisibleInsideMask ? Stencil::Inside
                                                                               : Stencil::Outside);
        }
        if (item.sprite) {
            DrawSprite(*item.sprite, pixelsPerUnit, view);
        } else {
            DrawParticles(*item.particles, pixelsPerUnit, view);
        }
    }
    SetStencil(Stencil::Off);
    batch_->SetScissor(std::nullopt);
}

void Renderer::DrawSprite(const SpriteRenderer& sr, float pixelsPerUnit, const Rect& view) {
    const Sprite& sprite = *sr.sprite;
    Affine2D m = sr.GetTransform().LocalToWorld();
    Vec2 corners[4];
    Corners(m, sprite.LocalRect(), corners);
    if (sr.flipX || sr.flipY) {
        // Mirror about the pivot: the picture's corners trade places.
        Rect r = sprite.LocalRect();
        // Only positions are mirrored, the texture coordinates stay with their corners. A
        // rectangle from x = -0.25 to 0.75 flipped in x has its picture's left edge at 0.25 and
        // its right edge at -0.75.
        float fx = sr.flipX ? -1.f : 1.f, fy = sr.flipY ? -1.f : 1.f;
        corners[0] = m.Apply({r.x * fx, r.y * fy});
        corners[1] = m.Apply({(r.x + r.width) * fx, r.y * fy});
        corners[2] = m.Apply({(r.x + r.width) * fx, (r.y + r.height) * fy});
        corners[3] = m.Apply({r.x * fx, (r.y + r.height) * fy});
    }
    // Comes before the picture is asked for, so a sprite out of view does not request one here.
    if (!Overlaps(corners, view)) return;
    // Screen pixels per picture pixel: scale 2 at 108 pixels a unit, with 100 picture pixels a
    // unit, gives 2.16.
    float screenScale = m.LargestScale() * pixelsPerUnit / sprite.PixelsPerUnit();
    // The picture is prepared even while the sprite is fully transparent, so that a fade-in shows it
    // from its first visible frame; the quad itself would add nothing and is not drawn.
    const AtlasRegion* region = sprites_->Get(sprite, screenScale);
    // Compares the rounded byte, so an alpha too small to reach 1 of 255, such as 0.001, is
    // skipped as well.
    if (!region || Byte(sr.color.a) == 0) return;
    EmitQuad(*batch_, corners, *region, sr.color, FillOf(sr.SharedMaterial().get()));
}

void Renderer::DrawParticles(const ParticleSource& source, float pixelsPerUnit, const Rect& view) {
    particleScratch_.clear();
    source.CollectParticles(particleScratch_);
    for (const ParticleQuad& p : particleScratch_) {
        // The scale stays 1 because the particle's size is already in the rectangle, which is
        // centred on the origin so that it turns about its middle.
        Affine2D m = Affine2D::TRS(p.position.XY(), p.rotation, {1, 1});
        Rect r{-p.size.x / 2, -p.size.y / 2, p.size.x, p.size.y};
        Vec2 corners[4];
        Corners(m, r, corners);
        if (!Overlaps(corners, view)) continue;
        const AtlasRegion* region = &sprites_->Dot();
        if (p.sprite) {
            Vec2 px = p.sprite->PixelSize();
            // The more enlarged axis decides, so the picture is sharp enough in both. A 2 by 1
            // quad with a 64 by 64 picture at 108 pixels a unit gives 2 / 64 * 108 = 3.375. The
            // inner max keeps an empty picture from dividing by zero.
            float screenScale =
                std::max(p.size.x / std::max(px.x, 1.f), p.size.y / std::max(px.y, 1.f)) * pixelsPerUnit;
            region = sprites_->Get(*p.sprite, screenScale);
            if (!region) continue;
        }
        EmitQuad(*batch_, corners, *region, p.color, {});
    }
}

// Brings the stencil to hold exactly the masks that apply to this item: those whose sorting range
// takes in its order and whose group, if they have one, contains it. The interaction makes no
// difference to that choice.
void Renderer::PrepareMasks(const WorldItem& item, SpriteMaskInteraction, float pixelsPerUnit) {
    int sortingOrder = item.sprite ? item.sprite->sortingOrder : item.particles->SortingOrder();
    wantedMasks_.clear();
    for (int i = 0; i < static_cast<int>(masks_.size()); ++i) {
        const MaskItem& m = masks_[i];
        if (!m.mask->AffectsSortingOrder(sortingOrder)) continue;
        if (m.groupIndex >= 0) {
            bool inGroup = false;
            // The last level is the item's own entry and not a group, so it is left out. A match
            // at any outer level counts, so a mask also reaches groups nested in its own.
            for (int level = 0; level + 1 < item.key.count; ++level)
                inGroup = inGroup || item.key.levels[level].hierarchyIndex == m.groupIndex;
            if (!inGroup) continue;
        }
        wantedMasks_.push_back(i);
    }
    // Indices are gathered in rising order, so equal sets give equal lists. Neighbouring items
    // under the same masks thus share one stencil, with no new clear and no rewriting.
    if (stencilValid_ && wantedMasks_ == stencilMasks_) return;
    batch_->Clear(false, {}, true);
    stencilMasks_ = wantedMasks_;
    stencilValid_ = true;
    WriteMasks(pixelsPerUnit);
}

void Renderer::WriteMasks(float pixelsPerUnit) {
    if (stencilMasks_.empty()) return;
    batch_->SetStencil(StencilMode::Write);
    for (int i : stencilMasks_) {
        // The sprite is never null here, since CollectObject leaves out masks without one.
        const SpriteMask& mask = *masks_[i].mask;
        Affine2D m = mask.GetTransform().LocalToWorld();
        const AtlasRegion* region =
            sprites_->Get(*mask.sprite, m.LargestScale() * pixelsPerUnit / mask.sprite->PixelsPerUnit());
        if (!region) continue;
        Vec2 corners[4];
        Corners(m, mask.sprite->LocalRect(), corners);
        batch_->SetAlphaCutoff(mask.alphaCutoff);
        EmitQuad(*batch_, corners, *region, Color::White(), {});
    }
    // The cutoff belongs to the masks alone; left set, it would also apply to the ordinary quads
    // that follow.
    batch_->SetAlphaCutoff(0);
    // The next quad sets its own mode.
    batch_->SetStencil(StencilMode::Off);
    stencil_ = Stencil::Off;
}

void Renderer::SetStencil(Stencil mode) {
    stencil_ = mode;
    batch_->SetStencil(mode == Stencil::Off      ? StencilMode::Off
                       : mode == Stencil::Inside ? StencilMode::Inside
                                                 : StencilMode::Outside);
}

void Renderer::DrawCanvas(const Canvas& canvas, Runtime& runtime) {
    float w = static_cast<float>(std::max(runtime.ScreenWidth(), 1));
    float h = static_cast<float>(std::max(runtime.ScreenHeight(), 1));
    SetStencil(Stencil::Off);
    // Maps screen pixels, counted from the bottom left, to the range -1 to 1: x = 0 gives -1 and x
    // = w gives 2 - 1 = 1.
    batch_->SetProjection({2 / w, 0, 0, 2 / h, -1, -1});
    DrawGraphics(canvas.Object(), 1, runtime);
}

// Draws an object's own images and texts before its children, so children lie on top and later
// siblings cover earlier ones. alpha carries the product of the groups above.
void Renderer::DrawGraphics(SceneObject& object, float alpha, Runtime& runtime) {
    if (!object.IsActiveSelf()) return;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled) continue;
        float a = std::clamp(group->alpha, 0.f, 1.f);
        // With 0.5 from above and a group at 0.5 the result is 0.25; a group that ignores its
        // parents starts again at its own 0.5.
        alpha = group->ignoreParentGroups ? a : alpha * a;
    }
    if (alpha <= 0) return;
    for (const auto& c : object.Components()) {
        if (!c->enabled) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            DrawImage(*image, alpha);
        } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
            DrawText(*text, alpha, runtime);
        }
    }
    for (const auto& child : object.Children()) DrawGraphics(*child, alpha, runtime);
}

void Renderer::DrawImage(const Image& image, float alpha) {
    RectTransform* rt = image.GetRectTransform();
    if (!rt) return;
    Rect r = image.DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    Affine2D m = rt->LocalToWorld();
    // An image without a sprite is a plain rectangle in its colour.
    const AtlasRegion* region = &sprites_->White();
    if (image.sprite) {
        // Taken from the width alone: a 200 unit wide image scaled by 1.5 with a picture 100
        // pixels wide gives 3.
        float screenScale = r.width * std::fabs(m.ScaleXY().x) / std::max(image.sprite->PixelSize().x, 1.f);
        region = sprites_->Get(*image.sprite, screenScale);
        if (!region) return;
    }
    Fill fill;
    // Other image types keep the default Fill, so their fillAmount has no effect.
    if (image.type == ImageType::Filled)
        fill = {std::clamp(image.fillAmount, 0.f, 1.f), image.fillMethod == FillMethod::Vertical,
                image.fillOrigin == 1};
    Vec2 corners[4];
    Corners(m, r, corners);
    Color color = image.color;
    // Changes a local copy; the image keeps its own colour for the next frame.
    color.a *= alpha;
    EmitQuad(*batch_, corners, *region, color, fill);
}

void Renderer::DrawText(const Text& text, float alpha, Runtime& runtime) {
    RectTransform* rt = text.GetRectTransform();
    if (!rt || text.text.empty()) return;
    std::shared_ptr<Font> font = text.font ? text.font : Font::Default(runtime.Assets());
    if (!font) return;
    Rect r = rt->LocalRect();
    Affine2D m = rt->LocalToWorld();
    float uiScale = std::fabs(m.ScaleXY().y);
    // The rendered size is divided by this scale further down.
    if (uiScale <= 1e-6f) return;
    // Text is rendered at its size on the screen and not stretched afterwards: font size 24 at
    // scale 1.5 asks for 36, and a box 200 wide for 300.
    TextTextures::Request request{font.get(),     static_cast<int>(std::lround(text.fontSize * uiScale)),
                                  text.text,      static_cast<int>(r.width * uiScale),
                                  text.alignment, text.lineSpacing};
    const TextTextures::Rendered* rendered = texts_->Get(request);
    if (!rendered) return;
    // Back from screen pixels to the box's units, since the transform applies the scale again: 300
    // pixels at 1.5 are 200 units.
    Vec2 size{rendered->width / uiScale, rendered->height / uiScale};
    // The fraction shares out the space left over: text 120 wide in a box of 200 with a fraction
    // of 0.5 starts 40 in.
    Vec2 origin{r.x + (r.width - size.x) * Text::HorizontalFraction(text.alignment),
                r.y + (r.height - size.y) * Text::VerticalFraction(text.alignment)};
    Vec2 corners[4];
    Corners(m, {origin.x, origin.y, size.x, size.y}, corners);
    // Both terms are zero only without rotation or skew; turned text has no pixel rows to line up
    // with.
    if (m.b == 0 && m.c == 0) {
        // Unturned text lands on whole pixels so that its glyphs stay crisp.
        Vec2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        // All corners move by the same amount, so the size is unchanged: a corner at 10.3 shifts
        // the whole quad by -0.3.
        for (Vec2& c : corners) c += shift;
    }
    Color color = text.color;
    color.a *= alpha;
    EmitQuad(*batch_, corners, AtlasRegion{rendered->texture, 0, 0, 1, 1, rendered->width, rendered->height},
             color, {});
}

void Renderer::Finish() {
    glFinish();
}

// Reads whatever framebuffer is bound at the moment of the call, starting from its bottom left
// corner.
std::shared_ptr<Texture> Renderer::ReadPixels(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    auto& out = texture->MutablePixels();
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    // OpenGL hands over the bottom row first, so rows are stored in reverse: of 3 rows, row 0 goes
    // to place 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[static_cast<std::size_t>(height - 1 - y) * stride],
                    &rows[static_cast<std::size_t>(y) * stride], stride);
    // Blending can leave any alpha in the framebuffer; it is overwritten so that the picture is
    // opaque.
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    texture->MarkChanged();
    return texture;
}

}  // namespace Platform
