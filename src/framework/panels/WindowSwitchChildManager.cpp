/*
 * Keeps a stack of open sub-panels under its own node. OpenWindow shows one and makes it current,
 * for a Switch after closing the current one; CloseWindow hides one and makes the top of the stack
 * current. panelStack and panelDic hold the same names and change together, in OpenWindow and
 * PopStack. A closed sub-panel leaves both, but its node stays a child, where FindOrLoad finds it
 * again.
 */
#include "framework/panels/WindowSwitchChildManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"
#include "framework/panels/WindowSwitch.h"

REGISTER_COMPONENT(WindowSwitchChildManager);

void WindowSwitchChildManager::OpenWindow(const Ref<BaseView>& component, ChildPanelOpenType openType,
                                          bool closePlayAnim) {
    const PanelInfo opened{component->GetNode()->Name(), component->GetNode(), component};
    // Taken before a Switch closes the current sub-panel, which may leave curPanel empty and make
    // a replacement look like a first open.
    isFrist = !curPanel;
    if (openType == ChildPanelOpenType::Switch) {
        CloseCurrentWindow(closePlayAnim);
    } else if (curPanel && curPanel->Name != opened.Name) {
        prePanel = curPanel;
    }
    curPanel = opened;
    ActivePanel(opened, true);
    // Opening a sub-panel that is already open makes it current but keeps its place: with A and B
    // stacked, A stays below B.
    if (panelDic.emplace(opened.Name, opened).second) panelStack.push_back(opened.Name);
}

void WindowSwitchChildManager::CloseWindow(std::string_view keyName, bool withAnimCallback) {
    // A copy, because PopStack erases the entry in panelDic.
    const std::optional<PanelInfo> closed = GetPanelInfo(keyName);
    if (!closed) return;
    ActivePanel(*closed, false, withAnimCallback);
    PopStack(closed->Name);
    curPanel = GetCurPanel();
    prePanel.reset();
}

void WindowSwitchChildManager::CloseCurrentWindow(bool withAnimCallback) {
    if (curPanel) CloseWindow(curPanel->Name, withAnimCallback);
}

void WindowSwitchChildManager::ClosePanel(const Node& tr, bool playAnim) {
    if (!GetPanelInfo(tr.Name())) return Log::Error("子窗口管理器已移除此面板但依旧调用了Close方法__{}", tr.Name());
    if (!curPanel) return Log::Error("子窗口管理器从未打开任何面板却调用了Close方法");
    CloseWindow(tr, playAnim);
}

// Taken by value, because a caller may pass the content of curPanel, which CloseWindow changes.
void WindowSwitchChildManager::DestoryPanel(PanelInfo panel) {
    CloseWindow(panel.Name, false);
    if (!panel.Tr) return;
    panel.Tr->SetParent({});  // it lasts until the end of the frame, and an open in the meantime must not find it
    panel.Tr->Destroy();
}

int WindowSwitchChildManager::GetLifeCountDownTime(const BaseView& view) {
    return WindowSwitch::GetLifeCountDownTime(view);
}

std::optional<WindowSwitchChildManager::PanelInfo> WindowSwitchChildManager::GetPanelInfo(std::string_view name) const {
    const auto found = panelDic.find(name);
    if (found == panelDic.end()) return std::nullopt;
    return found->second;
}

void WindowSwitchChildManager::Load(Properties& properties) { properties.Read("SwitchedPlayAnim", SwitchedPlayAnim); }

Ref<Node> WindowSwitchChildManager::FindOrLoad(std::string_view panelName, std::string_view resPath) const {
    if (const Ref<Node> kept = TryFind(panelName)) return kept;
    const Ref<Node> loaded = LoadResPanel(resPath);
    // After a close, the next open looks for the node by this name.
    if (loaded) loaded->SetName(std::string(panelName));
    return loaded;
}

Ref<Node> WindowSwitchChildManager::LoadResPanel(std::string_view path) const {
    const Ref<Node> loaded = Instantiate(path, GetNode());
    if (!loaded) {
        Log::Error("该路径没有所需资源___{}", path);
        return nullptr;
    }
    loaded->SetLocalPosition({});
    return loaded;
}

void WindowSwitchChildManager::ActivePanel(const PanelInfo& panelInfo, bool isShow, bool WithAnimCallback) const {
    if (!panelInfo.BView) return;
    if (!isShow) return panelInfo.BView->Hide(WithAnimCallback);
    panelInfo.BView->Show();
    if (SwitchedPlayAnim || isFrist) panelInfo.BView->OnAnimPlay();
}

std::string WindowSwitchChildManager::PopStack(const std::string& name) {
    std::erase(panelStack, name);
    panelDic.erase(name);
    return PeekStack();
}
