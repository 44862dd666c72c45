/*
 * Drives objects and components through their create, enable, start, frame and destroy hooks, and
 * answers searches over the hierarchy. Objects made during a build gather in built_ until the
 * outermost EndBuild activates them together; a component attached later to an active object gets
 * its hooks at once. Enabling queues a start, RunStarts drains that queue, and RunFrameHooks calls
 * only components that have started. Destroy merely marks and queues, and RunDestroys does the
 * removal. While hooks run, retired components are blanked in the frame and start lists, not
 * erased, so walks by index stay valid.
 */
#include "platform/core/Scene.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace rr {

// A list taken from one of the scene's spares for the length of a pass and
// given back cleared, even when a hook throws.
template <class T>
class Scene::Lent {
  public:
    // The list is moved out of the spares, so a pass nested inside this one gets a different list.
    explicit Lent(std::vector<std::vector<T>>& spares) : spares_(spares) {
        if (!spares_.empty()) {
            list_ = std::move(spares_.back());
            spares_.pop_back();
        } else {
            list_.reserve(256);  // grown past this once, it keeps the room
        }
    }
    ~Lent() {
        list_.clear();
        spares_.push_back(std::move(list_));
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

  private:
    std::vector<std::vector<T>>& spares_;
    std::vector<T> list_;
};

Scene::Scene(Engine* engine) : engine_(engine) {
    frameList_.reserve(1024);
    startQueue_.reserve(256);
    startWork_.reserve(256);
}

Scene::~Scene() {
    // Set before any hook runs: Destroy, attaching and enabling then return early, so teardown
    // hooks cannot queue or activate anything.
    tearingDown_ = true;
    // Tear down from the last root so that hooks see their parents alive.
    while (!roots_.empty()) DestroyNow(roots_.back());
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = o.get();
    // The object's slot in objects_, which lets DestroyNow remove it without a search.
    raw->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(o));
    // buildDepth_ starts at 1, so everything made before Load() counts as building.
    raw->building_ = buildDepth_ > 0;
    if (raw->building_) built_.push_back(raw);
    raw->transform_.AttachRaw(parent ? &parent->transform_ : nullptr);
    return raw;
}

// Closes the build that a new scene starts in. loaded_ has to be set first, because EndBuild
// activates nothing while it is false. If a nested build is still open, the hooks wait for that
// one to end.
void Scene::Load() {
    if (loaded_) return;
    loaded_ = true;
    EndBuild();
}

void Scene::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    if (!loaded_) return;
    Lent<GameObject*> built(spareObjectLists_);
    // built_ is emptied before any hook runs, so a build begun inside a hook collects only its own
    // objects.
    built->swap(built_);
    // Roots of the build, in creation order; then each subtree in hierarchy order.
    Lent<GameObject*> order(spareObjectLists_);
    for (GameObject* o : *built) {
        Transform* p = o->transform_.parent();
        // An object whose parent belongs to the same build is reached through that parent;
        // starting from it as well would list its subtree twice.
        if (p && p->gameObject()->building_) continue;
        CollectActive(o, *order, true);
    }
    // CollectActive needed these flags, but they must be down before the hooks run, or components
    // attached by a hook to these objects would be passed over as still building.
    for (GameObject* o : *built) o->building_ = false;
    Activate(*order);
}

// Appends parents before children. An inactive object cuts off its whole subtree, and with
// buildingOnly so does one that is not part of the build.
void Scene::CollectActive(GameObject* o, std::vector<GameObject*>& out, bool buildingOnly) {
    if (buildingOnly && !o->building_) return;
    if (!o->activeInHierarchy()) return;
    out.push_back(o);
    for (Transform* c : o->transform_.children()) CollectActive(c->gameObject(), out, buildingOnly);
}

