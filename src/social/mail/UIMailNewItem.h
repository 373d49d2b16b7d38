#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

struct MailSaveInfo;

/// A row of the inbox. Attributes: NormalBG and NormalTextColor, and GreyBg and ReadTextColor for a finished mail.
class UIMailNewItem : public Component {
public:
    void Load(Properties& properties) override;
    void Awake() override;

    void Init(int mailId);
    void UpdateItemText() const;
    void UpdateBgImgStage() const;
    int MailId() const { return dataID; }

private:
    const MailSaveInfo& Info() const;
    void OpenMail() const;

    int dataID = 0;
    Sprite NormalBG;
    Sprite GreyBg;
    Color NormalTextColor;
    Color ReadTextColor;
};
