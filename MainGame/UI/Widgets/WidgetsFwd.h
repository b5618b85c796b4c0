#pragma once

// For headers that only keep handles to widgets.
namespace sumlace {

class BtnBase;
class BtnBehaviour;
class BtnCommon;
class CircularProgressCommon;
class ImgCommon;
class SlideCommon;
class SwitchBase;
class TextBase;
class TextCommon;

}  // namespace sumlace
