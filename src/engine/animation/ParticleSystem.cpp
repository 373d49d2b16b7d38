/*
 * Emits, moves and draws sprites that are simulated in the node's own space or in that of another
 * node. Update moves the live particles before it emits, so that new ones do not age in the frame
 * of their birth. Emit turns elapsed time into counts for Spawn, which draws a particle's random
 * values once and converts its position and velocity into the simulation space; Draw and Bounds
 * convert positions back.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Scatter.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

float Within(Vec2 range) { return Scatter(range.x, range.y); }

// `count` must be at least 1. The cap catches a draw that lands on `count` itself.
size_t AnyIndex(size_t count) { return std::min(Truncate<size_t>(Scatter(0, static_cast<float>(count))), count - 1); }

}  // namespace

void ParticleSystem::Load(Properties& properties) {
    Graphic::Load(properties);
    LoadEmission(properties);
    LoadLook(properties);
}

void ParticleSystem::LoadEmission(Properties& properties) {
    if (properties.Read("duration", m_Duration) && m_Duration <= 0) properties.Reject("duration", "above 0");
    properties.Read("loop", m_Loop);
    properties.Read("play", m_PlayOnEnable);
    properties.Read("rate", m_Rate);
    properties.Read("max", m_MaxParticles);
    properties.Read("area", m_Area);
    properties.Read("direction", m_Direction);
    properties.Read("spread", m_Spread);
    properties.Read("life", m_Life);
    properties.Read("speed", m_Speed);
    properties.Read("gravity", m_Gravity);
    properties.Read("drag", m_Drag);
    std::vector<float> numbers;
    if (properties.Read("bursts", numbers) && numbers.size() % 2 != 0) properties.Reject("bursts", "time count pairs");
    // "0 10 0.5 20" gives 10 particles at 0 and 20 at 0.5 seconds; a number without a partner is
    // left out.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) m_Bursts.push_back({numbers[i], Truncate(numbers[i + 1])});
}

void ParticleSystem::LoadLook(Properties& properties) {
    properties.Read("startSize", m_Size);
    properties.Read("grow", m_Grow);
    properties.Read("startRotation", m_Rotation);
    properties.Read("spin", m_Spin);
    properties.Read("tumble", m_Tumble);
    properties.Read("fade", m_Fade);
    std::vector<std::string> paths;
    properties.Read("sprites", paths);
    for (const std::string& path : paths) {
        if (const Sprite sprite = Sprite::Load(path)) m_Sprites.push_back(sprite);
    }
    std::vector<std::string> colors;
    properties.Read("colors", colors);
    for (const std::string& text : colors) {
        if (!ParseColor(text, m_Colors.emplace_back())) properties.Reject("colors", "a list of colours");
    }
}

void ParticleSystem::Play() {
    for (const auto& system : m_Node->GetAllInChildren<ParticleSystem>(true)) system->BeginEmission();
}

void ParticleSystem::Stop() {
    for (const auto& system : m_Node->GetAllInChildren<ParticleSystem>(true)) system->m_Emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : m_Node->GetAllInChildren<ParticleSystem>(true)) system->m_Particles.clear();
}

void ParticleSystem::BeginEmission() {
    if (m_Loop && m_Emitting) return;
    m_Emitting = true;
    m_Time = 0;
    m_Owed = 0;
}

void ParticleSystem::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    m_Particles.clear();
    // A looping system resumes its emission when it is enabled again, while a single round is
    // given up.
    m_Emitting &= m_Loop;
}

void ParticleSystem::Update() {
    if (!m_Particles.empty()) Move(Time::DeltaTime());
    if (m_Emitting) Emit(Time::DeltaTime());
}

Affine ParticleSystem::LocalToSpace() const {
    return m_Space ? m_Space->LocalToWorld().Inverse() * m_Node->LocalToWorld() : Affine{};
}

void ParticleSystem::Move(float seconds) {
    // Gravity pulls down along the node's own axis, so it has to be turned into the simulation
    // space like a heading.
    const Vec2 fall = LocalToSpace().Direction({0, -m_Gravity * seconds});
    // Exponential, so that the loss does not depend on the frame rate: a drag of 2 keeps about
    // 0.37 of the velocity over half a second, in one step or in many.
    const float kept = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float seconds) {
    // A step is cut where a round ends: at 0.9 of a looping 1-second round, 0.3 seconds become 0.1
    // in this round and 0.2 in the next.
    while (m_Emitting && seconds > 0) {
        const bool roundEnds = m_Time + seconds >= m_Duration;
        const float end = roundEnds ? m_Duration : m_Time + seconds;
        for (const Burst& burst : m_Bursts) {
            // The window leaves out its end, where the next step begins, so that a burst does not
            // fire twice in a round. The last window takes whatever is left, including a burst at
            // the very end.
            if (burst.time >= m_Time && (burst.time < end || roundEnds)) Spawn(burst.count);
        }
        m_Owed += m_Rate * (end - m_Time);
        Spawn(Truncate(m_Owed));
        // At a rate of 10, a step of 0.25 owes 2.5: two are spawned and 0.5 carries over. Those
        // that Spawn has no room for are not made up later.
        m_Owed -= std::floor(m_Owed);
        seconds = roundEnds ? seconds - (end - m_Time) : 0;
        m_Time = roundEnds ? 0 : end;
        // A round without a duration would use up no time, and the loop would not finish.
        if (roundEnds) m_Emitting = m_Loop && m_Duration > 0;
    }
}

void ParticleSystem::Spawn(int count) {
    count = std::min(count, m_MaxParticles - static_cast<int>(m_Particles.size()));
    if (count <= 0) return;
    const Affine toSpace = LocalToSpace();
    for (int i = 0; i < count; ++i) {
        // Each takes its own share of the fan, so that a small burst is never lopsided.
        const float share = (static_cast<float>(i) + Scatter(0, 1)) / static_cast<float>(count);
        // For 4 particles with a direction of 90 and a spread of 360, the first heads somewhere
        // between -90 and 0.
        const Vec2 heading = Affine::From({}, m_Direction + m_Spread * (share - 0.5f)).xAxis;
        m_Particles.push_back({
            .position = toSpace(m_Area * Vec2{Scatter(-0.5f, 0.5f), Scatter(-0.5f, 0.5f)}),
            .velocity = toSpace.Direction(heading * Within(m_Speed)),
            .life = Within(m_Life),
            .size = Within(m_Size),
            .rotation = Within(m_Rotation),
            .spin = Within(m_Spin),
            .tumble = Within(m_Tumble),
            .sprite = m_Sprites.empty() ? 0 : AnyIndex(m_Sprites.size()),
            .color = m_Colors.empty() ? Color{} : m_Colors[AnyIndex(m_Colors.size())],
        });
    }
}

float ParticleSystem::Opacity(float fractionOfLife) const {
    // A fade of 0 means none and must not be divided by. With fades of 0.2 and 0.3, the opacity is
    // half at 0.1 and again at 0.85 of the life.
    const float fadingIn = m_Fade.x > 0 ? fractionOfLife / m_Fade.x : 1;
    const float fadingOut = m_Fade.y > 0 ? (1 - fractionOfLife) / m_Fade.y : 1;
    return Clamp01(std::min(fadingIn, fadingOut));
}

Rect ParticleSystem::Bounds(const Rect&) const {
    if (m_Particles.empty()) return {};
    Rect box{m_Particles.front().position, m_Particles.front().position};
    for (const Particle& particle : m_Particles) box = box.Including(particle.position);
    box = LocalToSpace().Inverse()(box);
    // A turned square reaches about 0.71 of its side from its centre, so a margin of the full size
    // covers it. This takes y for the upper end of the size range.
    const float reach = m_Size.y * std::max(m_Grow, 1.0f);
    return {box.min - Vec2{reach, reach}, box.max + Vec2{reach, reach}};
}

void ParticleSystem::Draw(const Painter& painter) {
    if (m_Sprites.empty()) return;
    const Affine toLocal = LocalToSpace().Inverse();
    for (const Particle& particle : m_Particles) {
        const Sprite& sprite = m_Sprites[particle.sprite];
        const float fraction = Clamp01(particle.age / particle.life);
        const float size = particle.size * Lerp(1, m_Grow, Eased(Ease::OutQuad, fraction));
        // The longer side gets the size: a sprite of 100 by 50 at size 40 is drawn 40 by 20.
        const Vec2 half = sprite.Size() * (size / 2 / std::max(sprite.Size().x, sprite.Size().y));
        // Imitates a turn about the sprite's upright axis: with a tumble of 1 the width is 0 after
        // half a second and mirrored after a whole one.
        const float width = std::cos(particle.tumble * particle.age * std::numbers::pi_v<float>);
        const Affine place =
            Affine::From(toLocal(particle.position), particle.rotation + particle.spin * particle.age, {width, 1});
        const Color color = m_Color * particle.color * Color{}.WithAlpha(Opacity(fraction));
        painter.Transformed(place).DrawSprite(sprite, {-half, half}, color);
    }
}
