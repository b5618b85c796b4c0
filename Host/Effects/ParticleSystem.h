#pragma once

#include <vector>

#include "Host/Base/Enum.h"
#include "Host/Graphics/Graphic.h"
#include "Host/Graphics/Sprite.h"

namespace host {

/// Where particles are born: at the pivot, or anywhere in the object's rectangle, in its ellipse or on that ellipse.
HOST_ENUM(EmitterShape, Point, Rect, Circle, Ring);

/// Fireworks, confetti and sparkles, in the object's own space. The settings are explained in docs/templates.md.
class ParticleSystem : public Graphic {
public:
    ParticleSystem();

    /// Starts from the beginning.
    void Play();
    /// Emits no more; the particles in the air live on.
    void Stop();
    /// Removes the particles in the air.
    void Clear();
    /// Still emitting, or some particle is still in the air.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }

    float Duration() const { return _duration; }
    bool Loops() const { return _loop; }

    void Draw(Painter& painter) override;
    void Load(Attributes& attributes) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Burst {
        float time = 0;
        int count = 0;
        Vec2 position;
        std::vector<Color> colors;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float flutter;
        Color color;
        size_t sprite;
    };

    void Move(float seconds);
    void EmitBetween(float from, float to);
    void Emit(Vec2 offset, const std::vector<Color>& colors);
    Vec2 BirthPlace() const;

    std::vector<Sprite> _sprites;
    std::vector<Color> _colors;
    std::vector<Burst> _bursts;
    float _rate = 0;
    float _delay = 0;
    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _unscaledTime = false;
    EmitterShape _shape = EmitterShape::Point;
    float _direction = 90;
    float _spread = 360;
    float _gravity = 0;
    float _drag = 0;
    bool _alignToMotion = false;
    // Ranges: each particle draws a value between x and y.
    Vec2 _lifetime{1, 1};
    Vec2 _speed{300, 300};
    Vec2 _size{32, 32};
    Vec2 _angle;
    Vec2 _spin;
    Vec2 _flutter;
    // Curves: values spread evenly over a particle's life.
    std::vector<float> _sizeOverLife{1};
    std::vector<float> _alphaOverLife{1, 1, 1, 0};

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;
};

}  // namespace host
