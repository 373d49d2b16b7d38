#pragma once

#include "engine/ui/Graphic.h"
#include "framework/tweens/BaseTweener.h"

/// Fades the graphic on its node, be that an image or a text. Attributes: the public fields.
class QVTweenAlpha : public ValueTweener<float> {
public:
    float GetAlpha() const { return Value(); }
    /// Takes the alpha as it is now for both ends.
    void StartValue() override;
    void Load(Properties& properties) override;

    float StartAlpha = 0;
    float EndAlpha = 0;
    float durtion = 1;

private:
    bool HasTarget() const override { return static_cast<bool>(Get<Graphic>()); }
    Course GetCourse() const override { return {StartAlpha, EndAlpha, durtion}; }
    float Value() const override { return Get<Graphic>()->GetColor().a; }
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

/// Blends the whole colour. Attributes: the public fields.
class QVTweenSpriteColor : public ValueTweener<Color> {
public:
    float GetAlpha() const { return Value().a; }
    void Load(Properties& properties) override;

    Color StartColor;
    Color EndColor;
    float durtion = 1;

private:
    bool HasTarget() const override { return static_cast<bool>(Get<Graphic>()); }
    Course GetCourse() const override { return {StartColor, EndColor, durtion}; }
    Color Value() const override { return Get<Graphic>()->GetColor(); }
    void SetValue(Color color) override { Get<Graphic>()->SetColor(color); }
};