void Scene::Activate(const std::vector<GameObject*>& objects) {
    // Every creation hook first, then the enable hooks.
    Lent<Ref<Component>> created(spareComponentLists_);
    // The components are copied out as weak handles because hooks may attach or destroy some
    // during the pass. One attached by a hook is handled by ComponentAttached, not by this list.
    for (GameObject* o : objects)
        for (auto& c : o->components_) created->emplace_back(c.get());
    for (auto& r : *created) {
        Component* c = r.get();
        if (!c || c->created_ || c->destroyQueued_) continue;
        // An earlier hook may have hidden the object. Its component stays uncreated and gets
        // OnCreate when the object is next shown.
        if (!c->object_->activeInHierarchy()) continue;
        // Marked before the call, so a nested activation that meets this component does not create
        // it twice.
        c->created_ = true;
        c->OnCreate();
    }
    for (auto& r : *created) {
        Component* c = r.get();
        if (!c || !c->created_ || c->destroyQueued_) continue;
        // Tested afresh, since any creation hook above may have disabled, hidden or already
        // enabled this component.
        if (c->enabled_ && !c->enableCalled_ && c->object_->activeInHierarchy()) {
            c->enableCalled_ = true;
            c->OnEnable();
            QueueStart(c);
        }
    }
}

// Runs the disable hooks below an object that has just gone inactive. A child whose own flag is
// off was inactive before, so its subtree has nothing to undo.
void Scene::Deactivate(GameObject* o) {
    if (!o->activeSelf_) return;  // already inactive below here
    for (auto& c : o->components_) {
        // enableCalled_ pairs the hooks: OnDisable runs only after OnEnable. Clearing it first
        // keeps a nested change from disabling twice.
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    for (Transform* t : o->transform_.children()) Deactivate(t->gameObject());
}

void Scene::HierarchyActivityChanged(GameObject* o, bool wasActive) {
    if (!loaded_ || o->building_ || tearingDown_) return;
    const bool now = o->activeInHierarchy();
    // Toggling an object under a hidden parent leaves it inactive before and after, so no hook
    // runs.
    if (now == wasActive) return;
    if (now) {
        Lent<GameObject*> objects(spareObjectLists_);
        // The whole active subtree is taken, seen before or not; Activate skips OnCreate for
        // components that already had it.
        CollectActive(o, *objects, false);
        Activate(*objects);
    } else {
        // The object's own flag may already be off; walk its subtree regardless.
        for (auto& c : o->components_) {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
        for (Transform* t : o->transform_.children()) Deactivate(t->gameObject());
    }
}

void Scene::ComponentAttached(Component* c) {
    // Numbers only grow, so appending to the type indices below keeps them in creation order.
    c->order_ = nextOrder_++;
    // The remembered slot lets RetireComponent blank the entry without a search. RunDestroys
    // renumbers it when the list is compacted.
    c->frameIndex_ = frameList_.size();
    frameList_.push_back(c);
    StructureChanged();
    for (auto& index : indices_)
        if (type_id_detail::Is(c->typeId_, index->query, index->probe, c))
            index->items.push_back(c);
    GameObject* o = c->object_;
    // On a building or inactive object the component stays uncreated; Activate picks it up when
    // the build ends or the object is shown.
    if (!loaded_ || o->building_ || tearingDown_ || !o->activeInHierarchy()) return;
    c->created_ = true;
    c->OnCreate();
    // OnCreate may have disabled the component, queued its destruction or hidden its object, so
    // all three are checked again.
    if (c->enabled_ && !c->destroyQueued_ && o->activeInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
        QueueStart(c);
    }
}

void Scene::ComponentEnabledChanged(Component* c) {
    StructureChanged();
    GameObject* o = c->object_;
    if (!loaded_ || o->building_ || tearingDown_ || !o->activeInHierarchy()) return;
    if (c->enabled_) {
        // Another component's creation hook can enable this one before its own turn in Activate.
        // Creating it here keeps OnCreate ahead of OnEnable, and Activate then skips it.
        if (!c->created_) {
            c->created_ = true;
            c->OnCreate();
        }
        if (!c->enableCalled_) {
            c->enableCalled_ = true;
            c->OnEnable();
            QueueStart(c);
        }
    } else if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void Scene::QueueStart(Component* c) {
    // A component starts once in its life, so enabling it again queues nothing; startQueued_ keeps
    // it from being listed twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void Scene::RunStarts() {
    if (startQueue_.empty()) return;
    startWork_.clear();
    // Starts queued by the hooks below land in the emptied startQueue_ and wait for the next call.
    startWork_.swap(startQueue_);
    // Stable by startOrder in place (stable_sort would take a buffer from the
    // heap); the list is short and mostly in order already.
    for (size_t i = 1; i < startWork_.size(); ++i) {
        Component* c = startWork_[i];
        size_t j = i;
        // The strict comparison keeps equal orders in queue order: 0, 5, 0 becomes 0, 0, 5 with
        // the first 0 still in front.
        for (; j > 0 && c->startOrder < startWork_[j - 1]->startOrder; --j)
            startWork_[j] = startWork_[j - 1];
        startWork_[j] = c;
    }
    for (size_t i = 0; i < startWork_.size(); ++i) {
        Component* c = startWork_[i];
        // Blanked by RetireComponent when an earlier start hook led to its removal.
        if (!c) continue;
        // Cleared before the checks, so a component skipped here for being inactive can be queued
        // again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || c->destroyQueued_ || !c->isActiveAndEnabled()) continue;
        // Set before the hook, so a start that throws is not run a second time.
        c->started_ = true;
        try {
            c->OnStart();
        } catch (const ContentError& e) {
            // The scene's own first starts are part of building it: a fault
            // there stops the start; one in a copy made while playing does not.
            if (!playing_) throw;
            SwitchOff(*c, e);
        }
    }
    startWork_.clear();
    // Reached only when a pass with queued starts has run through; until then a ContentError from
    // OnStart goes up to the caller.
    playing_ = true;
}

void Scene::RunFrameHooks() {
    // The count is fixed up front, so components attached by a frame hook wait for the next frame.
    // Only RunDestroys shortens the list, so it must not be called from inside a frame hook.
    const size_t n = frameList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->started_ && !c->destroyQueued_ && c->isActiveAndEnabled()) {
            try {
                c->OnFrame();
            } catch (const ContentError& e) {
                SwitchOff(*c, e);
                continue;
            }
            // No per-frame work of its own: out of the list at the next tidy-up.
            if (c->noFrameHook_ && frameList_[i] == c) {
                // Blanked, not erased, to keep the indices of this walk valid. Only
                // ComponentAttached adds to the list, so the component does not come back to it.
                frameList_[i] = nullptr;
                frameListDirty_ = true;
            }
        }
    }
}

void Scene::SwitchOff(Component& c, const ContentError& e) {
    // A fault in the authored scene must not end a game in play: say it once,
    // switch the component off and play on.
    Log::Errorf("content error in {} on '{}', switched off: {}", TypeName(typeid(c)),
                c.gameObject()->name, e.what());
    c.SetEnabled(false);
}

// Null and repeated calls are ignored. Tag searches pass over the object from now on, but its
// descendants are not marked, and it keeps its place in the hierarchy until RunDestroys.
void Scene::Destroy(GameObject* o) {
    if (!o || o->destroyQueued_ || tearingDown_) return;
    o->destroyQueued_ = true;
    StructureChanged();
    destroyObjects_.emplace_back(o);
}

void Scene::Destroy(Component* c) {
    if (!c || c->destroyQueued_ || tearingDown_) return;
    // This flag alone stops pending create, enable, start and frame hooks; OnDisable and OnDestroy
    // follow in RunDestroys.
    c->destroyQueued_ = true;
    StructureChanged();
    destroyComponents_.emplace_back(c);
}

void Scene::RunDestroys() {
    // Hooks may destroy more; keep going until nothing is queued.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        if (!destroyComponents_.empty()) {
            // Moved out first, so that hooks which destroy more append to a fresh list and not to
            // the one being walked.
            auto comps = std::move(destroyComponents_);
            destroyComponents_.clear();
            for (auto& r : comps)
                if (Component* c = r.get()) {
                    GameObject* o = c->object_;
                    RetireComponent(c);
                    auto& v = o->components_;
                    // Searched for only after the hooks have run, since they may have changed the
                    // object's component list.
                    v.erase(
                        std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }));
                }
        }
        if (!destroyObjects_.empty()) {
            auto objs = std::move(destroyObjects_);
            destroyObjects_.clear();
            // If a parent and its child are both queued, destroying the parent takes the child
            // along, and the child's handle then reads as null.
            for (auto& r : objs)
                if (GameObject* o = r.get()) DestroyNow(o);
        }
    }
    if (frameListDirty_) {
        // Compaction keeps the order and moves the slots: in A, null, C the index of C goes from 2
        // to 1.
        std::erase(frameList_, nullptr);
        for (size_t i = 0; i < frameList_.size(); ++i) frameList_[i]->frameIndex_ = i;
        frameListDirty_ = false;
    }
}

