#pragma once

#include "framework/panels/WindowSwitch.h"

/// The canvas of the panels, and the way to open and close them. The game goes through its controller.
class PanelManager : public Component {
public:
    /// The scene's, made with its canvas on first use.
    static Ref<PanelManager> instance();

    /// The parent of the panels.
    Ref<Node> UITransform() const { return Find("UI"); }

    /// Shows the panel `name` on top of the current one, loading it from `path` unless it is still there. Empty when
    /// there is no such prefab.
    template <class T>
    Ref<T> OpenPanel(std::string_view name, std::string_view path,
                     OpenPanelType openType = OpenPanelType::Open_NotDisable, const Ref<Node>& parent = {},
                     bool isdestory = false) {
        return windowswitch->OpenWindow<T>(name, path, openType, parent, isdestory);
    }

    /// These two are ignored while another closing clip plays.
    void CloseCurrentPanel(bool WithAnimCallback) { windowswitch->CloseWindowDisposeAnim(WithAnimCallback); }
    void ClosePanel(std::string_view panelName, bool WithAnimCallback) {
        windowswitch->CloseWindowDisposeAnim(panelName, WithAnimCallback);
    }
    /// Closes the current panel and forgets the way back.
    void CloseAllPanel() { windowswitch->CloseCurrentCleanStack(); }
    /// Closes the top two.
    void CloseSomePanel() { windowswitch->CloseSomePanel(2); }
    /// Empty when no panel is current.
    std::string GetCurrentPanelName() const;

    void Awake() override;

    Ref<WindowSwitch> windowswitch;

private:
    static inline Ref<PanelManager> mInstance;
};
