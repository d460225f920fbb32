/*
 * Takes a count of what the running world holds and puts it, or its difference from a later count,
 * into words. Of fills the numbers, Text prints one set, and Changes and Leftovers compare two,
 * giving an empty string when they find nothing to report. Changes includes what is playing but
 * not textures; Leftovers ignores what is playing and reports textures only when they have grown.
 */
#include "app/autoplay/SoakCounts.h"

#include "app/autoplay/Session.h"
#include "platform/app/SdlBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/InstanceList.h"
#include "platform/events/Collider2D.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace PizzaApp::Autoplay {

namespace {

// The object itself counts, so a root with two childless children gives 3.
int CountTree(const Platform::SceneObject& object) {
    int count = 1;
    for (const auto& child : object.Children()) count += CountTree(*child);
    return count;
}

// Adds nothing for equal numbers, otherwise a piece like "objects 120 -> 124", with a comma only
// when something stands before it.
void CompareOne(std::string& out, const char* what, int before, int after) {
    if (before == after) return;
    if (!out.empty()) out += ", ";
    out += std::string(what) + " " + std::to_string(before) + " -> " + std::to_string(after);
}

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

SoakCounts SoakCounts::Of(const Session& s) {
    SoakCounts c;
    for (const Platform::SceneObject* root : s.World().Roots()) c.objects += CountTree(*root);
    for (const auto* effect : s.World().FindComponents<Platform::ParticleEffect>(true))
        if (effect->IsPlaying(false)) ++c.particlesPlaying;
    // Each source counts as a channel, even when it is silent or inactive.
    for (const auto* source : s.World().FindComponents<Platform::AudioSource>(true)) {
        ++c.soundChannels;
        if (source->IsPlaying()) ++c.soundsPlaying;
    }
    c.colliders = static_cast<int>(Platform::Collider2D::All().size());
    c.cameras = static_cast<int>(Platform::InstanceList<Platform::Camera>::All().size());
    // Without a backend the texture numbers keep their initial values.
    if (Platform::SdlBackend* backend = s.Backend()) {
        const Platform::TextureAtlas& atlas = backend->GetRenderer().Textures().Atlas();
        c.atlasPages = atlas.PageCount();
        // The atlas pages are textures too: 3 pages and 5 textures of their own make 8.
        c.textures = atlas.PageCount() + atlas.OwnTextureCount();
    }
    return c;
}

std::string SoakCounts::Text() const {
    std::string text = Counted(objects, "object", "objects") + ", " +
                       Counted(particlesPlaying, "particle effect", "particle effects") + " playing, " +
                       Counted(soundChannels, "sound channel", "sound channels") + " (" +
                       std::to_string(soundsPlaying) + " playing)";
    // A negative number means that textures were not counted, so they are left out.
    if (textures >= 0)
        text += ", " + Counted(textures, "texture", "textures") + " (" +
                Counted(atlasPages, "atlas page", "atlas pages") + ")";
    return text;
}

std::string SoakCounts::Changes(const SoakCounts& later) const {
    std::string out;
    CompareOne(out, "objects", objects, later.objects);
    CompareOne(out, "particle effects playing", particlesPlaying, later.particlesPlaying);
    CompareOne(out, "sound channels", soundChannels, later.soundChannels);
    CompareOne(out, "sounds playing", soundsPlaying, later.soundsPlaying);
    CompareOne(out, "colliders", colliders, later.colliders);
    CompareOne(out, "cameras", cameras, later.cameras);
    return out;
}

std::string SoakCounts::Leftovers(const SoakCounts& later) const {
    std::string out;
    CompareOne(out, "objects", objects, later.objects);
    CompareOne(out, "sound channels", soundChannels, later.soundChannels);
    // Pictures unused for a while are let go, so a later game may hold fewer, never more.
    if (later.textures > textures) {
        // Going from 40 to 38 says nothing, while 40 to 41 is reported, with the pages added only
        // if their number changed too.
        CompareOne(out, "textures", textures, later.textures);
        CompareOne(out, "of them atlas pages", atlasPages, later.atlasPages);
    }
    CompareOne(out, "colliders", colliders, later.colliders);
    CompareOne(out, "cameras", cameras, later.cameras);
    return out;
}

}  // namespace PizzaApp::Autoplay
