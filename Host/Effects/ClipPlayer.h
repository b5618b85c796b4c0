#pragma once

#include "Host/Base/Signal.h"
#include "Host/Effects/Track.h"
#include "Host/Tween/Tween.h"

namespace host {

/// Plays the keyframe clips of its template element on the objects below it, one clip at a time. A clip stands still
/// while the player is hidden.
class ClipPlayer : public Component {
public:
    /// Starts from the pose of the template, whatever the last clip left behind. An unknown name is a TemplateError.
    void Play(std::string_view name, bool loop = false);
    /// Keeps the current pose.
    void Stop() { _playback.Kill(); }
    bool IsPlaying() const { return _playback.IsActive(); }
    /// The clip that was started last; empty before the first.
    std::string CurrentClip() const;
    float Duration(std::string_view name) const { return Find(name).length; }

    /// With the name of an <event> that playback passes.
    Signal<const std::string&> OnEvent;
    /// With the clip's name, at its end and at the end of each loop.
    Signal<const std::string&> OnComplete;

    void Load(Attributes& attributes) override;
    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _playback.Pause(); }

private:
    struct Event {
        float time;
        std::string name;
    };
    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
        std::vector<Event> events;

        void Apply(float time) const;
        float NextChange(float time) const;
    };

    Clip ReadClip(const TemplateNode& element) const;
    const Clip& Find(std::string_view name) const;

    const TemplateNode* _element = nullptr;
    std::vector<Clip> _clips;
    const Clip* _current = nullptr;
    std::string _autoPlay;
    bool _autoLoop = false;
    Tween _playback;
};

}  // namespace host
