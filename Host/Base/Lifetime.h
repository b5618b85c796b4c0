#pragma once

#include <atomic>
#include <memory>

namespace host {

/// Base of everything that handles may point to and that callbacks may be tied to.
class Trackable {
public:
    /// `Ending` is the rest of the frame in which an object's destruction was asked for: it can still be reached,
    /// but its callbacks no longer run.
    enum class Stage { Alive, Ending, Gone };
    using Token = std::shared_ptr<const std::atomic<Stage>>;

    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    ~Trackable() { SetStage(Stage::Gone); }

    Token LifeToken() const { return _stage; }

protected:
    Stage GetStage() const { return *_stage; }
    void SetStage(Stage stage) { *_stage = stage; }

private:
    std::shared_ptr<std::atomic<Stage>> _stage = std::make_shared<std::atomic<Stage>>(Stage::Alive);
};

/// The owner of a tween, delay, routine, handler or reply, which is dropped when the owner goes.
/// Callers just pass `this`. May be copied to and read on any thread.
class Lifetime {
public:
    Lifetime(const Trackable& owner) : _token(owner.LifeToken()) {}
    Lifetime(const Trackable* owner) : Lifetime(*owner) {}

    /// For callbacks that capture nothing that could go before the app does.
    static Lifetime App() { return {}; }

    bool IsAlive() const { return !_token || *_token == Trackable::Stage::Alive; }
    bool operator==(const Lifetime&) const = default;

private:
    Lifetime() = default;

    Trackable::Token _token;
};

}  // namespace host
