/*
 * Opens and closes panels in stacks and hands the focus from one panel to the next. A controller
 * is a shared reference to a stack; the list of live stacks holds another, and each stacked panel
 * carries a controller back to its stack. A push finds or builds the panel through UIManager, puts
 * it on the stack, then opens, shows and focuses it. A pop closes the top with its hooks and
 * focuses the panel that it uncovers. Emptied stacks leave the live list when a panel is taken out
 * or when the top controller is asked for.
 */
#include "MainGame/UI/Panel/UIController.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Panel/UIManager.h"
#include "MainGame/UI/Panel/UIPanel.h"

namespace sumlace {

// Shared, because the live list may let go of a stack while controllers still refer to it. A panel
// that is pushed again while it is open stands in the list twice.
struct PanelStack {
    std::vector<host::Handle<UIPanel>> panelList;

    bool IsEmpty() const {
        return std::ranges::none_of(panelList, [](const auto& panel) { return panel.Get() != nullptr; });
    }
};

namespace {

// In order of creation, newest last; TopController takes the back.
struct LiveStacks {
    std::vector<std::shared_ptr<PanelStack>> stacks;
};

std::vector<std::shared_ptr<PanelStack>>& Live() {
    return host::AppStatic<LiveStacks>().stacks;
}

void DropEmptyStacks() {
    std::erase_if(Live(), [](const auto& stack) { return stack->IsEmpty(); });
}

// The lookup goes by name and ignores the level, so a panel that is already open is reused on the
// layer it has, even when another level is asked for.
UIPanel& FindOrCreatePanel(const std::string& name, UILevel level, const UIData& data) {
    const PanelSearchKeys keys{.GameObjName = name, .Level = level, .Data = data};
    UIPanel* open = UIManager::Instance().GetUI(keys);
    return open ? *open : UIManager::Instance().CreateUI(keys);
}

}  // namespace

UIController UIController::TopController() {
    DropEmptyStacks();
    return Live().empty() ? UIController() : UIController(Live().back());
}

host::Handle<UIPanel> UIController::CreateControllerAndShowPanel(const std::string& panelName, UILevel level,
                                                                 bool animation, const UIData& data, Action onClosed,
                                                                 Action onShowed) {
    host::Log::Info("Create Controller And Show Panel :" + panelName);
    return UIController().PushPanel(panelName, level, animation, data, std::move(onClosed), std::move(onShowed));
}

host::Handle<UIPanel> UIController::PushPanel(const std::string& panelName, UILevel level, bool animation,
                                              const UIData& data, Action onClosed, Action onShowed) const {
    // Making the panel is the step that can fail, so it comes before any change to a stack.
    UIPanel& panel = FindOrCreatePanel(panelName, level, data);
    const UIController stack(_stack ? _stack : Live().emplace_back(std::make_shared<PanelStack>()));
    return stack.Push(panel, animation, data, std::move(onClosed), std::move(onShowed));
}

host::Handle<UIPanel> UIController::Push(UIPanel& panel, bool animation, const UIData& data, Action onClosed,
                                         Action onShowed) const {
    // Only the top of this stack is told. A new stack has no panels yet, so a first push sends no
    // LossFocus to the panels of other stacks.
    if (const auto panels = Panels(); !panels.empty()) panels.back()->LossFocus();
    _stack->panelList.emplace_back(panel);
    // The controller and the callbacks are set before Open, because the panel may use its stack or
    // close itself in there. When an open panel is pushed again, the new callbacks replace the
    // earlier ones, even if they are empty.
    panel.SetController(*this);
    panel._onClosedAction = std::move(onClosed);
    panel._onShowedAction = std::move(onShowed);
    panel._useAnimation = animation;

    panel.Open(data);
    if (panel.IsDestroyed()) return panel;  // it closed itself while opening
    panel.Show();
    panel.GetFocus();
    return panel;
}

UIController UIController::PopPanel(bool animation) const {
    // A panel that was pushed twice is not its own target, or it could never be closed.
    const auto panels = Panels();
    // For A, B, B (bottom first) both entries of B are skipped and the pop goes to A. For B, B
    // there is no target, so the whole stack is emptied.
    for (const UIPanel* panel : std::views::reverse(panels)) {
        if (panel != panels.back()) return PopTo(panel->Info().GameObjName, animation);
    }
    return PopAll(animation);
}

// For A, B, C, D (bottom first) a pop to A removes C, then B, closes D and gives A the focus. If
// the named panel is already on top, nothing happens.
UIController UIController::PopTo(const std::string& panelName, bool animation) const {
    UIController self = *this;  // `this` may be a copy held by a callback that the close releases
    const auto panels = Panels();
    if (panels.empty() || panels.back()->Info().GameObjName == panelName) return self;

    UIPanel& top = *panels.back();
    UIPanel* target = nullptr;
    for (UIPanel* panel : std::views::reverse(panels)) {
        if (panel->Info().GameObjName == panelName) {
            target = panel;
            break;
        }
        if (panel == &top) continue;
        self.TakeOut(*panel);
        UIManager::Instance().RemoveUI(*panel);
    }

    // Overrides the choice that was made at the push.
    top._useAnimation = animation;
    top.LossFocus();
    // The top stays in the stack while this runs, so that its close hooks and its on-closed
    // callback still find their controller; without animation they all run inside this call.
    UIManager::Instance().CloseUI(top);
    if (target) target->GetFocus();
    self.TakeOut(top);

    // Nothing is left here to take the focus, so it goes to the last shown panel of the whole
    // root, whichever stack that is in.
    if (self._stack->IsEmpty()) {
        if (UIPanel* uncovered = UIKit::GetTopPanel()) uncovered->GetFocus();
    }
    return self;
}

UIController UIController::PopToRoot(bool animation) const {
    const auto panels = Panels();
    // With fewer than two panels, the root is already on top or there is none.
    return panels.size() < 2 ? *this : PopTo(panels.front()->Info().GameObjName, animation);
}

UIController UIController::PopAll(bool animation) const {
    return PopTo("", animation);
}

// Searches from the top down and stops at the nearest match, so at most one panel goes per call.
// The top is skipped even if it has the name, and the focus does not move.
UIController UIController::DeletePanel(const std::string& panelName) const {
    UIController self = *this;
    const auto panels = Panels();
    host::Log::Info(fmt::format("delete:{}-{}", panelName, panels.size()));
    for (UIPanel* panel : std::views::reverse(panels)) {
        if (panel == panels.back() || panel->Info().GameObjName != panelName) continue;
        self.TakeOut(*panel);
        UIManager::Instance().RemoveUI(*panel);
        break;
    }
    return self;
}

std::vector<std::string> UIController::PanelNames() const {
    std::vector<std::string> names;
    for (const UIPanel* panel : Panels()) names.push_back(panel->Info().GameObjName);
    return names;
}

// Returns a snapshot, so callers can take panels out of the stack while they walk it. It also
// prunes dead handles from the shared list, which const permits because the controller only points
// to it.
std::vector<UIPanel*> UIController::Panels() const {
    if (!_stack) return {};
    std::erase_if(_stack->panelList, [](const auto& panel) { return !panel; });
    return {_stack->panelList.begin(), _stack->panelList.end()};
}

void UIController::TakeOut(UIPanel& panel) const {
    if (!_stack) return;
    // Erases all entries of the panel, so one that was pushed twice leaves in one go.
    std::erase_if(_stack->panelList, [&panel](const auto& entry) { return entry.Get() == &panel; });
    if (_stack->IsEmpty()) DropEmptyStacks();
    panel.SetController({});
}

}  // namespace sumlace
