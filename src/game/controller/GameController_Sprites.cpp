/*
 * Finds the pictures for buttons, boosters, props, buildings and tower skins. InitLoadSp first
 * fills tables that turn a game key into a sprite name; the loaders then look a key up and fetch
 * the sprite from an atlas, so before that step they give empty sprites. Each atlas pack has two
 * paths, one for the main world and one for the others, and LoadAtlasWorldSprite falls back to the
 * main one when the other lacks the name. Skins come in two steps: Looks::Load creates them with
 * their colours, then StartProductionSkin adds their button pictures.
 */
#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/assets/KXTextureManage.h"
#include "game/controller/GameControllerParts.h"
#include "rewards/boosters/BoosterKind.h"
#include "state/GameDataUtils.h"

using enum TexturePackPath;

namespace {

/// The buildings of the main world that serve as the event worlds' towers begin here.
constexpr int kFirstFestivalTower = 14;
// These are positions in BoosterItemDataList, not ids, so the order of that list decides which
// picture a booster gets.
constexpr int kFirstTimeJumpBooster = 1;
constexpr int kFirstMultipleBooster = 5;
constexpr int kRebirthBooster = 9;

int WorldTypeIndex() { return static_cast<int>(GameDataUtils.worldType); }

/// The booster shop's row of that kind whose picture a reward of that size has: the largest row that it reaches, or
/// the smallest row for a reward below them all.
int ShopRowPictured(std::string_view kind, int64_t size) {
    const std::vector<BoosterDataInfo>& offers = GameDataUtils.BoosterItemDataList;
    int reached = -1;
    int smallest = -1;
    for (int row = 0; row < std::ssize(offers); ++row) {
        // With rows of 1, 7 and 30 of this kind, a size of 10 gives the row of 7, and a size of 0
        // gives the row of 1. The strict comparisons keep the earlier of two rows of equal size.
        if (offers[row].RewardType != kind) continue;
        const int rowSize = offers[row].RewardNum;
        if (smallest < 0 || rowSize < offers[smallest].RewardNum) smallest = row;
        if (rowSize <= size && (reached < 0 || rowSize > offers[reached].RewardNum)) reached = row;
    }
    // Still -1 if no row is of this kind. InitBoosterCellSpDic makes no such key, so
    // LoadBoosterCellSpDic then gives an empty sprite.
    return reached >= 0 ? reached : smallest;
}

/// From the main world's set. A key that the table lacks gives no sprite.
Sprite LoadByKey(TexturePackPath pack, const std::map<std::string, std::string>& names, const std::string& key) {
    const auto name = names.find(key);
    return name == names.end() ? Sprite() : GameController::LoadAtlasSprite(pack, name->second, 0);
}

// The world is part of the name as well as the choice of atlas: "icon" for tower 3 of world 2 is
// "buildingskin_2_icon_3", and the fallback to the main atlas looks for that same name.
Sprite LoadBuildingPicture(std::string_view kind, int tower, int world) {
    return GameController::LoadAtlasWorldSprite(BuildingSkinPack,
                                                fmt::format("buildingskin_{}_{}_{}", world, kind, tower), world);
}

Sprite LoadBuildingTexture(std::string_view part, int tower) {
    const auto path = [part](int world, int building) {
        return fmt::format("BuildingTextures/prestige_{}_{}_{}", world, building, part);
    };
    // An event world has a single building, so the tower asked for is ignored. The first activity
    // scene takes building 14 of the main world and the next scene number takes 15, which needs
    // the scenes to be numbered without gaps.
    if (GameDataUtils.IsEventWorld()) {
        return Sprite::Load(path(0, kFirstFestivalTower + GameDataUtils.CurrentWorld - GameState::ActivityScenes[0]));
    }
    const std::string own = path(WorldTypeIndex(), tower);
    // A world without a texture of its own for this tower borrows the main world's texture for the
    // same tower number.
    return Sprite::Load(Sprite::Exists(own) ? own : path(0, tower));
}

/// Reads one colour of every skin.
void ReadSkinColors(Properties& properties, std::string_view name, std::vector<ProductionSkin>& skins,
                    Color ProductionSkin::*color) {
    std::vector<std::string> values;
    // A list that cannot be read leaves the colours as they were.
    if (!properties.Read(name, values)) return;
    for (size_t i = 0; i < skins.size(); ++i) {
        // A list that is too short is rejected once for each skin it does not reach, as is a value
        // that does not parse. Values beyond the last skin are ignored.
        if (i >= values.size() || !ParseColor(values[i], skins[i].*color))
            properties.Reject(name, "a colour for each skin");
    }
}

}  // namespace

