/*
 * Builds the copies when the scene starts and finds free ones by tag. Active state is the only
 * mark of a copy being taken, so no method records loans or returns. The copies and the entry tags
 * are both filled in OnStart, and a request made before that gets nullptr.
 */
#include "game/shooting/ObjectPooler.h"

#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace rr {

ObjectPooler::~ObjectPooler() {
    // A newer pool may have taken over the shared pointer, so it is cleared only while it still
    // points here.
    if (SharedInstance == this) SharedInstance = nullptr;
}

void ObjectPooler::OnCreate() {
    SharedInstance = this;
}

void ObjectPooler::OnDestroy() {
    if (SharedInstance == this) SharedInstance = nullptr;
}

GameObject* ObjectPooler::MakeCopy(size_t item) {
    GameObject* copy = scene().Instantiate(itemsToPool[item].objectToPool);
    copy->SetActive(false);
    pooledObjects_.emplace_back(copy);
    return copy;
}

void ObjectPooler::OnStart() {
    pooledObjects_.clear();
    itemTags_.assign(itemsToPool.size(), std::string());
    size_t total = 0;
    for (const ObjectPoolItem& item : itemsToPool)
        total += static_cast<size_t>(std::max(0, item.amountToPool));
    pooledObjects_.reserve(total);
    for (size_t i = 0; i < itemsToPool.size(); ++i) {
        const ObjectPoolItem& item = itemsToPool[i];
        // Each entry has its own try, so a template that cannot be built is logged and the
        // remaining entries are still filled.
        try {
            if (item.amountToPool <= 0) {
                // Nothing to copy yet, but an expanding entry must still be found by its tag.
                GameObject* probe = scene().Instantiate(item.objectToPool);
                itemTags_[i] = probe->tag;
                scene().Destroy(probe);
                continue;
            }
            for (int n = 0; n < item.amountToPool; ++n) MakeCopy(i);
            // amountToPool is above zero here, so back() is a copy this entry has just made.
            itemTags_[i] = pooledObjects_.back()->tag;
        } catch (const std::exception& e) {
            Log::Errorf("ObjectPooler '{}': pool entry {} ('{}') left empty: {}",
                        gameObject()->name, i, item.objectToPool, e.what());
        }
    }
}

GameObject* ObjectPooler::GetPooledObject(std::string_view tag) {
    for (const Ref<GameObject>& ref : pooledObjects_) {
        GameObject* o = ref.get();
        // Nothing is marked as taken here: a second request before the caller activates the copy
        // returns the same one. Copies queued for destruction are passed over because they are
        // about to vanish.
        if (o && !o->destroyQueued() && !o->activeInHierarchy() && o->tag == tag) return o;
    }
    for (size_t i = 0; i < itemsToPool.size() && i < itemTags_.size(); ++i) {
        if (!itemsToPool[i].shouldExpand || itemTags_[i].empty() || itemTags_[i] != tag) continue;
        try {
            // The added copy stays in the pool, so later requests can reuse it once it is inactive
            // again.
            return MakeCopy(i);
        } catch (const std::exception& e) {
            Log::Errorf("ObjectPooler '{}': cannot add a copy of '{}': {}", gameObject()->name,
                        itemsToPool[i].objectToPool, e.what());
            return nullptr;
        }
    }
    return nullptr;
}

size_t ObjectPooler::CountWithTag(std::string_view tag) const {
    size_t n = 0;
    for (const Ref<GameObject>& ref : pooledObjects_)
        if (GameObject* o = ref.get(); o && o->tag == tag) ++n;
    return n;
}

}  // namespace rr
