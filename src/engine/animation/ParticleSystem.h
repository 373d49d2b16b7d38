#pragma once

#include <span>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

/// Throws out sprites from its node's pivot. docs/animation.md lists the attributes, whose distances are in the node's
/// own units. Play, Stop and Clear also reach the systems under the node, so that an effect can have several layers.
class ParticleSystem : public Graphic {
public:
    struct Particle {
        /// These two are in the simulation space.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float tumble = 0;
        size_t sprite = 0;
        Color color;
    };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Emits from the beginning; the particles in flight stay. A looping system that is emitting just goes on.
    void Play();
    /// Ends the emission, and lets the particles in flight live out their time.
    void Stop();
    /// Removes the particles in flight.
    void Clear();
    /// True while it emits or has particles.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    /// Seconds of one round of emission.
    float Duration() const { return m_Duration; }
    int MaxParticles() const { return m_MaxParticles; }
    const std::vector<Burst>& Bursts() const { return m_Bursts; }
    void SetBursts(std::vector<Burst> bursts) { m_Bursts = std::move(bursts); }

    /// The live particles, oldest first, to read or to change. Do not keep the span.
    std::span<Particle> Particles() { return m_Particles; }
    /// Keeps the particles in the local space of `space`, so that they stay behind when this node moves. By default,
    /// and with an empty Ref, that is the system's own node.
    void SetSimulationSpace(Ref<Node> space) { m_Space = std::move(space); }

    void Load(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const Painter& painter) override;
    Rect Bounds(const Rect& nodeRect) const override;

private:
    void Update() override;
    void LoadEmission(Properties& properties);
    void LoadLook(Properties& properties);
    void BeginEmission();
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    Affine LocalToSpace() const;
    float Opacity(float fractionOfLife) const;

    float m_Duration = 1;
    bool m_Loop = false;
    bool m_PlayOnEnable = false;
    float m_Rate = 0;
    std::vector<Burst> m_Bursts;
    int m_MaxParticles = 100;

    Vec2 m_Area;
    float m_Direction = 90;
    float m_Spread = 360;
    float m_Gravity = 0;
    float m_Drag = 0;
    float m_Grow = 1;
    /// The fractions of a life spent fading in and out.
    Vec2 m_Fade{0, 0.3f};
    std::vector<Sprite> m_Sprites;
    std::vector<Color> m_Colors;
    // Each particle draws its own value from x to y.
    Vec2 m_Life{1, 1};
    Vec2 m_Speed;
    Vec2 m_Size{40, 40};
    Vec2 m_Rotation;
    Vec2 m_Spin;
    Vec2 m_Tumble;

    Ref<Node> m_Space;
    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    float m_Time = 0;
    /// The fraction of a particle that the rate has yet to emit.
    float m_Owed = 0;
};
