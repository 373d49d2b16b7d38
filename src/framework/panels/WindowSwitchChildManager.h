#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/panels/BaseView.h"

/// Whether a sub-panel is laid over the current one, or takes its place.
enum class ChildPanelOpenType { Overlap, Switch };

/// A small stack of sub-panels inside one panel, as children of its node. Closed ones are kept for good.
/// Attribute: SwitchedPlayAnim, which gives OnAnimPlay to every sub-panel that opens, and not only to the first.
class WindowSwitchChildManager : public Component {
public:
    struct PanelInfo {
        std::string Name;
        Ref<Node> Tr;
        Ref<BaseView> BView;
    };
    using PanelTable = std::map<std::string, PanelInfo, std::less<>>;

    /// Shows the child `panelName`, loading it from `resPath` if need be, over the others but under `topPanel`.
    template <class T>
    Ref<T> OpenWindow(std::string_view panelName, std::string_view resPath, ChildPanelOpenType openType,
                      const Ref<Node>& topPanel = {}, bool closePlayAnim = false) {
        const Ref<Node> tr = FindOrLoad(panelName, resPath);
        if (!tr) return nullptr;
        const Ref<T> view = tr->GetOrAdd<T>();
        OpenWindow(view, openType, closePlayAnim);
        tr->SetAsLastSibling();
        if (topPanel) topPanel->SetAsLastSibling();
        return view;
    }
    void OpenWindow(const Ref<BaseView>& component, ChildPanelOpenType openType, bool closePlayAnim);

    /// The sub-panel below becomes current without being entered again: it was never hidden.
    void CloseWindow(std::string_view keyName, bool withAnimCallback);
    void CloseWindow(const Node& tr, bool withAnimCallback) { CloseWindow(tr.Name(), withAnimCallback); }
    void CloseCurrentWindow(bool withAnimCallback);
    /// CloseWindow, logging a sub-panel that is not open.
    void ClosePanel(const Node& tr, bool playAnim);
    /// Closes a sub-panel at once and frees it; its next open loads it anew.
    void DestoryPanel(PanelInfo panel);
    /// The life that the sub-panel would have as a panel of its own. Here nothing expires.
    static int GetLifeCountDownTime(const BaseView& view);

    const std::optional<PanelInfo>& CurPanel() const { return curPanel; }
    /// The sub-panel that the last open covered.
    const std::optional<PanelInfo>& PrePanel() const { return prePanel; }
    /// The open sub-panels.
    const PanelTable& PanelDic() const { return panelDic; }
    int PanelCount() const { return static_cast<int>(panelDic.size()); }
    std::optional<PanelInfo> GetPanelInfo(std::string_view name) const;
    /// The open sub-panel that was first opened last, and its name; nothing and "" when none is open.
    std::optional<PanelInfo> GetCurPanel() const { return GetPanelInfo(PeekStack()); }
    std::string PeekStack() const { return panelStack.empty() ? std::string() : panelStack.back(); }

    void Load(Properties& properties) override;

    bool SwitchedPlayAnim = false;

private:
    Ref<Node> FindOrLoad(std::string_view panelName, std::string_view resPath) const;
    Ref<Node> LoadResPanel(std::string_view path) const;
    void ActivePanel(const PanelInfo& panelInfo, bool isShow, bool WithAnimCallback = false) const;
    /// Forgets a sub-panel, and gives the name of the new top.
    std::string PopStack(const std::string& name);

    std::optional<PanelInfo> prePanel;
    std::optional<PanelInfo> curPanel;
    PanelTable panelDic;
    /// The names of the open sub-panels, in the order of their opening.
    std::vector<std::string> panelStack;
    /// The last open found no sub-panel.
    bool isFrist = false;
};
