/*
 * Simulates particles on the CPU and draws each one as a tinted shape. Update first moves the
 * living particles, then emits those due in the slice of time that has just passed, from timed
 * bursts and from a steady rate. _time is the place within the current round and is negative
 * during the delay. Emit draws a particle's random values once, at birth; Draw derives size, alpha
 * and rotation from its age. Stop leaves living particles to finish, while disabling removes them
 * as well.
 */
#include "Host/Effects/ParticleSystem.h"

#include "Host/Base/Strings.h"
#include "Host/Graphics/Painter.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Random.h"
#include "Host/Runtime/Time.h"
#include "Host/Template/Templates.h"

namespace host {
namespace {

constexpr size_t MaxParticles = 1000;

float Within(Vec2 range) {
    return Lerp(range.x, range.y, Random::Range(0.0f, 1.0f));
}

size_t AnyIndex(size_t count) {
    return static_cast<size_t>(Random::Range(0, static_cast<int>(count)));
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

// Reads the curve at a progress from 0 to 1. With {1, 1, 1, 0} and 0.9, place is 2.7, so the
// result lies 0.7 of the way from the third value to the fourth: 0.3. The curve must not be empty,
// which Load ensures.
float Sample(const std::vector<float>& curve, float progress) {
    const float place = progress * static_cast<float>(curve.size() - 1);
    const size_t before = std::min(static_cast<size_t>(place), curve.size() - 1);
    return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

/// A list with commas; `parse` gives something false for a bad entry.
template <class Parse>
auto ReadList(Attributes& attributes, std::string_view name, const Parse& parse) {
    std::vector<decltype(parse(""))> values;
    const std::optional<std::string> text = attributes.Get<std::string>(name);
    if (!text) return values;
    for (const std::string_view entry : SplitViews(*text, ",")) {
        values.push_back(parse(Trim(entry)));
        if (!values.back()) attributes.FailValue(name);
    }
    return values;
}

std::vector<Color> ReadColors(Attributes& attributes) {
    std::vector<Color> colors;
    for (const std::optional<Color>& color : ReadList(attributes, "colors", Color::Parse)) colors.push_back(*color);
    return colors;
}

}  // namespace

HOST_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() {
    SetRaycastTarget(false);
}

void ParticleSystem::Play() {
    _emitting = true;
    // EmitBetween emits nothing before 0, so a negative start is the delay. Particles from an
    // earlier run stay in the air.
    _time = -_delay;
    _owed = 0;
    Frame::Request();
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
    Frame::Invalidate();
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    Frame::Invalidate();
    const float seconds = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so a new particle is first drawn at its place of birth with
    // age 0.
    Move(seconds);
    if (!_emitting) return;

    EmitBetween(_time, _time + seconds);
    _time += seconds;
    // Landing exactly on the duration doesn't end the round yet: a burst at that very time falls
    // outside the half-open slice and needs one more Update.
    if (_time <= _duration) return;
    _emitting = _loop;
    // The rest of the frame belongs to the next round: with a duration of 1, a time of 1.05
    // becomes 0.05, and the slice from 0 to 0.05 is emitted at once. The duration must be above 0
    // for this.
    _time = std::fmod(_time, _duration);
    if (_loop) EmitBetween(0, _time);
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2{0, _gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitBetween(float from, float to) {
    for (const Burst& burst : _bursts) {
        if (burst.time < from || burst.time >= to) continue;
        for (int i = 0; i < burst.count; ++i) Emit(burst.position, burst.colors.empty() ? _colors : burst.colors);
    }
    // Counts only the part of the slice between 0 and the duration, and carries fractions over: a
    // rate of 30 at 60 frames a second adds 0.5 per frame, so every second frame emits one
    // particle.
    _owed += _rate * std::max(std::min(to, _duration) - std::max(from, 0.0f), 0.0f);
    for (; _owed >= 1; --_owed) Emit({}, _colors);
}

void ParticleSystem::Emit(Vec2 offset, const std::vector<Color>& colors) {
    // Particles beyond the limit are dropped, not postponed, because the caller has already
    // counted them.
    if (_particles.size() >= MaxParticles) return;
    // The spread is centred on the direction: 90 with a spread of 60 gives angles from 60 to 120.
    const Vec2 heading = Heading(_direction + Within({-_spread / 2, _spread / 2}));
    // The minimum lifetime keeps the division by it in Draw valid. Without sprites the sprite
    // index is meaningless, and Draw doesn't read it.
    _particles.push_back({.position = BirthPlace() + offset,
                          .velocity = heading * Within(_speed),
                          .age = 0,
                          .lifetime = std::max(Within(_lifetime), 0.01f),
                          .size = Within(_size),
                          .rotation = Within(_angle),
                          .spin = Within(_spin),
                          .flutter = Within(_flutter),
                          .color = colors.empty() ? Color{} : colors[AnyIndex(colors.size())],
                          .sprite = AnyIndex(_sprites.size())});
}

Vec2 ParticleSystem::BirthPlace() const {
    const Rect rect = Object().LocalRect();
    if (_shape == EmitterShape::Point) return {};
    if (_shape == EmitterShape::Rect) return {Within({rect.min.x, rect.max.x}), Within({rect.min.y, rect.max.y})};
    // The root spreads the points evenly over the area.
    const float reach = _shape == EmitterShape::Ring ? 1 : std::sqrt(Within({0, 1}));
    // Scaling a unit vector by half the size gives an ellipse: in a 200 by 100 rectangle, 90
    // degrees at full reach lies 50 above the centre.
    return rect.Center() + Heading(Within({0, 360})) * rect.Size() * (reach / 2);
}

void ParticleSystem::Draw(Painter& painter) {
    Shape shape{.sliced = false, .radius = _sprites.empty() ? 1e4f : 0};
    for (const Particle& particle : _particles) {
        if (!_sprites.empty()) shape.sprite = _sprites[particle.sprite];
        const float progress = particle.age / particle.lifetime;
        const float width = particle.size * Sample(_sizeOverLife, progress);
        const float height = shape.sprite ? width * shape.sprite.Size().y / shape.sprite.Size().x : width;
        // The cosine squeezes and mirrors the height like a tumbling piece of paper. A flutter of
        // 1 is half a turn per second: edge-on after 0.5 seconds, upside down after 1.
        const float flip = Heading(particle.flutter * particle.age * 180).x;
        // Turns the sprite's top towards its motion: flying up gives 0, flying right gives -90.
        const float course = std::atan2(-particle.velocity.x, particle.velocity.y) / RadiansPerDegree;
        const float rotation = particle.rotation + (_alignToMotion ? course : 0);
        Color color = particle.color * GetColor();
        color.a *= Sample(_alphaOverLife, progress);
        painter.DrawParticle(shape, Affine::From(particle.position, rotation, {width, height * flip}), color);
    }
}

void ParticleSystem::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    _sprites = ReadList(attributes, "sprites", Sprite::TryLoad);
    _colors = ReadColors(attributes);
    attributes.Read("rate", _rate);
    attributes.Read("delay", _delay);
    if (attributes.Read("duration", _duration) && _duration <= 0) attributes.FailValue("duration");
    attributes.Read("loop", _loop);
    attributes.Read("playOnEnable", _playOnEnable);
    attributes.Read("unscaledTime", _unscaledTime);
    attributes.Read("shape", _shape);
    attributes.Read("direction", _direction);
    attributes.Read("spread", _spread);
    attributes.Read("gravity", _gravity);
    attributes.Read("drag", _drag);
    attributes.Read("alignToMotion", _alignToMotion);
    attributes.Read("lifetime", _lifetime);
    attributes.Read("speed", _speed);
    attributes.Read("particleSize", _size);
    attributes.Read("angle", _angle);
    attributes.Read("spin", _spin);
    attributes.Read("flutter", _flutter);
    for (auto [name, curve] : {std::pair{"sizeOverLife", &_sizeOverLife}, {"alphaOverLife", &_alphaOverLife}}) {
        if (attributes.Read(name, *curve) && curve->empty()) attributes.FailValue(name);
    }

    for (const TemplateNode& node : attributes.Node().data) {
        if (node.type != "burst") node.Fail("a particle system knows no <" + node.type + ">");
        Attributes settings(node);
        Burst& burst = _bursts.emplace_back(Burst{.colors = ReadColors(settings)});
        settings.Read("time", burst.time);
        settings.Read("count", burst.count);
        settings.Read("pos", burst.position);
        settings.CheckAllRead();
        // A late burst extends the round, since emission would otherwise end before it: a duration
        // of 1 with a burst at 2.5 becomes 2.5.
        _duration = std::max(_duration, burst.time);
    }
}

}  // namespace host
