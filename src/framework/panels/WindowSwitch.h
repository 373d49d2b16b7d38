#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/panels/BaseView.h"

/// Only Open_NotDisable, which leaves the covered panel shown and remembers it, is supported.
enum class OpenPanelType { Open_Mul, Open_Single, Open_Single_WithFunction, Open_NotDisable };

/// Knows which panel is current, which ones it covers, their drawing order, and when hidden ones expire.
class WindowSwitch : public Component {
public:
    struct PanelInfo {
        std::string name;
        Ref<Node> obj;
        OpenPanelType type = OpenPanelType::Open_Mul;
        /// Destroy the panel as soon as it is closed.
        bool isDestory = false;
        Ref<BaseView> t;
    };
    using PanelTable = std::map<std::string, PanelInfo, std::less<>>;
    /// Panel name to sibling index.
    using DrawingOrder = std::map<std::string, int, std::less<>>;

    static inline Ref<WindowSwitch> instance;

    const std::optional<PanelInfo>& CurPanel() const { return curPanel; }
    /// The panel that the current one covered.
    const std::optional<PanelInfo>& PrePanel() const { return prePanel; }
    /// The panels that are shown, covered, or hidden but permanent.
    const PanelTable& MPanelDic() const { return mPanelDic; }

    /// Panels that were built ahead, by name. Each is used for the first open of its name.
    void SetUIPerfabPool(std::map<std::string, Ref<BaseView>> pool) { _UIPerfabPool = std::move(pool); }
    /// Fixes the drawing order of some panels, bottom first. Every other panel opens on top of everything.
    void AutoHierarchyNameIndexConfig(const std::vector<std::string>& names);
    const DrawingOrder& AutoHierarchyNameID() const { return _AutoHierarchyNameID; }
    /// True for a panel without a fixed place.
    bool seekNeedAutoHierarchy(std::string_view name) const { return !_AutoHierarchyNameID.contains(name); }
    /// The seconds that a hidden panel is kept; 0 for a permanent one, which is kept for good.
    static int GetLifeCountDownTime(const BaseView& view);

    /// Shows the panel of that name, loading it from `path` if need be. Empty when there is no such prefab.
    template <class T>
    Ref<T> OpenWindow(std::string_view name, std::string_view path, OpenPanelType openType, const Ref<Node>& parent,
                      bool isDestory) {
        const Ref<Node> obj = FindOrLoad(name, path, parent);
        if (!obj) return nullptr;
        const Ref<T> view = obj->GetOrAdd<T>();
        OpenWindow(obj, openType, isDestory, view);
        view->OnReInit();
        return view;
    }
    /// Shows a panel that exists already and makes it the current one.
    void OpenWindow(const Ref<Node>& obj, OpenPanelType openType, bool isDestory, const Ref<BaseView>& t);
    /// These two open a panel and close it again at once, so that its next open is quick.
    template <class T>
    void PerOpenWindow(std::string_view name, std::string_view path, OpenPanelType openType, const Ref<Node>& parent,
                       bool isDestory) {
        const Ref<Node> obj = FindOrLoad(name, path, parent);
        if (!obj) return;
        const Ref<T> view = obj->GetOrAdd<T>();
        PreOpenWindow(obj, openType, isDestory, view);
        view->OnReInit();
    }
    void PreOpenWindow(const Ref<Node>& obj, OpenPanelType openType, bool isDestory, const Ref<BaseView>& t);

    /// Closes the current panel; the one that it covered is entered again.
    void CloseCurrentWindow(bool WithAnimCallback);
    /// Closes a panel, current or covered.
    void CloseWindow(std::string_view windowName, bool WithAnimCallback);
    /// The same two, ignored while a close that they started is still playing its clip.
    void CloseWindowDisposeAnim(bool WithAnimCallback);
    void CloseWindowDisposeAnim(std::string_view panelName, bool WithAnimCallback);
    bool IsCloseInProgress() const;
    /// Runs the clip of such a close to its end.
    void FinishClose() const;
    /// Closes the current panel and forgets the way back. The covered panels stay shown.
    void CloseCurrentCleanStack();
    void CloseSomePanel(int count);

    // The back stack holds the names of the covered panels. An empty name stands for none.
    std::string PeekStack() const { return preStack.empty() ? std::string() : preStack.back(); }
    /// Removes every occurrence of the name and gives the new top. With no name, takes the top and gives it.
    std::string PopStack(std::string_view panelName = {});
    /// With `saveBuilding`, only what lies above the building panel.
    void ClearStack(bool saveBuilding);
    std::optional<PanelInfo> GetPreObj() const { return FindLive(PeekStack()); }

    void Awake() override { instance = this; }

private:
    std::optional<PanelInfo> FindLive(std::string_view name) const;
    Ref<Node> FindOrLoad(std::string_view name, std::string_view path, Ref<Node> parent);
    Ref<Node> GetUIFormPerfabPool(const std::string& UIName, std::string_view path, const Ref<Node>& parent);
    void SetTranSiblingAuto(std::string_view name, Node& openTr) const;
    void ShowPanel(const Ref<BaseView>& t, bool isShow, bool WithAnimCallback = false);
    /// Hides a panel, holding the guard while its clip plays, and starts its expiry.
    void RetirePanel(const PanelInfo& panel, bool WithAnimCallback);
    void IsNeedLifeCountDown(const PanelInfo& panel);
    static void CleanLifeCountDown(std::string_view keyname);
    static void DestoryPanel(const PanelInfo& panel);

    std::optional<PanelInfo> prePanel;
    std::optional<PanelInfo> curPanel;
    std::vector<std::string> preStack;
    PanelTable mPanelDic;
    /// Set while a guarded close plays the clip of m_ClosingView.
    bool isOpenWithAnimOnce = false;
    Ref<BaseView> m_ClosingView;
    DrawingOrder _AutoHierarchyNameID;
    std::string LastOfHierarchyNameID;
    std::map<std::string, Ref<BaseView>> _UIPerfabPool;
};
