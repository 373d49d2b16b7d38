/*
 * Opens and closes panels around one current panel. An open puts the name of the panel it covers
 * on preStack and makes the new one curPanel; a close hides the current one, takes the top name
 * off and enters that panel again. mPanelDic turns the names back into live panels; a closed panel
 * that is not permanent leaves it, while its node waits to expire. The CloseWindowDisposeAnim pair
 * adds a guard, isOpenWithAnimOnce, which turns down further closes until the clip of
 * m_ClosingView ends.
 */
#include "framework/panels/WindowSwitch.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "framework/loop/LogicScheduler.h"
#include "framework/panels/PanelManager.h"

REGISTER_COMPONENT(WindowSwitch);

namespace {

constexpr std::string_view kBuildingPanel = "BuildFuncPanel";
constexpr size_t kShortestPanelName = 2;

}  // namespace

void WindowSwitch::AutoHierarchyNameIndexConfig(const std::vector<std::string>& names) {
    _AutoHierarchyNameID.clear();
    for (const std::string& name : names) {
        _AutoHierarchyNameID.emplace(name, static_cast<int>(_AutoHierarchyNameID.size()));
        LastOfHierarchyNameID = name;
    }
}

int WindowSwitch::GetLifeCountDownTime(const BaseView& view) {
    // Indexed by PanelLifeType, so both lists must keep the same order: TwoMinute has the value 2
    // and gives 120.
    constexpr std::array kSecondsByLifeType{0, 60, 120, 300};
    return kSecondsByLifeType.at(static_cast<size_t>(view.panelLifeType));
}

void WindowSwitch::OpenWindow(const Ref<Node>& obj, OpenPanelType openType, bool isDestory, const Ref<BaseView>& t) {
    const std::string name = obj->Name();
    if (openType != OpenPanelType::Open_NotDisable) {
        Log::Error("除了 OpenPanelType.Open_NotDisable  其他type 已弃用");
    } else if (curPanel && curPanel->name != name) {
        // With A and B stacked and C current, opening A leaves B and C stacked, so closing A leads
        // back to C.
        std::erase(preStack, name);  // or a panel brought to the top would come back after its close
        prePanel = curPanel;
        preStack.push_back(curPanel->name);
    }
    // A hidden panel that is reused may still have its expiry scheduled, which would destroy it
    // while it is open.
    CleanLifeCountDown(name);
    ShowPanel(t, true);
    curPanel = PanelInfo{name, obj, openType, isDestory, t};
    if (!FindLive(name)) mPanelDic[name] = *curPanel;
}

void WindowSwitch::PreOpenWindow(const Ref<Node>& obj, OpenPanelType openType, bool isDestory, const Ref<BaseView>& t) {
    OpenWindow(obj, openType, isDestory, t);
    CloseCurrentWindow(true);
}

void WindowSwitch::CloseCurrentWindow(bool WithAnimCallback) {
    if (!curPanel) {
        isOpenWithAnimOnce = false;
        return;
    }
    // RetirePanel takes a reference and reads it again after the hide, so it gets a copy that
    // survives a change of curPanel by a hook.
    RetirePanel(PanelInfo(*curPanel), WithAnimCallback);
    curPanel = FindLive(PopStack());
    prePanel = GetPreObj();
    if (!curPanel) return;

    CleanLifeCountDown(curPanel->name);
    // Held locally, since OnEnter may open another panel and so change curPanel, and OnReInit must
    // reach the same view.
    if (const Ref<BaseView> uncovered = curPanel->t) {
        uncovered->OnEnter();
        uncovered->OnReInit();
    }
}

void WindowSwitch::CloseWindow(std::string_view windowName, bool WithAnimCallback) {
    if (curPanel && curPanel->name == windowName) return CloseCurrentWindow(WithAnimCallback);
    const std::optional<PanelInfo> panel = FindLive(windowName);
    if (!panel) {
        Log::Error("当前面板的key 不对 或者不包含{}", windowName);
        isOpenWithAnimOnce = false;
        return;
    }
    RetirePanel(*panel, WithAnimCallback);
    PopStack(panel->name);
    prePanel = GetPreObj();
}

void WindowSwitch::CloseWindowDisposeAnim(bool WithAnimCallback) {
    if (IsCloseInProgress()) return;
    // Raised before the close, because a panel without a clip is hidden within the call and lowers
    // the flag there; raised afterwards, it would stay up.
    isOpenWithAnimOnce = true;
    CloseCurrentWindow(WithAnimCallback);
}

void WindowSwitch::CloseWindowDisposeAnim(std::string_view panelName, bool WithAnimCallback) {
    if (IsCloseInProgress()) return;
    isOpenWithAnimOnce = true;
    CloseWindow(panelName, WithAnimCallback);
}

// A panel that is destroyed or opened again in mid-close never reports its end, and must not block closes for ever.
bool WindowSwitch::IsCloseInProgress() const {
    return isOpenWithAnimOnce && m_ClosingView && m_ClosingView->IsClosing();
}

void WindowSwitch::FinishClose() const {
    if (IsCloseInProgress()) m_ClosingView->Get<Animation>()->Finish();
}

void WindowSwitch::CloseCurrentCleanStack() {
    // Emptied first, so that the close finds no covered panel to enter.
    ClearStack(false);
    CloseCurrentWindow(true);
}

