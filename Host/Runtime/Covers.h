#pragma once

#include <vector>

#include "Host/Base/Handle.h"
#include "Host/Base/Lifetime.h"

namespace host {

class SceneObject;

/// The state behind Cover.h, for the loops that must leave the covered app alone, and the minimised one.
class Covers {
public:
    bool IsActive() const { return !_views.empty(); }
    /// Whether work with this owner waits: while a view is up, all work but what the view's objects own; while the
    /// window is minimised, all work.
    bool HoldsBack(const Lifetime& owner) const;

    void Add(SceneObject& view);
    void Remove(const SceneObject& view);
    /// Lets go of views that have been destroyed, and learns again what the others own.
    void Refresh();

private:
    void Changed();
    void LearnOwners();

    std::vector<Handle<SceneObject>> _views;
    std::vector<Lifetime> _owners;
};

/// Tells the app's hooks of a change in its focus or pause, as the window and the covers now make them, and stops
/// its time while it is covered or minimised.
void ApplyLifecycle();

}  // namespace host
