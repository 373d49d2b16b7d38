#include "framework/panels/WindowSwitchChildManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(WindowSwitchChildManager);

void WindowSwitchChildManager::OpenWindow(const Ref<BaseView>& component, ChildPanelOpenType openType,
                                          bool closePlayAnim) {
    const PanelInfo opened{component->GetNode()->Name(), component->GetNode(), component};
    const bool isFrist = !curPanel;
    if (openType == ChildPanelOpenType::Switch) {
        CloseCurrentWindow(closePlayAnim);
    } else if (curPanel && curPanel->Name != opened.Name) {
        prePanel = curPanel;
    }
    curPanel = opened;
    component->Show();
    if (SwitchedPlayAnim || isFrist) component->OnAnimPlay();
    if (!GetPanelInfo(opened.Name)) panelStack.push_back(opened);
}

void WindowSwitchChildManager::CloseWindow(std::string_view keyName, bool withAnimCallback) {
    const std::optional<PanelInfo> closed = GetPanelInfo(keyName);
    if (!closed) return;
    if (closed->BView) closed->BView->Hide(withAnimCallback);
    std::erase_if(panelStack, [&](const PanelInfo& panel) { return panel.Name == closed->Name; });
    curPanel = GetPanelInfo(PeekStack());
    prePanel.reset();
}

void WindowSwitchChildManager::CloseCurrentWindow(bool withAnimCallback) {
    if (curPanel) CloseWindow(curPanel->Name, withAnimCallback);
}

void WindowSwitchChildManager::ClosePanel(const Node& tr, bool playAnim) {
    if (!GetPanelInfo(tr.Name())) return Log::Error("子窗口管理器已移除此面板但依旧调用了Close方法__{}", tr.Name());
    if (!curPanel) return Log::Error("子窗口管理器从未打开任何面板却调用了Close方法");
    CloseWindow(tr.Name(), playAnim);
}

std::optional<WindowSwitchChildManager::PanelInfo> WindowSwitchChildManager::GetPanelInfo(std::string_view name) const {
    for (const PanelInfo& panel : panelStack) {
        if (panel.Name == name) return panel;
    }
    return std::nullopt;
}

void WindowSwitchChildManager::Load(Properties& properties) { properties.Read("SwitchedPlayAnim", SwitchedPlayAnim); }

Ref<Node> WindowSwitchChildManager::FindOrLoad(std::string_view panelName, std::string_view resPath) const {
    if (const Ref<Node> kept = TryFind(panelName)) return kept;
    const Ref<Node> loaded = Instantiate(resPath, GetNode());
    if (!loaded) {
        Log::Error("该路径没有所需资源___{}", resPath);
        return nullptr;
    }
    loaded->SetName(std::string(panelName));
    loaded->SetLocalPosition({});
    return loaded;
}