// The number of slider sprites sets the number of skins, so the sliders must be read before the
// colours, which are matched to the skins by position.
void GameController::Looks::Load(Properties& properties) {
    properties.Read("boosterReSetIcon", boosterReSetIcon);
    std::vector<std::string> sliders;
    properties.Read("SliderSprite", sliders);
    for (const std::string& slider : sliders) {
        // The size is taken before the skin is added, so SkinID equals the skin's index.
        // StartProductionSkin builds sprite names from it, and GetSkinData selects by the index.
        m_ProductionSkin.push_back(
            {.SkinID = static_cast<int>(m_ProductionSkin.size()), .Slider = Sprite::Load(slider)});
    }
    ReadSkinColors(properties, "SliderUVColor", m_ProductionSkin, &ProductionSkin::UVColor);
    ReadSkinColors(properties, "BoboColor", m_ProductionSkin, &ProductionSkin::BoboColor);
    ReadSkinColors(properties, "FontColor", m_ProductionSkin, &ProductionSkin::FontColor);
    // Property and field names part here: "LevelUpTagFontColor" fills TagFontColor, while
    // "TagFontColor" fills ExpandTagFontColor.
    ReadSkinColors(properties, "LevelUpTagFontColor", m_ProductionSkin, &ProductionSkin::TagFontColor);
    ReadSkinColors(properties, "TagFontColor", m_ProductionSkin, &ProductionSkin::ExpandTagFontColor);
}

void GameController::InitLoadSp() {
    m_Looks->turntableRealSpriteNameDIC = {{"Money", "Spin_reward_1"},
                                           {"Crystal", "Spin_reward_2"},
                                           {"Ticket", "Spin_reward_3"},
                                           {"Ticket0", "ticket08"},
                                           {"TimeJump", "TimejumpProps"}};
    m_Looks->propMarkSpriteNameDIC = {{"ReducePrice", "discount_label0"},
                                      {"ProfitBoost", "elevation_label1"},
                                      {"ProfitSpeed", "prop_accelerate1"},
                                      {"AddCount", "discount_label1"},
                                      {"timeJump", "elevation_label0"}};
    m_Looks->assetBGSpriteNameDIC = {
        {"ProfitBoost", "equipment_bg2"}, {"ReducePrice", "equipment_bg1"}, {"ProfitSpeed", "equipment_bg3"}};
    m_Looks->PropBGSpriteNameDIC = {{"BG1", "advanced box2"}, {"BG2", "ordinary_box2"}};
    m_Looks->PropFrameSpriteNameDIC = {
        {"Frame0", "equipment_box2"}, {"Frame1", "advanced box1"}, {"Frame2", "ordinary_box1"}};
    for (int line = 1; line <= kLineCount; ++line) {
        int icon = 0;
        for (const char* effect : {"ReducePrice", "ProfitBoost", "ProfitSpeed"}) {
            m_Looks->AssetIconSpriteNameDIC[std::to_string(line) + effect] =
                fmt::format("business_{}_icon_{}", line, ++icon);
        }
    }
    InitButtonSkinSpriteState();
    InitBoosterCellSpDic();
    // The tables above serve every world, while the skill pictures below are loaded only in a new
    // one.
    if (!CurrentWorldIsNewWorld()) return;
    InitVipSkillIcon();
    InitSkillBtnBg();
}

