#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/shooting/ObjectPoolItem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rr {

class GameObject;

// Ready-made, inactive copies of the objects fired often (the guns'
// projectiles), so that a shot makes no new scene object. A copy is free
// while it is inactive in the hierarchy; handing it back is deactivating it.
class ObjectPooler : public Component {
  public:
    // The live pool: the last one created.
    static inline ObjectPooler* SharedInstance = nullptr;

    std::vector<ObjectPoolItem> itemsToPool;

    ~ObjectPooler() override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The first free copy tagged `tag`, still inactive: the caller activates
    // it, which takes it. When every copy is busy, an expandable entry of that
    // tag makes one more; otherwise nullptr.
    GameObject* GetPooledObject(std::string_view tag);

    // Every copy made, in creation order (destroyed copies read as empty).
    const std::vector<Ref<GameObject>>& pooledObjects() const { return pooledObjects_; }
    // Copies still in the scene, busy or free.
    size_t CountWithTag(std::string_view tag) const;

  private:
    GameObject* MakeCopy(size_t item);

    std::vector<Ref<GameObject>> pooledObjects_;
    // The tag of each entry's copies, learnt when the scene starts; empty
    // for an entry whose template could not be built.
    std::vector<std::string> itemTags_;
};

}  // namespace rr