// Runs the closing hooks and takes the component out of every list that holds it by raw pointer.
// It does not free it; the caller must do that afterwards.
void Scene::RetireComponent(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->created_) c->OnDestroy();
    // Cleared after the hooks, so weak handles to the component still work inside OnDisable and
    // OnDestroy.
    c->life_->alive = false;
    StructureChanged();
    for (auto& index : indices_)
        if (type_id_detail::Is(c->typeId_, index->query, index->probe, c))
            if (auto it = std::find(index->items.begin(), index->items.end(), c);
                it != index->items.end())
                index->items.erase(it);
    // A component dropped for having no frame work keeps its old index, which after compaction may
    // lie past the end or belong to another. Both tests are needed to avoid blanking the wrong
    // entry.
    if (c->frameIndex_ < frameList_.size() && frameList_[c->frameIndex_] == c)
        frameList_[c->frameIndex_] = nullptr;
    frameListDirty_ = true;
    // Out of the waiting starts altogether: the next start phase sorts them
    // and must never meet a gap. One running now is only blanked, as the loop
    // over it is under way.
    if (c->startQueued_) std::erase(startQueue_, c);
    c->startQueued_ = false;
    std::replace(startWork_.begin(), startWork_.end(), c, static_cast<Component*>(nullptr));
}

