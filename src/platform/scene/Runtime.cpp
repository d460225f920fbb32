/*
 * Owns the object trees and drives them frame by frame. Roots live in two lists, persistent_ and
 * scene_, and a scene change empties only the second. Step runs modules and component updates
 * first, then carries out the queued destroys and scene requests, then draws, so objects queued
 * through Destroy stay allocated while the updates run. Scene loads, immediate or in the
 * background, read the roots into a separate vector and meet in ShowScene, which swaps them in.
 * Runtimes nest: each remembers the one that was current before it.
 */
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/Letterbox.h"
#include "platform/scene/SceneReader.h"

namespace Platform {
namespace {

Runtime* current = nullptr;

}  // namespace

// Screen and window start at the same size; no letterbox is applied until SetWindow. Without a
// seed option the random generator is seeded from the system, so runs differ.
Runtime::Runtime(RuntimeOptions options)
    : screenWidth_(options.screenWidth),
      screenHeight_(options.screenHeight),
      windowWidth_(options.screenWidth),
      windowHeight_(options.screenHeight),
      dpi_(options.dpi),
      random_(options.seed ? *options.seed : std::random_device{}()),
      resources_(std::move(options.assetRoots)),
      storage_(options.dataFolder.empty() ? Storage::DefaultFolder() : options.dataFolder),
      previous_(current) {
    current = this;
}

Runtime::~Runtime() {
    // Objects go first, in the order a scene unload would take them, while the modules they use still exist.
    for (auto* list : {&scene_, &persistent_}) {
        while (!list->empty()) DestroyNow(list->back().get());
    }
    modules_.clear();
    // Hands the role back only if this runtime still holds it; a newer one stays current.
    if (current == this) current = previous_;
}

Runtime* Runtime::Current() {
    return current;
}

// Null for an object that is not a root of this runtime, which callers use as the membership test.
std::vector<std::unique_ptr<SceneObject>>* Runtime::ListOf(const SceneObject* root) {
    for (auto* list : {&persistent_, &scene_})
        for (const auto& r : *list)
            if (r.get() == root) return list;
    return nullptr;
}

std::vector<SceneObject*> Runtime::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(persistent_.size() + scene_.size());
    for (const auto& r : persistent_) roots.push_back(r.get());
    for (const auto& r : scene_) roots.push_back(r.get());
    return roots;
}

// "/Canvas/Panel" looks for a root named "Canvas" and asks it for "Panel". Roots may share a name:
// if one lacks the rest of the path, the next is tried, persistent roots first.
SceneObject* Runtime::FindObject(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : Roots()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The index counts within the root's own list, not across both; an unknown root also gives 0.
int Runtime::RootIndex(const SceneObject* root) const {
    for (const auto* list : {&persistent_, &scene_})
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == root) return static_cast<int>(i);
    return 0;
}

void Runtime::SetRootIndex(SceneObject* root, int index) {
    auto* list = ListOf(root);
    if (!list) return;
    auto self = DetachRoot(root);
    // Clamped after the detach, when the list is one shorter. In A, B, C, moving A to index 2 or 5
    // gives B, C, A.
    auto clamped = std::clamp<long>(index, 0, static_cast<long>(list->size()));
    // DetachRoot cleared the world, so it has to be set again before the root goes back.
    self->world_ = this;
    list->insert(list->begin() + clamped, std::move(self));
}

// Passes ownership to the caller; dropping the result frees the whole tree.
std::unique_ptr<SceneObject> Runtime::DetachRoot(SceneObject* root) {
    auto* list = ListOf(root);
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [root](const auto& r) { return r.get() == root; });
    auto owned = std::move(*it);
    list->erase(it);
    owned->world_ = nullptr;
    return owned;
}

