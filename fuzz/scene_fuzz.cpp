// A scene file as the game reads it (every component type, prefabs from the game's assets), and a clone
// of every object it builds.
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Prepare();
    // Kept for the whole run (and never destroyed: its prefabs' components must not outlive the lists of
    // live components that the program's exit tears down first).
    static Platform::Resources& resources = *new Platform::Resources({Fuzz::GameAssets()});
    std::vector<std::unique_ptr<Platform::SceneObject>> roots;
    if (!Platform::SceneReader(resources).ReadScene("scenes/Fuzz.json", Fuzz::Text(data, size), roots)) {
        for (const auto& root : roots) Platform::CloneTree(*root);
    }
    return 0;
}
