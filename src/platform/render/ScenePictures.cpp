/*
 * Walks the active objects of a scene twice and asks the textures for each picture it finds. The
 * first pass settles how many pixels one world unit covers; the second needs that number to size
 * sprites, so it starts only after the first has seen every root. Images under a canvas are sized
 * from their laid-out rectangles instead. The answers are joined into one flag for the caller.
 */
#include "platform/render/ScenePictures.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteTextures.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Platform {
namespace {

class Walk {
public:
    explicit Walk(SpriteTextures& textures) : textures_(textures) {}

    void FindCameras(SceneObject& object) {
        if (!object.IsActiveSelf()) return;
        for (Camera* camera : object.GetComponents<Camera>()) {
            if (!camera->enabled || camera->orthographicSize <= 0) continue;
            // The orthographic size is half the view's height in units: 1080 pixels at size 5 give
            // 1080 / (2 * 5) = 108 pixels per unit. With several cameras the largest value is
            // kept.
            pixelsPerUnit_ =
                std::max(pixelsPerUnit_, camera->PixelRect().height / (2 * camera->orthographicSize));
        }
        for (const auto& child : object.Children()) FindCameras(*child);
    }

    void Visit(SceneObject& object, bool inCanvas) {
        if (!object.IsActiveSelf()) return;
        if (!inCanvas) {
            if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled) {
                // Laid out for the screen now, as it will be once the scene is shown.
                canvas->Layout();
                inCanvas = true;
            }
        }
        if (inCanvas) {
            // A sprite renderer below a canvas is not asked for, nor is an image outside one.
            for (Image* image : object.GetComponents<Image>())
                if (image->enabled && image->sprite) PrepareImage(*image);
        } else if (pixelsPerUnit_ > 0) {
            for (SpriteRenderer* sr : object.GetComponents<SpriteRenderer>())
                if (sr->enabled && sr->sprite) PrepareSprite(*sr);
        }
        for (const auto& child : object.Children()) Visit(*child, inCanvas);
    }

    bool Ready() const { return ready_; }

private:
    // As the renderer measures them when it draws.
    void PrepareSprite(const SpriteRenderer& sr) {
        float scale =
            sr.GetTransform().LocalToWorld().LargestScale() * pixelsPerUnit_ / sr.sprite->PixelsPerUnit();
        // Prepare stands left of the && so that it still runs after an earlier picture was not
        // ready; the other way round, later pictures would not be asked for.
        ready_ = textures_.Prepare(*sr.sprite, scale) && ready_;
    }
    void PrepareImage(const Image& image) {
        RectTransform* rt = image.GetRectTransform();
        if (!rt) return;
        Rect r = image.DrawRect();
        if (r.width <= 0 || r.height <= 0) return;
        // A rectangle 200 wide at world scale 2 showing a sprite 100 pixels wide gives 200 * 2 /
        // 100 = 4. The max keeps the divisor from being zero.
        float scale =
            r.width * std::fabs(rt->LocalToWorld().ScaleXY().x) / std::max(image.sprite->PixelSize().x, 1.f);
        ready_ = textures_.Prepare(*image.sprite, scale) && ready_;
    }

    SpriteTextures& textures_;
    float pixelsPerUnit_ = 0;
    bool ready_ = true;
};

}  // namespace

bool ScenePictures::Prepare(const std::vector<SceneObject*>& roots, SpriteTextures& textures) {
    if (!textures.IsPatient()) return true;
    Walk walk(textures);
    for (SceneObject* root : roots) walk.FindCameras(*root);
    for (SceneObject* root : roots) walk.Visit(*root, false);
    return walk.Ready();
}

}  // namespace Platform
