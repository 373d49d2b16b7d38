#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// One on/off switch of the settings.
/// Attributes: ItemTYPE; OpenSprite and Pos_L, the track and the knob's place when on; CloseSprite and Pos_R, the same
/// when off; MoveTime, the knob's speed.
class SettingItem : public Component {
public:
    /// The last two are only stored: nothing else in the game reads them.
    enum class ItemType { MUSIC, SOUND, BATTERYSAVER, NOTIFICATION };

    void UpdateItemInfo();
    /// Ignored while the knob slides.
    void SwitchOnClick();
    static bool BGMIsOpen();
    static bool SoundIsOpen();

    void Load(Properties& properties) override;
    void Awake() override;

private:
    void Update() override;
    bool IsOpen() const;
    void Store(bool open) const;
    void ShowState() const;
    Vec2 KnobTarget() const { return IsOpen() ? Pos_L : Pos_R; }

    ItemType ItemTYPE = ItemType::MUSIC;
    Sprite OpenSprite;
    Sprite CloseSprite;
    Vec2 Pos_L;
    Vec2 Pos_R;
    float MoveTime = 5;
    bool CanClick = true;
    Ref<Node> m_Knob;
};
