/*
 * Fades or recolours a graphic with the legs of BaseTweener, which write through SetValue at each
 * step. HasTarget is checked before a chain of legs begins, so Value and SetValue use the graphic
 * without a check of their own.
 */
#include "framework/tweens/GraphicTweeners.h"

#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(QVTweenAlpha);
REGISTER_COMPONENT(QVTweenSpriteAlpha);
REGISTER_COMPONENT(QVTweenTextAlpha);
REGISTER_COMPONENT(QVTweenSpriteColor);

void QVTweenAlpha::StartValue() {
    if (HasTarget()) StartAlpha = EndAlpha = GetAlpha();
}

void QVTweenAlpha::Load(Properties& properties) {
    BaseTweener::Load(properties);
    properties.Read("StartAlpha", StartAlpha);
    properties.Read("EndAlpha", EndAlpha);
    properties.Read("durtion", durtion);
}

void QVTweenAlpha::SetValue(float alpha) {
    const Ref<Graphic> graphic = Get<Graphic>();
    // The colour is read afresh at each step, so a change to its red, green or blue during a fade
    // is kept.
    graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

void QVTweenTextAlpha::StartValue() {
    if (HasTarget()) return QVTweenAlpha::StartValue();
    Log::Error("如果 刚才添加不是 TextMesh Alahp 请 检查 组件的透明设置");
}

// Logs at each check, so a play without a text is reported as well; StartValue then adds its own
// message.
bool QVTweenTextAlpha::HasTarget() const {
    if (!Get<Text>()) Log::Error("当前游戏对象不存在 Text 请检查");
    return static_cast<bool>(Get<Text>());
}

void QVTweenSpriteColor::Load(Properties& properties) {
    BaseTweener::Load(properties);
    properties.Read("StartColor", StartColor);
    properties.Read("EndColor", EndColor);
    properties.Read("durtion", durtion);
}
