#pragma once

namespace host {

class Attributes;
class SceneObject;

/// Places an object by the attributes that every template element may have: anchor, pos, size and the like.
void ReadPlacement(Attributes& attributes, SceneObject& object);

}  // namespace host
