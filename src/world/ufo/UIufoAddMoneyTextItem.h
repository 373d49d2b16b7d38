#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class BigInteger;
struct DataNode;

/// A pooled "+amount" that rises, fades, and goes back to its pool.
class UIufoAddMoneyTextItem : public Component {
public:
    /// `position` is anchored. A pool other than "LineMoneyItem" counts as "moneyShowItem".
    void Init(const DataNode& node, const BigInteger& amount, Vec2 position, std::string_view poolName);
};