// New roots always join the scene list, so they go with the next scene change unless
// KeepAcrossSceneLoads moves them.
void Runtime::AdoptRoot(std::unique_ptr<SceneObject> root) {
    root->parent_ = nullptr;
    root->world_ = this;
    scene_.push_back(std::move(root));
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        parent->AddChild(std::move(object));
    } else {
        AdoptRoot(std::move(object));
    }
    return ref;
}

SceneObject* Runtime::CloneUnder(const SceneObject& templateObject, SceneObject* parent, bool keepWorldPose) {
    auto copy = CloneTree(templateObject);
    SceneObject& ref = *copy;
    Vec3 worldPos = templateObject.GetTransform().Position();
    if (parent) {
        parent->AddChild(std::move(copy));
    } else {
        AdoptRoot(std::move(copy));
    }
    // Set after parenting, because the new parent's transform changes where the copy's local
    // position lands in the world.
    if (keepWorldPose) ref.GetTransform().SetPosition(worldPos);
    // A copy put under a parent outside this runtime gets no OnCreated here.
    if (ref.World() == this) NotifyCreatedTree(ref);
    return &ref;
}

void Runtime::NotifyCreated(Component& component) {
    if (component.created_) return;
    // Marked before the call, so a nested notification from inside OnCreated cannot run it twice.
    component.created_ = true;
    component.OnCreated();
}

void Runtime::NotifyCreatedTree(SceneObject& root) {
    // Collected before any callback runs, since OnCreated may add objects or components and change
    // the lists being walked.
    std::vector<Component*> components;
    root.Walk([&](SceneObject& o) {
        for (const auto& c : o.Components()) components.push_back(c.get());
        return true;
    });
    for (Component* c : components) NotifyCreated(*c);
}

// Only queues the object; ProcessDestroys frees it later. The flag drops repeated requests and
// also tells ProcessDestroys which subtrees are going.
void Runtime::Destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    pendingObjects_.push_back(object);
}

void Runtime::Destroy(Component* component) {
    // An object's transform cannot be destroyed alone; it goes with its object.
    if (!component || component == &component->Object().GetTransform()) return;
    if (std::find(pendingComponents_.begin(), pendingComponents_.end(), component) ==
        pendingComponents_.end())
        pendingComponents_.push_back(component);
}

void Runtime::KeepAcrossSceneLoads(SceneObject* object) {
    if (!object) return;
    // The whole tree moves, even when a child is passed in, since only roots are held in the
    // lists. A root that is already persistent is left alone.
    SceneObject* root = object->Root();
    if (ListOf(root) != &scene_) return;
    auto owned = DetachRoot(root);
    owned->world_ = this;
    persistent_.push_back(std::move(owned));
}

bool Runtime::SurvivesSceneLoads(const SceneObject* object) const {
    if (!object) return false;
    const SceneObject* root = object;
    while (root->Parent()) root = root->Parent();
    for (const auto& r : persistent_)
        if (r.get() == root) return true;
    return false;
}

void Runtime::DestroyNow(SceneObject* object) {
    std::vector<Component*> components;
    object->Walk([&](SceneObject& o) {
        for (const auto& c : o.Components()) components.push_back(c.get());
        return true;
    });
    // The callbacks run while the tree is still attached, and only for components that had been
    // marked created.
    for (Component* c : components) {
        if (c->created_) c->OnDestroyed();
    }
    // These components are about to be freed, so the queue must not keep pointers to them.
    pendingComponents_.erase(std::remove_if(pendingComponents_.begin(), pendingComponents_.end(),
                                            [&](Component* c) {
                                                return std::find(components.begin(), components.end(), c) !=
                                                       components.end();
                                            }),
                             pendingComponents_.end());
    if (SceneObject* parent = object->Parent()) {
        parent->DetachChild(object);
    } else {
        DetachRoot(object);
    }
}

