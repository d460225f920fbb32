#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "audio/ZSound.h"
#include "engine/Print.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/TestWorld.h"

namespace AudioTest {

// A headless world over the fixture sounds (audio/sfx: tap 0.25 s, pop 0.5 s, ding 0.125 s, chime 0.25 s;
// audio/bgm: track1 0.5 s, track2 0.25 s, track3 0.125 s) with a channel template, and the lines that
// development logging writes.
class AudioRig {
public:
    AudioRig() : channel_("Channel") {
        channel_.AddComponent<Zorvel::Audio::ZSound>();
        channel_.AddComponent<Platform::AudioSource>();
        Zorvel::Print::SetSink([this](const std::string& line) { logged.push_back(line); });
    }
    ~AudioRig() { Zorvel::Print::SetSink(nullptr); }

    // The template that managers clone their channels from; it lives outside the world.
    Zorvel::Audio::ZSound* Template() { return channel_.GetComponent<Zorvel::Audio::ZSound>(); }

    template <typename Manager>
    Manager& MakeManager(const std::string& name) {
        auto& manager = world->CreateObject(name).AddComponent<Manager>();
        manager.templateSound = Template();
        return manager;
    }

    TestSupport::TestWorld world{{"tests/audio/fixtures"}};
    std::vector<std::string> logged;

private:
    Platform::SceneObject channel_;
};

}  // namespace AudioTest
