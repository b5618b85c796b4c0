#pragma once

#include <stdexcept>

#include "Host/Base/Lifetime.h"

namespace host {

/// A pointer that reads as null once its target is gone. Using an empty one throws; it never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _token(target ? target->LifeToken() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _target && *_token != Trackable::Stage::Gone ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) throw std::logic_error("an empty handle was used");
        return *target;
    }

private:
    T* _target = nullptr;
    Trackable::Token _token;
};

}  // namespace host