void Runtime::ProcessDestroys() {
    // Repeats because OnDestroyed may queue more. Each pass moves the queues out first, so new
    // requests land in fresh lists instead of the ones being iterated.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();

        auto goesWithObject = [](const SceneObject* o) {
            for (; o; o = o->Parent())
                if (o->destroyPending_) return true;
            return false;
        };
        for (Component* c : components) {
            // DestroyNow will notify and free this component with its object; handling it here too
            // would do the work twice.
            if (goesWithObject(&c->Object())) continue;
            if (c->created_) c->OnDestroyed();
            c->Object().RemoveComponent(c);
        }
        // If a parent and its child are both queued, only the parent is kept: destroying it frees
        // the child, whose pointer would then dangle.
        std::vector<SceneObject*> tops;
        for (SceneObject* o : objects)
            if (!goesWithObject(o->Parent())) tops.push_back(o);
        for (SceneObject* o : tops) DestroyNow(o);
    }
}

void Runtime::RunUpdates(float dt) {
    // The list is fixed before any callback runs, so components added during the frame wait for
    // the next one.
    frameList_.clear();
    for (auto* list : {&persistent_, &scene_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            (*list)[i]->Walk(
                [this](SceneObject& o) {
                    const auto& components = o.Components();
                    // Starts at 1, so an object's first component gets no frame callbacks.
                    for (std::size_t k = 1; k < components.size(); ++k)
                        if (components[k]->enabled) frameList_.push_back(components[k].get());
                    return true;
                },
                false);
        }
    }
    // Every first frame in the list runs before any Update. Activity is checked again in both
    // loops because an earlier callback may have switched a component off.
    for (Component* c : frameList_) {
        if (c->firstFrameRun_ || !c->IsActiveAndEnabled()) continue;
        c->firstFrameRun_ = true;
        NotifyCreated(*c);
        c->OnFirstFrame();
    }
    for (Component* c : frameList_) {
        // A component enabled too late for the loop above has not had its first frame, so its
        // Update waits as well.
        if (c->firstFrameRun_ && c->IsActiveAndEnabled()) c->Update(dt);
    }
}

void Runtime::Step(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;
    // By index: a module may be added while the modules run (a URL opener asked for during input).
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->BeforeUpdate(dt);
    RunUpdates(dt);
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->AfterUpdate(dt);
    // Destroys and scene changes come after all updates, and before Draw, so modules draw what is
    // left or newly loaded.
    ProcessDestroys();
    ProcessSceneRequests();
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->Draw();
}

bool Runtime::ReadScene(const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots,
                        std::string& error) {
    std::string file = "scenes/" + name + ".json";
    // A name that IsSafePath rejects is reported just like a missing file.
    auto path = Resources::IsSafePath(name) ? resources_.Find("scenes/" + name, {".json"}) : std::nullopt;
    if (!path) {
        error = "no scene \"" + name + "\" (" + file + " is missing)";
        return false;
    }
    auto text = ReadWholeFile(*path);
    if (!text) {
        error = file + ": cannot be read";
        return false;
    }
    if (auto loadError = SceneReader(resources_).ReadScene(file, *text, roots)) {
        error = loadError->Text();
        return false;
    }
    return true;
}

void Runtime::ShowScene(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots) {
    // Flushed before the scene is emptied: DestroyNow clears its components from the queue but not
    // objects, so an object queued earlier would stay there after being freed.
    ProcessDestroys();
    while (!scene_.empty()) DestroyNow(scene_.back().get());
    // Handles what the OnDestroyed callbacks of the old scene queued.
    ProcessDestroys();
    activeScene_ = Scene{name, nextSceneHandle_++};
    std::vector<SceneObject*> added;
    for (auto& root : roots) {
        added.push_back(root.get());
        AdoptRoot(std::move(root));
    }
    // Notified only once all roots are adopted, so an OnCreated can find objects in any other root
    // of the scene.
    for (SceneObject* root : added) NotifyCreatedTree(*root);
    lastLoadError_.clear();
    OnSceneLoaded.Raise(activeScene_);
}