void WindowSwitch::CloseSomePanel(int count) {
    // The unguarded close is used, as a guarded second one would be ignored while the first clip
    // plays.
    for (; count > 0 && curPanel; --count) CloseCurrentWindow(true);
}

std::string WindowSwitch::PopStack(std::string_view panelName) {
    // A name shorter than two characters counts as none, and the top is taken instead.
    if (panelName.size() >= kShortestPanelName) {
        std::erase(preStack, panelName);
        return PeekStack();
    }
    std::string top = PeekStack();
    if (!preStack.empty()) preStack.pop_back();
    return top;
}

void WindowSwitch::ClearStack(bool saveBuilding) {
    while (!preStack.empty() && !(saveBuilding && preStack.back() == kBuildingPanel)) preStack.pop_back();
    prePanel = GetPreObj();
}

std::optional<WindowSwitch::PanelInfo> WindowSwitch::FindLive(std::string_view name) const {
    const auto found = mPanelDic.find(name);
    if (found == mPanelDic.end() || !found->second.obj) return std::nullopt;
    return found->second;
}

Ref<Node> WindowSwitch::FindOrLoad(std::string_view name, std::string_view path, Ref<Node> parent) {
    if (!parent) parent = PanelManager::instance()->UITransform();
    Ref<Node> obj = parent->TryFind(name);
    if (!obj) obj = GetUIFormPerfabPool(std::string(name), path, parent);
    if (!obj) return nullptr;
    obj->SetName(std::string(name));
    SetTranSiblingAuto(name, *obj);
    return obj;
}

Ref<Node> WindowSwitch::GetUIFormPerfabPool(const std::string& UIName, std::string_view path, const Ref<Node>& parent) {
    if (const auto preloaded = _UIPerfabPool.extract(UIName); preloaded && preloaded.mapped()) {
        const Ref<Node> obj = preloaded.mapped()->GetNode();
        obj->SetParent(parent);
        return obj;
    }
    const Ref<Node> obj = Instantiate(path, parent);
    if (!obj) Log::Error(" ---------------------- ui面板路径不存在 ----------------");
    return obj;
}

void WindowSwitch::SetTranSiblingAuto(std::string_view name, Node& openTr) const {
    if (seekNeedAutoHierarchy(name)) return openTr.SetAsLastSibling();

    const int fixedIndex = _AutoHierarchyNameID.find(name)->second;
    const std::optional<PanelInfo> last = FindLive(LastOfHierarchyNameID);
    if (name == LastOfHierarchyNameID || !last) return openTr.SetSiblingIndex(fixedIndex);
    if (FindLive(name)) return;
    // A hidden panel that is reused may lie below the last one already; its index then would put it above.
    const int lastIndex = last->obj->SiblingIndex();
    // With the last at 3, a panel at 1 gets at most 2: taking it out moves the last down to 2, and
    // putting it in there pushes the last back to 3. A panel at 6 may take 3 itself.
    const int belowLast = openTr.SiblingIndex() < lastIndex ? lastIndex - 1 : lastIndex;
    openTr.SetSiblingIndex(std::min(fixedIndex, belowLast));
}

void WindowSwitch::ShowPanel(const Ref<BaseView>& t, bool isShow, bool WithAnimCallback) {
    if (!t) return;
    if (isShow) return t->Show();
    // Without a clip OnAnimEnd does not run, so the guard is lowered here.
    if (!WithAnimCallback) isOpenWithAnimOnce = false;
    t->Hide(WithAnimCallback);
}

void WindowSwitch::RetirePanel(const PanelInfo& panel, bool WithAnimCallback) {
    if (panel.t && panel.t->isHasAnimView) {
        m_ClosingView = panel.t;
        panel.t->OnAnimEnd = {this, [this] { isOpenWithAnimOnce = false; }};
    } else {
        isOpenWithAnimOnce = false;
    }
    ShowPanel(panel.t, false, WithAnimCallback);
    if (panel.t) IsNeedLifeCountDown(panel);
}

void WindowSwitch::IsNeedLifeCountDown(const PanelInfo& panel) {
    if (!panel.isDestory && panel.t->panelLifeType == PanelLifeType::permanent) return;
    // FindLive no longer knows the panel from here on, though FindOrLoad can still find its node
    // by name until it expires.
    mPanelDic.erase(panel.name);
    if (panel.isDestory) {
        DestoryPanel(panel);
    } else if (const Ref<LogicScheduler> scheduler = LogicScheduler::Current()) {
        // Scheduled under the panel's name, by which CleanLifeCountDown cancels it. The lambda
        // keeps its own copy of the panel, since curPanel moves on.
        scheduler->Restart({panel.obj, [panel] { DestoryPanel(panel); }}, GetLifeCountDownTime(*panel.t), panel.name);
    }
}

void WindowSwitch::CleanLifeCountDown(std::string_view keyname) {
    if (const Ref<LogicScheduler> scheduler = LogicScheduler::Current()) scheduler->UnSchedule(keyname);
}

void WindowSwitch::DestoryPanel(const PanelInfo& panel) {
    // The node lasts until the end of the frame, and an open in the meantime must not find it.
    panel.obj->SetName(panel.name + "(Expired)");
    panel.obj->Destroy();
}