void Scene::DestroyNow(GameObject* o) {
    // Children first, last to first, so that each hook still sees its parent.
    while (o->transform_.childCount() > 0)
        DestroyNow(o->transform_.children().back()->gameObject());
    for (auto& c : o->components_) RetireComponent(c.get());
    o->life_->alive = false;
    // The child loop in the parent's call relies on this to make progress.
    o->transform_.DetachRaw();
    // An object destroyed in the middle of a build must not be met again by EndBuild.
    std::erase(built_, o);
    const size_t idx = o->sceneIndex_;
    // The last object fills the gap: removing slot 1 of 5 moves the object in slot 4 to slot 1.
    // objects_ is therefore not in creation order.
    if (idx != objects_.size() - 1) {
        std::swap(objects_[idx], objects_.back());
        objects_[idx]->sceneIndex_ = idx;
    }
    // Frees the object, so o must not be used after this.
    objects_.pop_back();
}

// Each index sits in its own allocation, so the returned reference stays valid when further types
// are indexed. Its contents still change as components come and go.
const std::vector<Component*>& Scene::Indexed(TypeId query, type_id_detail::Probe probe) {
    for (auto& index : indices_)
        if (index->query == query) return index->items;
    // First asked: one search of the scene, then kept up to date.
    auto index = std::make_unique<TypeIndex>(TypeIndex{query, probe, {}});
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->life_->alive && type_id_detail::Is(c->typeId_, query, probe, c.get()))
                index->items.push_back(c.get());
    // The scan follows objects_, which swaps reorder, and an old object may carry a newer
    // component, so creation order has to be restored here.
    std::sort(index->items.begin(), index->items.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    indices_.push_back(std::move(index));
    return indices_.back()->items;
}

bool Scene::HierarchyBefore(const GameObject* a, const GameObject* b) const {
    if (a == b) return false;
    // Each object's chain from its root down, then the first place they part.
    constexpr size_t kDeep = 256;
    const Transform* ca[kDeep];
    const Transform* cb[kDeep];
    size_t na = 0, nb = 0;
    for (const Transform* t = &a->transform_; t && na < kDeep; t = t->parent()) ca[na++] = t;
    for (const Transform* t = &b->transform_; t && nb < kDeep; t = t->parent()) cb[nb++] = t;
    // A last entry that still has a parent means the chain was cut off before its root.
    if (ca[na - 1]->parent() || cb[nb - 1]->parent()) {
        // Deeper than the chains hold: walk the scene instead.
        int seen = 0;
        Visit(
            [&](GameObject* o) {
                // Whichever is met first settles it, 1 for a and 2 for b; later visits return
                // false at once.
                if (seen == 0 && (o == a || o == b)) seen = o == a ? 1 : 2;
                return seen == 0;
            },
            true);
        return seen == 1;
    }
    // Chains run from the object up, so na - 1 - i counts down from the root. For a = R/P/X and b
    // = R/Q, na is 3 and nb is 2; R matches, i stops at 1, and P is compared with Q among the
    // children of R.
    size_t i = 0;
    while (i < na && i < nb && ca[na - 1 - i] == cb[nb - 1 - i]) ++i;
    if (i == na) return true;   // a is an ancestor of b
    if (i == nb) return false;  // b is an ancestor of a
    const Transform* x = ca[na - 1 - i];
    const Transform* y = cb[nb - 1 - i];
    // With i at 0 the two have different roots, and roots_ gives the order.
    const Transform::ChildList* siblings = i > 0 ? &ca[na - i]->children() : nullptr;
    if (!siblings) {
        for (const GameObject* r : roots_) {
            if (&r->transform_ == x) return true;
            if (&r->transform_ == y) return false;
        }
        return false;
    }
    for (const Transform* t : *siblings) {
        if (t == x) return true;
        if (t == y) return false;
    }
    return false;
}

