#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace rr {

class ContentError;
class Engine;

// Owns every scene object and runs the lifecycle of their components.
//
// A new scene is "building": content creates objects and components without
// any hook running. Load() ends that build: creation hooks of all active
// objects in hierarchy order, then their enable hooks; starts follow in the
// next start phase. Template copies are built the same way inside
// Instantiate, so a copy's hooks see the whole copy.
class Scene {
  public:
    using Factory = std::function<GameObject*(Scene&)>;

    explicit Scene(Engine* engine = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine* engine() const { return engine_; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    void Load();
    bool loaded() const { return loaded_; }
    // Nested builds: hooks of objects made inside run when the outermost ends.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Deferred to the end of the frame; the object and its descendants go.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Templates: factories registered by the content.
    void RegisterTemplate(std::string name, Factory factory);
    bool HasTemplate(std::string_view name) const;
    GameObject* Instantiate(std::string_view name);
    GameObject* Instantiate(std::string_view name, const Vec3& position, const Quat& rotation);
    GameObject* Instantiate(std::string_view name, GameObject* parent, bool keepWorldPose = false);

    // Find: objects active in the hierarchy, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Into a list the caller keeps (cleared first): a per-frame search that
    // takes nothing from the heap once the list has grown.
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    // Every live component that is a T (enabled or not, shown or not), in
    // creation order, kept up to date as components come and go: systems
    // read their own kind from here instead of searching the scene.
    template <class T>
    const std::vector<Component*>& ComponentsOfType();
    // Moves on whenever objects are shown, hidden, parented, reordered,
    // destroyed, or components come, go, or are enabled or disabled.
    uint64_t structureVersion() const { return structureVersion_; }
    // Whether `a` comes before `b` in hierarchy order (the order Visit walks).
    bool HierarchyBefore(const GameObject* a, const GameObject* b) const;

    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }
    // Visits objects in hierarchy order; return false from f to skip the subtree.
    // A template, so a search costs no heap however much its callable holds.
    template <class F>
    void Visit(F&& f, bool includeInactive) const {
        for (GameObject* r : roots_) VisitFrom(r, f, includeInactive);
    }

    // Frame phases, called by the engine.
    void RunStarts();
    void RunFrameHooks();
    // Logs a content error raised by a component's hook and switches it off.
    void SwitchOff(Component& c, const ContentError& e);
    void RunDestroys();

  private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct TypeIndex {
        TypeId query;
        type_id_detail::Probe probe;
        std::vector<Component*> items;
    };
    const std::vector<Component*>& Indexed(TypeId query, type_id_detail::Probe probe);
    void StructureChanged() { ++structureVersion_; }
    void AddRoot(GameObject* o, int index);
    void RemoveRoot(GameObject* o);
    int RootIndex(const GameObject* o) const;
    void SetRootIndex(GameObject* o, int index);
    void HierarchyActivityChanged(GameObject* o, bool wasActive);
    void ComponentAttached(Component* c);
    void ComponentEnabledChanged(Component* c);
    void Activate(const std::vector<GameObject*>& objects);
    void Deactivate(GameObject* o);
    void QueueStart(Component* c);
    void DestroyNow(GameObject* o);
    void RetireComponent(Component* c);
    void CollectActive(GameObject* o, std::vector<GameObject*>& out, bool buildingOnly);
    GameObject* Build(std::string_view name, const std::function<void(GameObject*)>& place);

    // Lists lent to activation passes, which nest when a hook shows another
    // object; returned lists keep their capacity, so a pooled object shown
    // again touches no heap.
    template <class F>
    static void VisitFrom(GameObject* o, F& f, bool includeInactive);
    template <class T>
    class Lent;
    std::vector<std::vector<GameObject*>> spareObjectLists_;
    std::vector<std::vector<Ref<Component>>> spareComponentLists_;

    Engine* engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> built_;  // made during the current build
    std::vector<Component*> frameList_;
    bool frameListDirty_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startWork_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // Looked up by a view of the name: a copy made in play copies no name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> templates_;
    std::vector<std::unique_ptr<TypeIndex>> indices_;
    uint64_t structureVersion_ = 0;
    int buildDepth_ = 1;
    bool loaded_ = false;
    bool playing_ = false;  // the first starts after loading have run
    bool tearingDown_ = false;
    uint64_t nextOrder_ = 0;
};

template <class F>
void Scene::VisitFrom(GameObject* o, F& f, bool includeInactive) {
    if (!includeInactive && !o->activeSelf()) return;
    if (!f(o)) return;
    for (Transform* c : o->transform().children()) VisitFrom(c->gameObject(), f, includeInactive);
}

template <class T>
const std::vector<Component*>& Scene::ComponentsOfType() {
    return Indexed(TypeIdOf<T>(),
                   [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    T* found = nullptr;
    Visit(
        [&](GameObject* o) {
            if (found) return false;
            found = o->GetComponent<T>();
            return true;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    Visit(
        [&](GameObject* o) {
            o->AppendComponents(out);
            return true;
        },
        includeInactive);
    return out;
}

}  // namespace rr