// A colour's place in ButtonSkinName is the number in its sprite names, so reordering that list
// changes the pictures: the third colour gets "common_anse2" pressed and "common2" disabled.
void GameController::InitButtonSkinSpriteState() {
    for (size_t i = 0; i < ButtonSkinName.size(); ++i) {
        m_Looks->ButtonSpritePressedDic[ButtonSkinName[i]] = "common_anse" + std::to_string(i);
        m_Looks->ButtonSpriteDisabledDic[ButtonSkinName[i]] = "common" + std::to_string(i);
    }
}

// Rows 0 and 1 share "timejump0", and rows 2 to 4 take "timejump1" to "timejump3". Rows from 5
// count up from "gain0", and those after row 9 take the rebirth name.
void GameController::InitBoosterCellSpDic() {
    for (int booster = 0; booster < std::ssize(GameDataUtils.BoosterItemDataList); ++booster) {
        std::string& name = m_Looks->BoosterCellSpDic[booster];
        if (booster < kFirstMultipleBooster) {
            name = "timejump" + std::to_string(std::max(booster - kFirstTimeJumpBooster, 0));
        } else {
            name = booster <= kRebirthBooster ? "gain" + std::to_string(booster - kFirstMultipleBooster)
                                              : "boosterReSetIcon";
        }
    }
}

// The order of the skills gives their two-digit numbers, from "skillbtnIcon_00" for Discount to
// "skillbtnIcon_04" for Famebonus. World 1 is passed directly, so there is no fallback to the main
// atlas.
void GameController::InitVipSkillIcon() {
    int index = 0;
    for (const char* skill : {"Discount", "Boost", "Speed", "UFObonus", "Famebonus"}) {
        HumanSkillIconDic[skill] = LoadAtlasSprite(SinglePack, fmt::format("skillbtnIcon_{:02}", index), 1);
        HumanSkillIconBGDic[skill] = LoadAtlasSprite(SinglePack, fmt::format("skillbtnbg_{:02}", index), 1);
        ++index;
    }
}

void GameController::InitSkillBtnBg() {
    NormalBtnSp = LoadAtlasSprite(MultiplicityPack, "common0", 0);
    ActiveBtnSp = LoadAtlasWorldSprite(SinglePack, "skillbtnActivated", WorldSet());
}

// Must run after Looks::Load, since it only completes skins that already exist. Of these pictures
// only UnLockBtn depends on the world set.
void GameController::StartProductionSkin() {
    for (ProductionSkin& skin : m_Looks->m_ProductionSkin) {
        const std::string id = std::to_string(skin.SkinID);
        skin.UnLockBtn = LoadAtlasWorldSprite(SinglePack, "jiesuobiaoqian_" + id, WorldSet());
        skin.ExpandBtn = LoadAtlasSprite(MultiplicityPack, "common" + id, 0);
        skin.ExpandDownBtn = LoadAtlasSprite(MultiplicityPack, "common_anse" + id, 0);
        skin.TagSprite = LoadAtlasSprite(MultiplicityPack, "jiaobiao" + id, 0);
        skin.ExpandTagBtn = LoadAtlasSprite(SinglePack, "main_btn" + id, 0);
    }
}

const ProductionSkin& GameController::GetSkinData() const {
    int& index = GameDataUtils.m_ProductionSkinIndex;
    // An index outside the list is put back to 0 in the game state itself, so a reader of the
    // state afterwards sees the corrected value. With no skins at all, at() throws.
    if (index < 0 || index >= std::ssize(m_Looks->m_ProductionSkin)) index = 0;
    return m_Looks->m_ProductionSkin.at(index);
}

