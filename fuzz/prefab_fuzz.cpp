// A prefab file as the game reads it, and clones of the object it builds.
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
    Platform::LoadError error;
    auto root =
        Platform::SceneReader(resources).ReadPrefab("prefabs/Fuzz.json", Fuzz::Text(data, size), error);
    if (root) {
        auto copy = Platform::CloneTree(*root);
        Platform::CloneTree(*copy);
    }
    return 0;
}
