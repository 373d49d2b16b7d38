#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

/// A pooled copy, and the node that it was made under. The empty one tests false.
struct DataNode {
    Ref<Node> _objTran;
    Ref<Node> _parentRoot;

    explicit operator bool() const { return static_cast<bool>(_objTran); }
    /// A copy is the same one wherever it was made, so that it can return itself as `{GetNode()}`.
    bool operator==(const DataNode& other) const { return _objTran == other._objTran; }
};

/// One pool.
template <class T>
struct DispatchQueue {
    Prefab prefab;
    /// The idle copies.
    std::deque<T> _tempOverallEntitys;
    /// Where a new or returned copy is parked.
    Vec2 _vecPos;
};

/// Keeps short-lived items, such as flying money texts, for reuse. It never deactivates a copy: an idle one is parked
/// under the manager at its pool's reset position, and whoever takes it out places it.
class PoolManager : public Component {
public:
    using Pool = DispatchQueue<DataNode>;
    using PoolTable = std::map<std::string, Pool, std::less<>>;

    static inline Ref<PoolManager> _ins;

    /// Makes a pool with `PreLoadNum` idle copies, under `PoolTr` or else the manager.
    void CreateNewTypePool(std::string_view typeID, Prefab prefab, int PreLoadNum, Vec2 resetPosition,
                           const Ref<Node>& PoolTr = {});
    void PerLoadInCreate(std::string_view type, int PreLoadNum, const Ref<Node>& PoolTr = {});
    const PoolTable& MDipachDir() const { return _mDipachDir; }
    bool CheckIsContainKey(std::string_view key) const { return _mDipachDir.contains(key); }
    /// Destroys the idle copies and forgets those that are out.
    void DestoryProductPoolObj(std::string_view typeStr);

    /// The copy that has been idle longest, or a new one. Empty when there is no such pool.
    DataNode DequeueInProducts(std::string_view type);
    void EnQueueProductToPool(std::string_view type, const DataNode& node);

    void Awake() override { _ins = this; }

private:
    Pool* FindPool(std::string_view type);
    DataNode InstanceDataNodeInType(const Pool& pool, const Ref<Node>& PoolTr) const;

    PoolTable _mDipachDir;
};