// No fallback here: any world but 0 reads the second path, whether or not it holds the name.
// Callers that are unsure use LoadAtlasWorldSprite.
Sprite GameController::LoadAtlasSprite(TexturePackPath pack, const std::string& name, int world) {
    const std::string atlas =
        world != 0 ? EnumUtils::GetTexturePackPath_1(pack) : EnumUtils::GetTexturePackPath_0(pack);
    return KXTextureManage::getInstance()->LoadAtlasSprite(atlas, name);
}

Sprite GameController::LoadAtlasWorldSprite(TexturePackPath pack, const std::string& name, int world) {
    const bool hasOwn = world > 0 && Sprite::Exists(EnumUtils::GetTexturePackPath_1(pack) + '/' + name);
    return LoadAtlasSprite(pack, name, hasOwn ? 1 : 0);
}

Sprite GameController::LoadProductionIcon(int id) {
    constexpr int kFame = 11;
    constexpr int kFameDiscount = 12;
    if (id == kFameDiscount) return LoadAtlasWorldSprite(SingleIcon, "Fame_discount_label", 1);
    const int world = ChangedToZero(GameDataUtils.worldType);
    // Line ids count from 0 and icons from 1, so id 0 shows icon 1. Beyond the lines, fame has the
    // icon numbered -1 and other ids take icon 0.
    const int number = id < kLineCount ? id + 1 : id == kFame ? -1 : 0;
    return LoadAtlasWorldSprite(SingleIcon, fmt::format("business_{}_icon_{}", world, number), world);
}

Sprite GameController::LoadTopBtnActiveSp(bool active) {
    return LoadAtlasWorldSprite(SinglePack, active ? "common06" : "common05", ChangedToZero(GameDataUtils.worldType));
}

// Shop rows of this kind are measured in whole days and the division drops the rest, so 36 hours
// look for the picture of 1 day.
Sprite GameController::LoadTimeJumpSprite(int64_t seconds) const {
    return LoadBoosterCellSpDic(ShopRowPictured(BoosterKind::kTimeJump, seconds / kSecondsPerDay));
}

Sprite GameController::LoadMultipleSprite(int multiple) const {
    return LoadBoosterCellSpDic(ShopRowPictured(BoosterKind::kMultiplier, multiple));
}

// The props table is asked first, and a time jump there takes its length in seconds from
// BuffPower. The count matters only for ids that start with "Multiplier", where it is the multiple
// itself; other items use their own activity picture.
Sprite GameController::LoadItemSprite(const AllItemInfo& item, int count) const {
    const PropsConfigs* jump = GameDataUtils.PropsConfigsDir.Find(item.ItemID);
    if (jump && jump->BuffType == "timeJump") return LoadTimeJumpSprite(static_cast<int64_t>(jump->BuffPower));
    if (item.ItemID.starts_with("Multiplier")) return LoadMultipleSprite(count);
    return LoadEventSprite(item.ItemIcon, 1);
}

// Type 0 reads the event textures and type 1 the activity sprites. Another type, or a file that
// does not exist, is logged and gives an empty sprite.
Sprite GameController::LoadEventSprite(const std::string& spriteName, int type) {
    const std::string path = (type == 0 ? "EventTextures/" : "Sprite/Activity/") + spriteName;
    if ((type == 0 || type == 1) && Sprite::Exists(path)) return Sprite::Load(path);
    Log::Fault("没有此{}名字的图片在文件夹中", spriteName);
    return {};
}

// The time jump's picture lies in a different pack from the other rewards'.
Sprite GameController::LoadTurntableRealIcon(const std::string& reward) const {
    return LoadByKey(reward == "TimeJump" ? SinglePack : SingleIcon, m_Looks->turntableRealSpriteNameDIC, reward);
}

Sprite GameController::LoadPropMarkIcon(const std::string& buffType) const {
    return LoadByKey(SingleIcon, m_Looks->propMarkSpriteNameDIC, buffType);
}

Sprite GameController::LoadAssetIconSprite(const std::string& key) const {
    return LoadByKey(SingleIcon, m_Looks->AssetIconSpriteNameDIC, key);
}

