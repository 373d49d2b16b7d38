/*
 * Plays the flying-money, diamond and ticket effects, the level-up and UFO bursts, the floating
 * money texts and the buff icons on production lines. Load reads the prefabs from properties, and
 * InitEffects must follow it to create the effects from them. Diamond and ticket flights also
 * carry a payment: Fly stores it in the Flight, and Land pays it when the effect ends, when the
 * same flight is needed again, or when LandFlights is called early. Coin and note flights carry
 * nothing and are only for show.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "framework/assets/PoolManager.h"
#include "game/controller/GameControllerParts.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "rewards/equipment/ProductBuffIconItem.h"
#include "state/GameDataUtils.h"
#include "world/effects/MoneyFly.h"
#include "world/ufo/UIufoAddMoneyTextItem.h"

namespace {

/// Particles aim this far below their counter.
constexpr Vec2 kBelowCounter{0, -1};

// The order of the paths matters, because Fly uses the size of a payment as an index into this
// list. Only the prefab is set here; the effect itself stays unset until InitEffects.
void ReadFlights(Properties& properties, std::string_view name, std::vector<Flight>& flights) {
    std::vector<std::string> paths;
    properties.Read(name, paths);
    for (const std::string& path : paths) flights.push_back({Prefab::Load(path)});
}

// A missing property gives an empty Prefab instead of an error, so the effect is optional at this
// stage.
Prefab ReadPrefab(Properties& properties, std::string_view name) {
    std::string path;
    return properties.Read(name, path) ? Prefab::Load(path) : Prefab();
}

/// What a flight pays as it lands.
struct Cargo {
    int diamonds = 0;
    int tickets = 0;
};

// Zero amounts are skipped, so a flight that is only for show never touches the currencies.
void Pay(const Cargo& cargo) {
    if (cargo.diamonds != 0) GameController::AddDiamond(cargo.diamonds);
    if (cargo.tickets != 0) GameController::AddGoldTicket(cargo.tickets);
}

// Ends a flight from wherever it is called, and does so once per cargo. The amounts are zeroed
// before they are paid, so when LandFlights has already paid a flight whose effect is still
// playing, the later end of that effect finds zeros and pays nothing more. The callback is
// likewise moved out before it runs, and the loop also runs one that was set on this flight
// meanwhile.
void Land(Flight& flight) {
    Pay({std::exchange(flight.diamonds, 0), std::exchange(flight.tickets, 0)});
    while (flight.onEnd) std::exchange(flight.onEnd, {})();
}

/// Without the effect, the flight ends at once.
void Fly(std::vector<Flight>& flights, int size, Vec2 start, Vec2 counter, Callback<> pulse, Callback<> onEnd = {},
         Cargo cargo = {}) {
    // Without a configured effect nothing would ever call Land, so the payment and the callback
    // happen here.
    if (flights.empty()) {
        Pay(cargo);
        return onEnd();
    }
    // Sizes outside the list use the nearest effect: with three effects, size 7 plays index 2 and
    // size -1 plays index 0.
    Flight& flight = flights[std::clamp(size, 0, static_cast<int>(flights.size()) - 1)];
    // This flight may still be in the air with an earlier cargo. It is landed first, as the
    // assignments below would otherwise overwrite a payment and a callback that are still owed.
    Land(flight);
    flight.diamonds = cargo.diamonds;
    flight.tickets = cargo.tickets;
    flight.onEnd = std::move(onEnd);
    // The cargo is stored before the effect starts, so from here on LandFlights and InFlight can
    // account for it. The end callback keeps a reference to an element of the vector, so the list
    // must not grow or be reordered once flights are played.
    flight.effect->PlayMoneyFly(start, counter + kBelowCounter, std::move(pulse),
                                {&Game(), [&flight] { Land(flight); }});
}

// Plays one coin flight and one note flight of the same size together. No cargo is passed, so the
// money itself has to be added elsewhere. Without the top bar there is no counter to aim at, and
// both flights and the sound are skipped.
void FlyMoney(std::vector<Flight>& coins, std::vector<Flight>& notes, Vec2 start, int size) {
    const Ref<UIFixedUIMain> topBar = Game().FixedUIMain;
    if (!topBar) return;
    GameController::PlaySound("sfx_GetMoneyOffline");
    for (std::vector<Flight>* flights : {&coins, &notes}) {
        Fly(*flights, size, start, topBar->GetMoneyTextPos(), {topBar, &UIFixedUIMain::PlayMoneyTextPulseAnim});
    }
}

// The node is moved before the effect starts, so that the particles start out at the new position.
void PlayAt(const Ref<ParticleSystem>& effect, Vec2 position) {
    effect->GetNode()->SetWorldPosition(position);
    effect->Play();
}

void FloatMoney(const std::string& pool, const BigInteger& money, const Ref<Node>& parent, Vec2 position) {
    const DataNode item = Game().m_PoolManger->DequeueInProducts(pool);
    item._objTran->SetParent(parent);
    item._objTran->SetScale(1);
    item._objTran->Find<UIufoAddMoneyTextItem>("")->Init(item, money, position, pool);
}

struct BuffCaption {
    std::string power;
    std::string markKind;
};

// Turns a buff's strength into the text and the mark shown on its icon. A speed buff is stored as
// a factor on time, so its inverse is shown: 0.5 reads as a factor of 2. A discount of 25 reads
// "25%", and a profit factor is shown as it is. The last two match by prefix, so any ending of the
// key is accepted. An unknown key gives two empty strings.
BuffCaption CaptionOf(const std::string& buffKey, float power) {
    if (buffKey == "SpeedToProfit") return {"X" + GameState::FormatFloat(1 / power), "ProfitSpeed"};
    if (buffKey.starts_with("PropsDiscountx")) return {fmt::format("{}%", Truncate(power)), "ReducePrice"};
    if (buffKey.starts_with("PropsProfitx")) return {"X" + GameState::FormatFloat(power), "ProfitBoost"};
    return {};
}

}  // namespace

void GameController::Effects::Load(Properties& properties) {
    ReadFlights(properties, "GoldFlyEffects", goldFlyEffecList);
    ReadFlights(properties, "MoneyFlyEffects", moneyFlyEffectList);
    ReadFlights(properties, "UfoGoldFlyEffects", ufoGoldFlyEffecList);
    ReadFlights(properties, "UfoMoneyFlyEffects", ufoMoneyFlyEffectList);
    ReadFlights(properties, "DiamondFlyEffects", diamondFlyEffect);
    ReadFlights(properties, "TicketFlyEffects", ticketFlyEffect);
    levelUpPrefab = ReadPrefab(properties, "LevelUpEffect");
    ufoBurstPrefab = ReadPrefab(properties, "UfoBurstEffect");
}

void GameController::InitEffects() {
    Effects& effects = *m_Effects;
    // The level-up effect belongs to the tower's effects node, while the others are created under
    // the controller's own node.
    effects.m_LevelUpEffect = effects.levelUpPrefab.Instantiate<ParticleSystem>(Find("TowerEffects"));
    for (std::vector<Flight>* flights :
         {&effects.goldFlyEffecList, &effects.moneyFlyEffectList, &effects.ufoGoldFlyEffecList,
          &effects.ufoMoneyFlyEffectList, &effects.diamondFlyEffect, &effects.ticketFlyEffect}) {
        for (Flight& flight : *flights) {
            flight.effect = flight.prefab.Instantiate<MoneyFly>(GetNode());
            flight.effect->Init(GetNode());
        }
    }
    effects.UfoBurstEffect = effects.ufoBurstPrefab.Instantiate<ParticleSystem>(GetNode());
    // A missing burst effect is only logged here, and PlayUFOBurstEffect checks for it again
    // before playing.
    if (!effects.UfoBurstEffect) Log::Error("UFO点击特效没有手动赋值");
}

// Pays what is still in the air without waiting for the effects, so that a save made right after
// holds it. Coin and note flights are left out because they carry no cargo.
void GameController::LandFlights() {
    for (Flight& flight : m_Effects->diamondFlyEffect) Land(flight);
    for (Flight& flight : m_Effects->ticketFlyEffect) Land(flight);
}

// Adds up what LandFlights would pay, but changes nothing: flights with 5 and 3 diamonds give 8,
// and both still pay when they land.
StillOwed GameController::Effects::InFlight() const {
    StillOwed owed;
    for (const std::vector<Flight>* flights : {&diamondFlyEffect, &ticketFlyEffect}) {
        for (const Flight& flight : *flights) {
            owed.diamonds += flight.diamonds;
            owed.tickets += flight.tickets;
        }
    }
    return owed;
}

void GameController::PlayMoneyFlyEffect(Vec2 start, int size) {
    FlyMoney(m_Effects->goldFlyEffecList, m_Effects->moneyFlyEffectList, start, size);
}

void GameController::PlayUFOMoneyFlyEffect(Vec2 start, int size) {
    FlyMoney(m_Effects->ufoGoldFlyEffecList, m_Effects->ufoMoneyFlyEffectList, start, size);
}

// A count of 0 makes this flight purely visual, for diamonds that are paid elsewhere;
// FlyInDiamonds is the variant that pays on landing.
void GameController::PlayDiamondFlyEffect(int size, Vec2 start, Vec2 target, Callback<> onEnd) {
    FlyDiamonds(0, size, start, target, std::move(onEnd));
}

void GameController::PlayTicketFlyEffect(int size, Vec2 start, Vec2 target, Callback<> onEnd) {
    FlyTickets(0, size, start, target, std::move(onEnd));
}

void GameController::FlyInDiamonds(int count, int size, Vec2 start, Callback<> onEnd) {
    FlyDiamonds(count, size, start, {}, std::move(onEnd));
}

void GameController::FlyInTickets(int count, int size, Vec2 start, Callback<> onEnd) {
    FlyTickets(count, size, start, {}, std::move(onEnd));
}

void GameController::FlyDiamonds(int count, int size, Vec2 start, Vec2 target, Callback<> onEnd) {
    // Without the top bar there is nowhere to fly to, so the diamonds are paid and the callback
    // runs immediately, without a sound.
    if (!FixedUIMain) {
        Pay({.diamonds = count});
        return onEnd();
    }
    PlaySound("sfx_GetCrystal");
    // A zero target stands for "the diamond button", which is what FlyInDiamonds relies on. The
    // origin itself can therefore not be given as a target.
    Fly(m_Effects->diamondFlyEffect, size, start, target == Vec2{} ? FixedUIMain->GetDiamondBtnPos() : target,
        {FixedUIMain, &UIFixedUIMain::PlayDiamondPulseAnim}, std::move(onEnd), {.diamonds = count});
}

// Follows the same rules as FlyDiamonds, with the ticket button as the default target.
void GameController::FlyTickets(int count, int size, Vec2 start, Vec2 target, Callback<> onEnd) {
    if (!FixedUIMain) {
        Pay({.tickets = count});
        return onEnd();
    }
    PlaySound("sfx_GetTicket");
    Fly(m_Effects->ticketFlyEffect, size, start, target == Vec2{} ? FixedUIMain->GetGoldTicketBtnPos() : target,
        {FixedUIMain, &UIFixedUIMain::PlayGoldTicketPulseAnim}, std::move(onEnd), {.tickets = count});
}

void GameController::ShowLevelUpEffect(Vec2 position) { PlayAt(m_Effects->m_LevelUpEffect, position); }

void GameController::PlayUFOBurstEffect(Vec2 position) {
    if (!m_Effects->UfoBurstEffect) return Log::Error("UFO爆发特效件不存在");
    PlayAt(m_Effects->UfoBurstEffect, position);
}

void GameController::OpenUfoMoneyTextItem(const BigInteger& money, Vec2 initPos) {
    FloatMoney("moneyShowItem", money, FixedUIMain->GetNode(), initPos);
}

void GameController::OpenProductionLineMoneyTextItem(const BigInteger& money, const Ref<Node>& root, Vec2 initPos) {
    FloatMoney("LineMoneyItem", money, root, initPos);
}

Ref<ProductBuffIconItem> GameController::OpenProductLineBuffIcon(int productLineId, const std::string& buffKey) {
    const BuffCaption caption =
        CaptionOf(buffKey, GameDataUtils.m_buffNodeList.at(productLineId).at(buffKey).BuffTargetNum);
    const Ref<ProductBuffIconItem> icon = ProductBuffIconItem::AddToLine(productLineId, buffKey);
    icon->GetNode()->SetAsFirstSibling();
    icon->Init(productLineId, buffKey, caption.power, LoadProductionIcon(productLineId),
               LoadPropMarkIcon(caption.markKind), false);
    return icon;
}

Ref<ProductBuffIconItem> GameController::OpenProductLineAssetIcon(const PropsConfigs& configData) {
    const int line = configData.BuffTarget - 1;
    const Ref<ProductBuffIconItem> icon = ProductBuffIconItem::AddToLine(line, configData.StrId);
    icon->Init(line, configData.StrId, "",
               LoadAssetIconSprite(std::to_string(configData.BuffTarget) + configData.BuffType),
               LoadPropMarkIcon(configData.BuffType), true);
    return icon;
}
