#pragma once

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
    void CloseCurrentWindow(bool withAnimCallback);
    /// CloseWindow, logging a sub-panel that is not open.
    void ClosePanel(const Node& tr, bool playAnim);

    const std::optional<PanelInfo>& CurPanel() const { return curPanel; }
    /// The sub-panel that the last open covered.
    const std::optional<PanelInfo>& PrePanel() const { return prePanel; }
    std::optional<PanelInfo> GetPanelInfo(std::string_view name) const;
    int PanelCount() const { return static_cast<int>(panelStack.size()); }
    /// Empty when none is open.
    std::string PeekStack() const { return panelStack.empty() ? std::string() : panelStack.back().Name; }

    void Load(Properties& properties) override;

    bool SwitchedPlayAnim = false;

private:
    Ref<Node> FindOrLoad(std::string_view panelName, std::string_view resPath) const;

    std::optional<PanelInfo> prePanel;
    std::optional<PanelInfo> curPanel;
    /// The open sub-panels, in the order of their opening.
    std::vector<PanelInfo> panelStack;
};
