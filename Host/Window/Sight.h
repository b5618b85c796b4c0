#pragma once

#include <memory>

struct SDL_Window;

namespace host {

/// Whether the desktop shows a window at all, where its window manager hides it without SDL's knowing: a tiling one
/// keeps the window mapped on another workspace but unmaps what holds it, and a shaded window keeps its map state.
/// Each look asks the X server, so it is for a few times a second at most. Away from X the window counts as seen.
class Sight {
public:
    /// The window must outlive this.
    explicit Sight(SDL_Window* window);
    Sight(const Sight&) = delete;
    Sight& operator=(const Sight&) = delete;
    ~Sight();

    /// True while X can't show the window or its window manager says that it is shaded or hidden. Being covered by
    /// another window doesn't count: the player may still see part of it, or look at it any moment.
    bool IsOutOfSight() const;

private:
    struct X;
    std::unique_ptr<X> _x;
};

}  // namespace host