Sprite GameController::LoadAssetBG(const std::string& buffType) const {
    return LoadByKey(SinglePack, m_Looks->assetBGSpriteNameDIC, buffType);
}

Sprite GameController::LoadPropBGSprite(const std::string& key) const {
    if (!m_Looks->PropBGSpriteNameDIC.contains(key)) Log::Error("图集里没有这个背景： {}", key);
    return LoadByKey(SinglePack, m_Looks->PropBGSpriteNameDIC, key);
}

Sprite GameController::LoadPropFrameSprite(const std::string& key) const {
    return LoadByKey(SinglePack, m_Looks->PropFrameSpriteNameDIC, key);
}

Sprite GameController::LoadBoosterCellSpDic(int booster) const {
    // The rebirth booster has a sprite of its own, read by Looks::Load, so the name that the table
    // holds for row 9 is not used here.
    if (booster == kRebirthBooster) return m_Looks->boosterReSetIcon;
    const auto name = m_Looks->BoosterCellSpDic.find(booster);
    if (name == m_Looks->BoosterCellSpDic.end()) return {};
    return LoadAtlasWorldSprite(SingleIcon, name->second, WorldTypeIndex());
}

TowerSpriteType GameController::LoadTowerSpriteTypeSp(int tower) {
    const int rarity = GameDataUtils.TowerUnlockInfoData.at(tower).Rarity;
    // Rarities other than 0 and 1 share the last badge.
    const char* badge = rarity == 0 ? "tower10" : rarity == 1 ? "tower11" : "tower12";
    return {.ProductionLeftWallSp = LoadAtlasSprite(SinglePack, "main_scene01", 0),
            .DefaultFloorSp = Sprite::Load("TexturesOnLoad/main_scene04"),
            .TowerView = LoadBuildingPicture("preview", tower, WorldSet()),
            .TowerIcon = LoadBuildingPicture("icon", tower, WorldSet()),
            .TowerRaritySprite = LoadAtlasSprite(MultiplicityPack, badge, 0)};
}

// Chooses by the world's type, where LoadTowerSpriteTypeSp chooses its icon by the world set.
Sprite GameController::GetBuildingSprite(int tower) { return LoadBuildingPicture("icon", tower, WorldTypeIndex()); }

Sprite GameController::LoadTowerBottomSprite(int tower) { return LoadBuildingTexture("lobby", tower); }

Sprite GameController::LoadTowerDefaultFloorSprite(int tower) { return LoadBuildingTexture("topwall", tower); }

Sprite GameController::LoadProductionOutWallSprite(int tower) { return LoadBuildingTexture("sidewall", tower); }

void GameController::SetSpScaleDown(const Ref<Image>& image, float width) {
    constexpr float kStreetHeight = 100;
    const Vec2 native = image->GetSprite().Size();
    // Keeps the picture's proportions: a 200 by 100 sprite at width 400 becomes 200 high and is
    // placed at 200 / 2 + 100 = 200. A sprite without width gets height 0 instead of a division by
    // zero.
    const float height = native.x > 0 ? width * native.y / native.x : 0;
    image->GetNode()->SetSizeDelta({width, height});
    image->GetNode()->SetAnchoredPosition({0, height / 2 + kStreetHeight});
}

ButtonSpriteState GameController::LoadButtonSkinSpriteState(const std::string& colour) const {
    return {LoadByKey(MultiplicityPack, m_Looks->ButtonSpritePressedDic, colour),
            LoadByKey(MultiplicityPack, m_Looks->ButtonSpriteDisabledDic, colour)};
}

void GameController::SetButtonSkinSpriteState(const Ref<Button>& button, const std::string& colour) const {
    const ButtonSpriteState state = LoadButtonSkinSpriteState(colour);
    // The plain "common" picture serves both as the resting face and as the disabled one, so only
    // a press changes the sprite.
    button->GetImage()->SetSprite(state.disabledSprite);
    button->SetStateSprites(state.pressedSprite, state.disabledSprite);
}
