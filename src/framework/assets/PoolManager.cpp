/*
 * Lends out copies of prefabs from one queue per type id. A pool is created first and may be
 * filled ahead; DequeueInProducts then takes from the front of its queue, or makes a copy when
 * none is idle, and EnQueueProductToPool parks a returned copy and puts it at the back. The pool
 * doesn't track copies that are out, so their users must bring them back.
 */
#include "framework/assets/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"

REGISTER_COMPONENT(PoolManager);

namespace {

void Park(Node& copy, Vec2 position) {
    copy.SetScale(1);
    copy.SetLocalPosition(position);
}

}  // namespace

void PoolManager::CreateNewTypePool(std::string_view typeID, Prefab prefab, int PreLoadNum, Vec2 resetPosition,
                                    const Ref<Node>& PoolTr) {
    if (CheckIsContainKey(typeID)) {
        Log::Error("----------------- 类型池中存在 相同的keyname {} -------------------", typeID);
        return;
    }
    // The pool has to be in the table before the preload, which finds it by its id.
    _mDipachDir.emplace(typeID, Pool{.prefab = std::move(prefab), ._vecPos = resetPosition});
    PerLoadInCreate(typeID, PreLoadNum, PoolTr);
}

void PoolManager::PerLoadInCreate(std::string_view type, int PreLoadNum, const Ref<Node>& PoolTr) {
    Pool* pool = FindPool(type);
    // An unknown type makes the loop end before its first turn.
    for (int i = 0; pool && i < PreLoadNum; ++i) {
        pool->_tempOverallEntitys.push_back(InstanceDataNodeInType(*pool, PoolTr));
    }
}

void PoolManager::DestoryProductPoolObj(std::string_view typeStr) {
    const Pool* pool = FindPool(typeStr);
    if (!pool) return;
    // Only idle copies are destroyed. One that is out lives on, and if it is returned while no
    // pool has this id, it is left as it is.
    for (const DataNode& idle : pool->_tempOverallEntitys) {
        if (idle) idle._objTran->Destroy();
    }
    _mDipachDir.erase(std::string(typeStr));
}

DataNode PoolManager::DequeueInProducts(std::string_view type) {
    Pool* pool = FindPool(type);
    if (!pool) return {};
    std::deque<DataNode>& idle = pool->_tempOverallEntitys;
    // Drops empty entries first, such as those that a failed preload leaves, so that the front one
    // is usable.
    std::erase_if(idle, [](const DataNode& node) { return !node; });
    if (idle.empty()) return InstanceDataNodeInType(*pool, {});
    DataNode oldest = std::move(idle.front());
    idle.pop_front();
    return oldest;
}

void PoolManager::EnQueueProductToPool(std::string_view type, const DataNode& node) {
    Pool* pool = FindPool(type);
    if (!pool || !node) return;
    // A copy that was made under another parent moves under the manager on its first return.
    if (node._objTran->Parent() != GetNode()) node._objTran->SetParent(GetNode());
    Park(*node._objTran, pool->_vecPos);
    // Queued twice, it would be handed to two users at once.
    std::deque<DataNode>& idle = pool->_tempOverallEntitys;
    if (std::find(idle.begin(), idle.end(), node) == idle.end()) idle.push_back(node);
}

PoolManager::Pool* PoolManager::FindPool(std::string_view type) {
    const auto found = _mDipachDir.find(type);
    return found == _mDipachDir.end() ? nullptr : &found->second;
}

DataNode PoolManager::InstanceDataNodeInType(const Pool& pool, const Ref<Node>& PoolTr) const {
    // Copies made on demand come without a PoolTr and so start under the manager.
    const Ref<Node> parent = PoolTr ? PoolTr : GetNode();
    const Ref<Node> copy = pool.prefab.Instantiate(parent);
    if (!copy) return {};
    Park(*copy, pool._vecPos);
    return {copy, parent};
}