void Scene::AddRoot(GameObject* o, int index) {
    // An index outside the list, such as -1, appends.
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(o);
    else
        roots_.insert(roots_.begin() + index, o);
}

void Scene::RemoveRoot(GameObject* o) {
    std::erase(roots_, o);
}

int Scene::RootIndex(const GameObject* o) const {
    // An object that is not a root yields roots_.size().
    return static_cast<int>(std::find(roots_.begin(), roots_.end(), o) - roots_.begin());
}

void Scene::SetRootIndex(GameObject* o, int index) {
    RemoveRoot(o);
    // The index counts positions after the removal: with roots A, B, C, moving A to 2 gives B, C,
    // A. Clamping sends a negative index to the front, where AddRoot alone would append.
    AddRoot(o, std::clamp(index, 0, static_cast<int>(roots_.size())));
    StructureChanged();
}

void Scene::RegisterTemplate(std::string name, Factory factory) {
    // Registering a name again replaces its factory.
    templates_.insert_or_assign(std::move(name), std::move(factory));
}

bool Scene::HasTemplate(std::string_view name) const {
    return templates_.contains(name);
}

GameObject* Scene::Build(std::string_view name, const std::function<void(GameObject*)>& place) {
    auto it = templates_.find(name);
    if (it == templates_.end()) throw ContentError(fmt::format("no template '{}'", name));
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = it->second(*this);
        if (!root) throw ContentError(fmt::format("template '{}' built nothing", name));
        // Placed while the build is still open, so the creation hooks already see the final parent
        // and pose.
        place(root);
    } catch (...) {
        // The depth must be brought back on failure too, or no later build would ever reach zero
        // and activate its objects.
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

GameObject* Scene::Instantiate(std::string_view name) {
    return Build(name, [](GameObject*) {});
}

GameObject* Scene::Instantiate(std::string_view name, const Vec3& position, const Quat& rotation) {
    return Build(name, [&](GameObject* root) {
        root->transform().SetParent(nullptr);
        root->transform().SetPositionAndRotation(position, rotation);
    });
}

GameObject* Scene::Instantiate(std::string_view name, GameObject* parent, bool keepWorldPose) {
    return Build(name, [&](GameObject* root) {
        root->transform().SetParent(parent ? &parent->transform() : nullptr, keepWorldPose);
    });
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    Visit(
        [&](GameObject* o) {
            // Returning false only skips a subtree and cannot end the visit, so after a match the
            // remaining calls fall through here.
            if (found) return false;
            if (o->name == name) found = o;
            return !found;
        },
        false);
    return found;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    GameObject* found = nullptr;
    Visit(
        [&](GameObject* o) {
            if (found) return false;
            if (o->name == name) found = o;
            return !found;
        },
        true);
    return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    Visit(
        [&](GameObject* o) {
            if (found) return false;
            // A match already queued for destruction is passed over, but its children are still
            // searched.
            if (o->tag == tag && !o->destroyQueued_) found = o;
            return !found;
        },
        false);
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    FindAllWithTag(tag, out);
    return out;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    Visit(
        [&](GameObject* o) {
            if (o->tag == tag && !o->destroyQueued_) out.push_back(o);
            // Goes on below a match, so tagged objects nested in one another are all collected.
            return true;
        },
        false);
}

}  // namespace rr