bool Runtime::LoadSceneNow(const std::string& name) {
    std::string error;
    if (LoadSceneNow(name, error)) return true;
    Log::Error(error);
    return false;
}

bool Runtime::LoadSceneNow(const std::string& name, std::string& error) {
    std::vector<std::unique_ptr<SceneObject>> roots;
    // The roots are read in full before anything is torn down, so a failed load leaves the current
    // scene showing.
    if (ReadScene(name, roots, error)) {
        ShowScene(name, std::move(roots));
        return true;
    }
    lastLoadError_ = error;
    return false;
}

void Runtime::LoadScene(const std::string& name) {
    // Only noted here, and a later call in the same frame replaces it. The swap waits for the end
    // of Step because it frees objects whose components frameList_ points to.
    requestedScene_ = name;
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneInBackground(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    asyncLoads_.push_back(op);
    return op;
}

// True once the load has ended, shown or failed.
bool Runtime::AdvanceBackgroundLoad(SceneLoadOperation& op, float dt) {
    // The first call only counts, so reading starts on the following Step.
    if (op.framesWaited_++ < 1) return false;
    if (!op.built_) {
        // Reading happens once; later calls only poll the modules with the roots already built.
        op.built_ = true;
        if (!ReadScene(op.name_, op.roots_, op.error_)) {
            lastLoadError_ = op.error_;
            Log::Error(op.error_);
            return true;
        }
    }
    std::vector<SceneObject*> roots;
    for (const auto& root : op.roots_) roots.push_back(root.get());
    bool ready = true;
    // PrepareScene stands left of the && so each module is called every time, even after another
    // has said it is not ready.
    for (std::size_t i = 0; i < modules_.size(); ++i) ready = modules_[i]->PrepareScene(roots) && ready;
    op.preparing_ += dt;
    // Past MaxPrepareSeconds the scene is shown even if a module is still not ready.
    if (!ready && op.preparing_ < MaxPrepareSeconds) return false;
    ShowScene(op.name_, std::move(op.roots_));
    return true;
}

void Runtime::ProcessSceneRequests() {
    if (requestedScene_) {
        // Taken out and reset before loading, so a LoadScene call made by the new scene's
        // callbacks survives as the next request.
        std::string name = std::move(*requestedScene_);
        requestedScene_.reset();
        LoadSceneNow(name);
    }
    for (std::size_t i = 0; i < asyncLoads_.size();) {
        // A copy of the shared pointer, since the entry is erased below before done_ is set.
        // Callbacks may also append to the list, hence the index loop.
        auto op = asyncLoads_[i];
        if (!AdvanceBackgroundLoad(*op, deltaTime_)) {
            ++i;
            continue;
        }
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
        // Set for failed loads as well. The index stays put because the next entry has moved into
        // this slot.
        op->done_ = true;
    }
}

// Makes the screen fill the whole window, with no letterbox, whatever its shape.
void Runtime::SetScreen(int width, int height, float dpi) {
    windowWidth_ = width;
    windowHeight_ = height;
    screenOrigin_ = {};
    screenWidth_ = width;
    screenHeight_ = height;
    dpi_ = dpi;
    OnScreenResized.Raise();
}

void Runtime::SetWindow(int width, int height, float dpi) {
    // A 600x800 window gives a 600x450 screen with its origin at (0, 175).
    Rect screen = Letterbox::ScreenIn(width, height);
    windowWidth_ = width;
    windowHeight_ = height;
    screenOrigin_ = screen.Min();
    screenWidth_ = static_cast<int>(screen.width);
    screenHeight_ = static_cast<int>(screen.height);
    dpi_ = dpi;
    // Raised last, so listeners read the new sizes, origin and dpi together.
    OnScreenResized.Raise();
}

Rect Runtime::ScreenInWindow() const {
    return {screenOrigin_.x, screenOrigin_.y, static_cast<float>(screenWidth_),
            static_cast<float>(screenHeight_)};
}

}  // namespace Platform
