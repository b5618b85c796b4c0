/*
 * Reads <clip> elements into tracks and events and plays them with a tween whose value is the
 * clip's own time. Bind fills _clips; _current and the tween's callbacks then point into that
 * vector, so it must not change afterwards. Play puts the last clip's properties back before it
 * poses the new one. Hiding pauses the tween, and OnEnable either resumes it or starts the
 * automatic clip.
 */
#include "Host/Effects/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"

namespace host {

HOST_COMPONENT(ClipPlayer);

void ClipPlayer::Play(std::string_view name, bool loop) {
    const Clip& clip = Find(name);
    Stop();
    // The last clip may have moved properties that the new one has no track for, so they go back
    // first. Apply(0) then shows the new pose even if the tween is paused below.
    if (_current) {
        for (const Track& track : _current->tracks) track.Restore();
    }
    _current = &clip;
    clip.Apply(0);

    const Sequence playback(this);
    const auto pose = [&clip](float time) { clip.Apply(time); };
    // Seconds until a track next changes: at 0.5 in a still stretch whose next key is at 2, this
    // gives 1.5.
    const auto quietFor = [&clip](double time) { return clip.NextChange(static_cast<float>(time)) - time; };
    playback.Append(
        Tweens::Value(this, 0, clip.length, clip.length, pose).SetEase(Ease::Linear).SetQuietSpans(quietFor));
    for (const Event& event : clip.events) playback.InsertCallback(event.time, [this, &event] { OnEvent(event.name); });
    const auto reportEnd = [this, &clip] { OnComplete(clip.name); };
    // A clip without length is a pose: looping it would only keep frames running.
    _playback = loop && clip.length > 0 ? playback.SetLoops(Tween::Forever).OnStepComplete(reportEnd)
                                        : playback.OnComplete(reportEnd);
    if (!IsRunning()) _playback.Pause();
}

std::string ClipPlayer::CurrentClip() const {
    return _current ? _current->name : "";
}

void ClipPlayer::Load(Attributes& attributes) {
    _element = &attributes.Node();
    attributes.Read("play", _autoPlay);
    attributes.Read("loop", _autoLoop);
}

void ClipPlayer::Bind(Binder&) {
    for (const TemplateNode& element : _element->data) _clips.push_back(ReadClip(element));
    // Called for its exception: a wrong "play" name fails here instead of when the object is first
    // enabled.
    if (!_autoPlay.empty()) Find(_autoPlay);
}

void ClipPlayer::OnEnable() {
    // An unfinished clip other than the automatic one resumes where it was paused. Otherwise the
    // automatic clip starts over, even if it was interrupted halfway.
    if (_autoPlay.empty() || (_current && _current->name != _autoPlay && IsPlaying())) {
        _playback.Play();
    } else {
        Play(_autoPlay, _autoLoop);
    }
}

ClipPlayer::Clip ClipPlayer::ReadClip(const TemplateNode& element) const {
    if (element.type != "clip") element.Fail("only <clip> belongs here");
    Attributes attributes(element);
    Clip clip{attributes.Get<std::string>("name").value_or(""), attributes.Get<float>("length").value_or(0)};
    attributes.CheckAllRead();

    for (const TemplateNode& part : element.data) {
        if (part.type == "event") {
            Attributes event(part);
            clip.events.push_back({event.Get<float>("time").value_or(0), event.Get<std::string>("name").value_or("")});
            event.CheckAllRead();
            clip.length = std::max(clip.length, clip.events.back().time);
        } else {
            // A given length is a minimum: length 1 with a last key at 1.5 makes 1.5.
            clip.length = std::max(clip.length, clip.tracks.emplace_back(part, Object()).LastKeyTime());
        }
    }
    return clip;
}

const ClipPlayer::Clip& ClipPlayer::Find(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &Clip::name);
    if (clip == _clips.end()) throw TemplateError(Object().Path() + " has no clip \"" + std::string(name) + "\"");
    return *clip;
}

void ClipPlayer::Clip::Apply(float time) const {
    for (const Track& track : tracks) track.Apply(time);
}

float ClipPlayer::Clip::NextChange(float time) const {
    float next = INFINITY;
    for (const Track& track : tracks) next = std::min(next, track.NextChange(time));
    return next;
}

}  // namespace host
