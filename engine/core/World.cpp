/*
 * Owns the game objects and drives their components through waking, per-frame calls, sleeping and
 * destruction. NewObject and OnAttached enter components in a registry in creation order; index
 * sets over that registry pick out those each per-frame walk must visit. Destruction is queued and
 * carried out by FlushDestroyed, which then compacts the registry. Callbacks may create, move or
 * destroy objects, so the code around them holds Refs, works on copies or re-reads sizes, and sets
 * its flags before the callback they record.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {

constexpr int kTeardownPasses = 16;

// The shared life block outlives the object, so a flush can learn that the raw pointer is dead
// without following it.
struct PendingDestroy {
    Object* object;
    std::shared_ptr<LifeBlock> life;
};

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    // Not owning: the game objects hold the components. A component's registryIndex_ is its slot
    // here and its key in the walk sets.
    std::vector<Component*> components;  // creation order; null where one was destroyed
    bool componentsHaveHoles = false;
    // The components each per-frame walk visits, by registry index: those that override its
    // method, and (for FixedUpdate and Update) those still waiting for their Start. A walk
    // still checks each one's state, so the sets only spare it the rest.
    IndexSet fixedUpdateWalk;
    IndexSet updateWalk;
    IndexSet lateUpdateWalk;
    int constructionDepth = 0;
    std::vector<Ref<GameObject>> pendingWake;
    std::vector<PendingDestroy> pendingDestroy;
    int activeScene = 1;
};

WorldState& S() {
    static WorldState state;
    return state;
}

// The children as they are now: a callback run for one child may move its siblings
// (or itself) to another parent, which would shift an index walk past one of them.
std::vector<Ref<GameObject>> ChildrenOf(const GameObject& object) {
    std::vector<Ref<GameObject>> children;
    children.reserve(object.transform->children().size());
    for (Transform* child : object.transform->children()) children.emplace_back(child->gameObject);
    return children;
}

}  // namespace

GameObject* World::NewObject(std::string name, Transform* parent) {
    auto& s = S();
    auto object = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = object.get();
    go->name = std::move(name);
    go->scene_ = s.activeScene;
    auto transform = std::make_unique<Transform>();
    transform->gameObject = go;
    transform->transform = transform.get();
    go->transform = transform.get();
    // The index is read before the push, so it names the slot the transform is about to take.
    // Registering here instead of through OnAttached means nothing is woken yet.
    transform->registryIndex_ = s.components.size();
    s.components.push_back(transform.get());
    go->components_.push_back(std::move(transform));
    if (parent) {
        go->transform->parent_ = parent;
        parent->children_.push_back(go->transform);
    }
    s.objects.push_back(std::move(object));
    return go;
}

const std::vector<Component*>& World::ComponentsInOrder() { return S().components; }
const std::vector<std::unique_ptr<GameObject>>& World::Objects() { return S().objects; }

World::ConstructionScope::ConstructionScope() { ++S().constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
    auto& s = S();
    if (--s.constructionDepth > 0) return;
    // Taking the batch out first lets callbacks queue more objects without disturbing the inner
    // loop. An object may be queued twice, say once for each added component; WakeComponent's
    // flags keep its callbacks from repeating.
    while (!s.pendingWake.empty()) {
        auto pending = std::move(s.pendingWake);
        s.pendingWake.clear();
        for (auto& ref : pending) {
            if (GameObject* go = ref.get(); go && go->activeInHierarchy()) WakeTree(*go);
        }
    }
}

void World::OnAttached(Component& component) {
    auto& s = S();
    component.registryIndex_ = s.components.size();
    s.components.push_back(&component);
    if (!component.gameObject->activeInHierarchy()) return;
    if (s.constructionDepth > 0) {
        s.pendingWake.emplace_back(component.gameObject);
    } else {
        WakeComponent(component);
    }
}

void World::OnActivated(GameObject& object) {
    auto& s = S();
    if (s.constructionDepth > 0) {
        s.pendingWake.emplace_back(&object);
    } else {
        WakeTree(object);
    }
}

// Awake runs once in a component's life, even when it is disabled; OnEnable runs on each return to
// the enabled, active state. Activity is checked after Awake because Awake may have switched the
// object off.
void World::WakeComponent(Component& c) {
    if (!c.IsAlive()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.enableCalled_ && c.gameObject->activeInHierarchy()) {
        c.SetEnableCalled(true);
        c.OnEnable();
    }
}

void World::WakeTree(GameObject& object) {
    Ref<GameObject> guard(&object);
    // By index with the size read anew, because a callback may add components and reallocate the
    // vector; those are visited too. The Ref notices if a callback destroyed the object itself.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!guard || !object.activeInHierarchy()) return;
        WakeComponent(*object.components_[i]);
    }
    for (auto& ref : ChildrenOf(object)) {
        GameObject* child = ref.get();
        if (!guard || !object.activeInHierarchy()) return;
        // A child that moved away is left to its new parent, and one switched off by itself stays
        // asleep with its subtree.
        if (child && child->transform->parent() == object.transform && child->activeSelf_) WakeTree(*child);
    }
}

void World::OnDeactivated(GameObject& object) { SleepTree(object); }

void World::SleepTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.enableCalled_) {
            c.SetEnableCalled(false);
            c.OnDisable();
        }
        // Routines stop even for a component that was not enabled, and after OnDisable, which may
        // have started one.
        RoutineScheduler::StopAll(c);
    }
    for (auto& ref : ChildrenOf(object)) {
        GameObject* child = ref.get();
        if (child && child->transform->parent() == object.transform && child->activeSelf_) SleepTree(*child);
    }
}

void World::QueueDestroy(Object& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    if (auto* c = dynamic_cast<Component*>(&object)) ++c->gameObject->componentsVersion_;
    S().pendingDestroy.push_back({&object, object.lifeBlock()});
}

// Must run after a change to the flags read here, or a walk can miss the component. One that
// overrides just LateUpdate sits in the first two sets until its Start, then moves to the third,
// since RunLateUpdate gives no Start itself.
void World::RefreshWalks(const Component& c) {
    auto& s = S();
    const size_t i = c.registryIndex_;
    const bool live = c.receivesFrames_ && c.enableCalled_;
    s.fixedUpdateWalk.Set(i, live && (!c.started_ || (c.frameMethods_ & Component::kFixedUpdate)));
    s.updateWalk.Set(i, live && (!c.started_ || (c.frameMethods_ & Component::kUpdate)));
    s.lateUpdateWalk.Set(i, live && c.started_ && (c.frameMethods_ & Component::kLateUpdate));
}

void World::ForgetWalks(size_t registryIndex) {
    auto& s = S();
    s.fixedUpdateWalk.Set(registryIndex, false);
    s.updateWalk.Set(registryIndex, false);
    s.lateUpdateWalk.Set(registryIndex, false);
}

// Runs one per-frame hook on the live components of its walk in creation order, giving
// each its Start first; components created meanwhile wait for the next frame.
void World::RunStartedHook(IndexSet& walk, void (Component::*hook)()) {
    auto& cs = S().components;
    // Fixed up front, so components appended by callbacks lie beyond it. Slots must not shift
    // during the walk, which is why destruction nulls them and leaves the gaps to
    // CompactComponents.
    const size_t count = cs.size();
    for (size_t i = walk.NextFrom(0); i < count; i = walk.NextFrom(i + 1)) {
        Component* c = cs[i];
        if (!c || !c->receivesFrames_ || !c->enableCalled_) continue;
        if (!c->started_) {
            // Marked before the call so Start cannot run twice, and so RefreshWalks can drop a
            // component that was in the set just for its Start.
            c->started_ = true;
            RefreshWalks(*c);
            c->Start();
            if (!c->enableCalled_) continue;
        }
        (c->*hook)();
    }
}

void World::RunFixedUpdate() { RunStartedHook(S().fixedUpdateWalk, &Component::FixedUpdate); }

void World::RunUpdate() { RunStartedHook(S().updateWalk, &Component::Update); }

void World::RunLateUpdate() {
    auto& s = S();
    auto& cs = s.components;
    const size_t count = cs.size();
    for (size_t i = s.lateUpdateWalk.NextFrom(0); i < count; i = s.lateUpdateWalk.NextFrom(i + 1)) {
        Component* c = cs[i];
        if (!c || !c->receivesFrames_ || !c->enableCalled_ || !c->started_) continue;
        c->LateUpdate();
    }
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform->children_) CollectSubtree(*child->gameObject, out);
}

void World::DestroyComponentNow(Component& c) {
    auto& s = S();
    if (!c.IsAlive()) return;
    if (c.enableCalled_) {
        c.SetEnableCalled(false);
        c.OnDisable();
    }
    RoutineScheduler::StopAll(c);
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    RoutineScheduler::StopAll(c);  // OnDestroy may have started one
    c.life_->alive = false;
    ForgetWalks(c.registryIndex_);
    s.components[c.registryIndex_] = nullptr;
    s.componentsHaveHoles = true;
    // The owner is taken first, since the erase below frees c; nothing may read c after it.
    GameObject& owner = *c.gameObject;
    ++owner.componentsVersion_;
    auto& owned = owner.components_;
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; }), owned.end());
}

// Callbacks run first, while the subtree is still linked; after them the objects are marked dead,
// unregistered and freed. Sleeping comes before OnDestroy, so an enabled component gets its
// OnDisable first.
void World::DestroyObjectNow(GameObject& object) {
    auto& s = S();
    if (!object.IsAlive()) return;
    Ref<GameObject> guard(&object);
    if (object.activeInHierarchy()) SleepTree(object);
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            RoutineScheduler::StopAll(c);
            if (c.awoken_ && c.IsAlive()) {
                c.awoken_ = false;  // OnDestroy once, even if a callback destroys again
                c.OnDestroy();
            }
        }
    }
    // A callback may have destroyed this same object through a nested call, which has then done
    // the rest.
    if (!guard) return;
    // Callbacks may have added children; take the subtree again.
    subtree.clear();
    CollectSubtree(object, subtree);
    // Takes the object out of a surviving parent's child list, which would otherwise keep a
    // dangling pointer.
    object.transform->Detach();
    std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
    // OnDisable and OnDestroy may have started routines; none may outlive its owner.
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) RoutineScheduler::StopAll(*go->components_[i]);
    }
    for (GameObject* go : subtree) {
        go->life_->alive = false;
        for (auto& c : go->components_) {
            c->life_->alive = false;
            ForgetWalks(c->registryIndex_);
            s.components[c->registryIndex_] = nullptr;
        }
    }
    s.componentsHaveHoles = true;
    // Children first, so no destructor sees a parent that is gone.
    std::vector<std::unique_ptr<GameObject>> freed;
    auto& objects = s.objects;
    // Stable, so the survivors keep their creation order; the doomed gather at the tail and leave
    // the list before they are freed.
    auto keep =
        std::stable_partition(objects.begin(), objects.end(), [&](const auto& p) { return !doomed.count(p.get()); });
    std::move(keep, objects.end(), std::back_inserter(freed));
    objects.erase(keep, objects.end());
    for (auto it = freed.rbegin(); it != freed.rend(); ++it) it->reset();
}

// [A, null, C] becomes [A, C] and C's index drops from 2 to 1, so the index-keyed walk sets are
// rebuilt from scratch. Calling this inside a walk would shift slots under it.
void World::CompactComponents() {
    auto& s = S();
    if (!s.componentsHaveHoles) return;
    auto& cs = s.components;
    cs.erase(std::remove(cs.begin(), cs.end(), nullptr), cs.end());
    s.fixedUpdateWalk.Clear();
    s.updateWalk.Clear();
    s.lateUpdateWalk.Clear();
    for (size_t i = 0; i < cs.size(); ++i) {
        cs[i]->registryIndex_ = i;
        RefreshWalks(*cs[i]);
    }
    s.componentsHaveHoles = false;
}

void World::FlushDestroyed() {
    auto& s = S();
    // Repeats until empty, so destruction requested from OnDisable or OnDestroy is done in the
    // same flush. The life check comes before the cast because destroying a parent earlier in the
    // batch frees its children.
    while (!s.pendingDestroy.empty()) {
        auto pending = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        for (auto& item : pending) {
            if (!item.life->alive) continue;
            if (auto* go = dynamic_cast<GameObject*>(item.object)) {
                DestroyObjectNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(item.object)) {
                DestroyComponentNow(*c);
            }
        }
    }
    CompactComponents();
}

int World::activeScene() { return S().activeScene; }
void World::SetActiveScene(int handle) { S().activeScene = handle; }

// The scene is stored on the root, so passing a child moves its whole hierarchy.
void World::MoveToScene(GameObject& object, int handle) {
    GameObject* root = object.transform->root()->gameObject;
    root->scene_ = handle;
}

void World::DestroyRoots(const std::function<bool(const GameObject&)>& belongs) {
    // Callbacks may create objects meanwhile (an OnDestroy that leaves debris behind); those
    // go too. The bound stops a callback that spawns on every pass from looping forever.
    for (int pass = 0; pass < kTeardownPasses; ++pass) {
        // Gathered before destroying, since that rewrites the object list; a Ref reads null if an
        // earlier root's callback destroyed this one.
        std::vector<Ref<GameObject>> roots;
        for (const auto& object : S().objects) {
            if (!object->transform->parent() && belongs(*object)) roots.emplace_back(object.get());
        }
        if (roots.empty()) return;
        for (auto& root : roots) {
            if (GameObject* go = root.get()) DestroyObjectNow(*go);
        }
    }
    Log::Error("objects are still being created while their scene is destroyed; the last ones are left");
}

void World::DestroySceneNow(int handle) {
    DestroyRoots([handle](const GameObject& object) { return object.scene_ == handle; });
    CompactComponents();
}

void World::Reset() {
    auto& s = S();
    // Goes through the ordinary teardown so OnDisable and OnDestroy still run against a working
    // world; the lists are cleared afterwards.
    DestroyRoots([](const GameObject&) { return true; });
    // Whatever the bound left must not keep a routine past its owner.
    for (size_t i = 0; i < s.components.size(); ++i) {
        if (Component* c = s.components[i]) RoutineScheduler::StopAll(*c);
    }
    s.objects.clear();
    s.components.clear();
    s.componentsHaveHoles = false;
    s.fixedUpdateWalk.Clear();
    s.updateWalk.Clear();
    s.lateUpdateWalk.Clear();
    s.pendingWake.clear();
    s.pendingDestroy.clear();
    s.constructionDepth = 0;
    s.activeScene = 1;
}

}  // namespace engine
