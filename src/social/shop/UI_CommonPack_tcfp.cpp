/*
 * Looks up the panel's widgets by their paths in the scene, once, for the derived panel to fill. A
 * derived Awake must call this one before it uses any of them.
 */
#include "social/shop/UI_CommonPack_tcfp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_CommonPack_tcfp::Awake() {
    btnClose = Find<Button>("BackGroup/btnClose");
    btnBuy = Find<Button>("BackGroup/btnBuy");
    imgTopic = Find<Image>("BackGroup/imgTopic");
    txtTitle = Find<Text>("BackGroup/PackBg/txtTitle");
    txtCountdown = Find<Text>("BackGroup/PackBg/TimeGroup/txtCountdown");
    // Both price texts are looked up under the buy button, so btnBuy has to be found first.
    txt_FakeCost = btnBuy->Find<Text>("txt_FakeCost");
    txtBuy = btnBuy->Find<Text>("txtBuy");

    const auto slot = [this](std::string_view group, std::string_view picture, std::string_view caption) {
        const Ref<Node> node = Find("BackGroup/PackBg")->Find(group);
        return Slot{node->Find<Image>(picture), node->Find<Text>(caption)};
    };
    // The order is that of the pack's reward fields: RewardType1 fills the first slot, RewardType3
    // the last.
    m_Slots = {slot("DoubleGroup", "img_RewardType", "txtEventDouble"),
               slot("RightGroup/img_TimeBG", "img_TimeJump", "txtTimeJump"),
               slot("RightGroup/imgMoneyPictureBG", "imgMoneyPicture", "txtCollect")};
}
