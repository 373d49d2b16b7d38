#pragma once

#include "engine/ui/SnapList.h"

class Button;

/// A building's card in the carousel, from which it is equipped or bought.
class ChoseItem : public SnapCell {
public:
    void Awake() override;
    void UpdateContent(int dataIndex) override;
    /// Poses the clip "scroll".
    void UpdatePosition(float position) override;

private:
    void ShowPicture() const;
    void ShowButton() const;
    void choseCurrentItemTower();

    Ref<Button> choseBtn;
    int m_Building = 0;
};
