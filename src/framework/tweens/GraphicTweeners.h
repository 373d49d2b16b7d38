#pragma once

#include "engine/ui/Graphic.h"
#include "framework/tweens/BaseTweener.h"

/// Fades the graphic on its node, be that an image or a text. Attributes: StartAlpha, EndAlpha, durtion.
class QVTweenAlpha : public ValueTweener<float> {
public:
    QVTweenAlpha() : ValueTweener({"StartAlpha", "EndAlpha", "durtion"}) {}

    /// Takes the alpha as it is now for both ends.
    void StartValue() override;
    float Value() const override { return Get<Graphic>()->GetColor().a; }

private:
    bool HasTarget() const override { return static_cast<bool>(Get<Graphic>()); }
    void SetValue(float alpha) override;
};

/// The name that scenery uses; in the world a sprite is an image too.
class QVTweenSpriteAlpha : public QVTweenAlpha {};

/// The same for a node that must have a text.
class QVTweenTextAlpha : public QVTweenAlpha {
public:
    void StartValue() override;

private:
    bool HasTarget() const override;
};

/// Blends the whole colour. Attributes: StartColor, EndColor, durtion.
class QVTweenSpriteColor : public ValueTweener<Color> {
public:
    QVTweenSpriteColor() : ValueTweener({"StartColor", "EndColor", "durtion"}) {}

    Color Value() const override { return Get<Graphic>()->GetColor(); }

private:
    bool HasTarget() const override { return static_cast<bool>(Get<Graphic>()); }
    void SetValue(Color color) override { Get<Graphic>()->SetColor(color); }
};
