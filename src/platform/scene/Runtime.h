#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/RandomSource.h"
#include "platform/math/Vec.h"
#include "platform/resources/Resources.h"
#include "platform/scene/RuntimeModule.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Storage.h"

namespace Platform {

struct RuntimeOptions {
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataFolder;  // empty: Storage::DefaultFolder()
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 160;
    std::optional<std::uint32_t> seed;
};

struct Scene {
    std::string name;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
};

// A scene load running in the background: the file is read and built during the frame after the
// request; the new scene replaces the old one at the end of the first frame after that in which every
// module is ready to show it (the renderer's pictures are drawn), or after MaxPrepareSeconds at most.
class SceneLoadOperation {
public:
    bool IsDone() const { return done_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& SceneName() const { return name_; }

private:
    friend class Runtime;
    std::string name_;
    bool done_ = false;
    int framesWaited_ = 0;
    bool built_ = false;
    float preparing_ = 0;  // seconds
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::string error_;
};

// The world of one running app: the objects of the current scene and those that survive scene loads,
// the frame loop, the scene manager, screen metrics, the shared random source, resources and storage.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime most recently created and still alive.
    static Runtime* Current();

    // --- objects
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A copy of the template's whole subtree under `parent` (a root of the scene when none). The copy
    // keeps the template's name, so content that looks an object up by name finds its copies too.
    // With keepWorldPose the copy keeps the template's world position, else its local placement.
    SceneObject* CloneUnder(const SceneObject& templateObject, SceneObject* parent = nullptr,
                            bool keepWorldPose = false);
    // Takes effect at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void KeepAcrossSceneLoads(SceneObject* object);
    bool SurvivesSceneLoads(const SceneObject* object) const;
    std::vector<SceneObject*> Roots() const;
    SceneObject* FindObject(std::string_view path) const;
    template <typename T>
    T* FindComponent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    // --- frames
    void Step(float dt);
    float DeltaTime() const { return deltaTime_; }
    double Time() const { return time_; }
    std::uint64_t FrameCount() const { return frameCount_; }

    // --- scenes (files scenes/<name>.json among the resources)
    static constexpr float MaxPrepareSeconds = 3;
    bool LoadSceneNow(const std::string& name);
    // The same, with the reason for a failure given to the caller (and kept in LastLoadError) instead of
    // the error log, for callers that report it in their own words.
    bool LoadSceneNow(const std::string& name, std::string& error);
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneInBackground(const std::string& name);
    const Scene& ActiveScene() const { return activeScene_; }
    const std::string& ActiveSceneName() const { return activeScene_.name; }
    const std::string& LastLoadError() const { return lastLoadError_; }
    CallbackList<const Scene&> OnSceneLoaded;

    // --- screen: the pixels the game draws on, origin bottom left. They fill the window, or a box in
    // its middle when the window has a shape the game is not made for (see Letterbox).
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    float Dpi() const { return dpi_; }
    // A screen that is the whole window.
    void SetScreen(int width, int height, float dpi);
    // The window's size in pixels; the screen becomes its letterboxed part.
    void SetWindow(int width, int height, float dpi);
    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    // Where the screen lies in the window, in window pixels from its bottom-left corner.
    Rect ScreenInWindow() const;
    Vec2 WindowToScreen(Vec2 windowPixel) const { return windowPixel - screenOrigin_; }
    Vec2 ScreenToWindow(Vec2 screenPixel) const { return screenPixel + screenOrigin_; }
    CallbackList<> OnScreenResized;

    RandomSource& Random() { return random_; }
    Resources& Assets() { return resources_; }
    const Storage& Data() const { return storage_; }

    // --- modules
    template <typename T>
    T& AddModule(std::unique_ptr<T> module) {
        T& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // Calls OnCreated once on a component that has just entered the world.
    void NotifyCreated(Component& component);

private:
    friend class SceneObject;
    int RootIndex(const SceneObject* root) const;
    void SetRootIndex(SceneObject* root, int index);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* root);
    void AdoptRoot(std::unique_ptr<SceneObject> root);
    void NotifyCreatedTree(SceneObject& root);
    void RunUpdates(float dt);
    void ProcessDestroys();
    void DestroyNow(SceneObject* object);
    void ProcessSceneRequests();
    bool AdvanceBackgroundLoad(SceneLoadOperation& op, float dt);
    bool ReadScene(const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots,
                   std::string& error);
    void ShowScene(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots);
    std::vector<std::unique_ptr<SceneObject>>* ListOf(const SceneObject* root);

    std::vector<std::unique_ptr<SceneObject>> persistent_;
    std::vector<std::unique_ptr<SceneObject>> scene_;
    std::vector<SceneObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<Component*> frameList_;
    std::vector<std::unique_ptr<RuntimeModule>> modules_;

    std::optional<std::string> requestedScene_;
    std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads_;
    Scene activeScene_;
    int nextSceneHandle_ = 1;
    std::string lastLoadError_;

    float deltaTime_ = 0;
    double time_ = 0;
    std::uint64_t frameCount_ = 0;
    int screenWidth_;
    int screenHeight_;
    int windowWidth_;
    int windowHeight_;
    Vec2 screenOrigin_{};
    float dpi_;
    RandomSource random_;
    Resources resources_;
    Storage storage_;
    Runtime* previous_ = nullptr;
};

template <typename T>
T* Runtime::FindComponent(bool includeInactive) const {
    for (SceneObject* root : Roots())
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Runtime::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (SceneObject* root : Roots()) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace Platform
