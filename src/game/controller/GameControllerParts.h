#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "game/controller/GameController.h"

// The private parts of GameController, for its own source files only.

/// One size of a reward's flight.
struct Flight {
    Prefab prefab;
    Ref<MoneyFly> effect;
    /// What it pays as it lands, before onEnd runs.
    int diamonds = 0;
    int tickets = 0;
    /// Set while the flight is under way. It may grant a reward of its own.
    Callback<> onEnd;
};

struct GameController::Effects {
    void Load(Properties& properties);
    /// What the flights under way pay as they land.
    StillOwed InFlight() const;

    /// By the size of the reward. Coins and notes fly together.
    std::vector<Flight> goldFlyEffecList;
    std::vector<Flight> moneyFlyEffectList;
    std::vector<Flight> ufoGoldFlyEffecList;
    std::vector<Flight> ufoMoneyFlyEffectList;
    std::vector<Flight> diamondFlyEffect;
    std::vector<Flight> ticketFlyEffect;

    Prefab levelUpPrefab;
    Prefab ufoBurstPrefab;
    Ref<ParticleSystem> m_LevelUpEffect;
    Ref<ParticleSystem> UfoBurstEffect;
};

struct GameController::Looks {
    void Load(Properties& properties);

    /// From a key of the game's to the name of a sprite in an atlas.
    using NameTable = std::map<std::string, std::string>;
    NameTable turntableRealSpriteNameDIC;
    NameTable propMarkSpriteNameDIC;
    NameTable assetBGSpriteNameDIC;
    NameTable PropBGSpriteNameDIC;
    NameTable PropFrameSpriteNameDIC;
    NameTable AssetIconSpriteNameDIC;
    NameTable ButtonSpritePressedDic;
    NameTable ButtonSpriteDisabledDic;
    std::map<int, std::string> BoosterCellSpDic;
    Sprite boosterReSetIcon;

    /// The scene gives each skin its colours and its bar; the atlases give the rest.
    std::vector<ProductionSkin> m_ProductionSkin;
};
