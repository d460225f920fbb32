// A sprite: its SVG picture and its sidecar file, as the two parts of the input before and after the
// first NUL byte (no sidecar when there is none).
#include "FuzzSupport.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Prepare();
    Fuzz::EmptyScratch();
    std::string_view input = Fuzz::Text(data, size);
    std::size_t split = input.find('\0');
    Fuzz::WriteFile(Fuzz::Scratch() / "sprites" / "fuzz.svg", input.substr(0, split));
    if (split != std::string_view::npos)
        Fuzz::WriteFile(Fuzz::Scratch() / "sprites" / "fuzz.sprite.json", input.substr(split + 1));
    Platform::Resources resources({Fuzz::Scratch()});
    std::string error;
    if (auto sprite = Platform::Sprite::LoadAsset(resources, "sprites/fuzz", error)) sprite->LocalRect();
    return 0;
}
