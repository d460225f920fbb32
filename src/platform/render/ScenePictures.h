#pragma once

#include <vector>

namespace Platform {

class SceneObject;
class SpriteTextures;

// The pictures that the first frame of a scene will draw, asked for before the scene is shown: the
// sprite of every active sprite renderer, seen through the scene's cameras, and of every active UI
// image, each at the size the renderer will draw it. Particles are left to their first frame: they are
// small and come later.
class ScenePictures {
public:
    // True once every picture is ready (or cannot be had).
    static bool Prepare(const std::vector<SceneObject*>& roots, SpriteTextures& textures);
};

}  // namespace Platform
