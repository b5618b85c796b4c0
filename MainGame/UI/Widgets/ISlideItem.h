#pragma once

namespace host {
class SceneObject;
}

namespace sumlace {

/// One item of a rating strip.
class ISlideItem {
public:
    virtual bool IsTrigger() const = 0;
    virtual void TriggerOn() = 0;
    virtual void TriggerOff() = 0;
    virtual void InitTrigger() = 0;
    /// The item lights up once the pointer has passed this object's pivot.
    virtual host::SceneObject& TriggerRect() const = 0;

protected:
    ~ISlideItem() = default;
};

}  // namespace sumlace
