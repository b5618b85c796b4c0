#pragma once

// What nearly every screen and popup needs, for its source file. Its header needs only Panel/Panel.h.
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Timers.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/UI/Frame/PanelBase.h"
#include "MainGame/UI/Frame/PanelPopBase.h"
#include "MainGame/UI/Panel/Panel.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Toast/ToastManager.h"
#include "MainGame/UI/Widgets/BtnBase.h"
#include "MainGame/UI/Widgets/BtnCommon.h"
