#pragma once

#include <vector>

#include "mainscreen/menu/MenuPageView.h"

class UIMailNewItem;
class VerticalOrHorizontalLayoutLight;

/// The inbox, a page of the bottom menu: a row for each mail, their count, and a button that takes every reward.
class UIMailShowNewPanel : public MenuPageView {
public:
    void Awake() override;

    void Init(bool playAnim);
    /// Shows the state of every mail again.
    void UpdateMailInfo();
    void ClickBtnRemoveNews(int mailID);
    void TakeAllReward();
    void ClosePanel();

private:
    void CreateRows();

    Ref<Button> m_TakeAll;
    Ref<VerticalOrHorizontalLayoutLight> m_Layout;
    std::vector<Ref<UIMailNewItem>> uiMailNewItemsList;
};
