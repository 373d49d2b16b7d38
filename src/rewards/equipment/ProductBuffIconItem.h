#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// The small, pooled icon that a line's row carries for a timed buff, with its countdown, or for an equipped asset.
/// A row has at most one for each key.
class ProductBuffIconItem : public Component {
public:
    static constexpr char kPoolKey[] = "productionBuffIconitem";

    /// An icon from the pool, last on a line's row, in place of any that shows `key`. It is still to be set up by Init.
    static Ref<ProductBuffIconItem> AddToLine(int line, const std::string& key);
    static void RemoveFromLine(int line, const std::string& key);

    /// `key` is a buff of the line, or the id of an asset, which writes its own power.
    void Init(int line, const std::string& key, const std::string& buffPower, const Sprite& productIcon,
              const Sprite& productIconBuffIcon, bool asset);
    void DestoryProductBuffIconItem();

    void Awake() override;

private:
    void checkDrationTime();
    void SetAssetPower();

    std::string buffKey;
    int productionLineId = 0;
    bool isAssets = false;
    std::string SchedulerStr;
};
