#pragma once

#include "engine/scene/Component.h"

/// Drives the first scene: it loads the main world in the background, and does the work of starting up as the shown
/// progress passes fixed marks.
class LoadingScene : public Component {
public:
    void Start() override;

    /// Called by the panel once the network time is known.
    void StartLoading() { StartCoroutine(LoadGame()); }
    void LoadButton() { StartLoading(); }
    void SetLoadingPercentage(int percentage);

    /// These read their tables into GameDataUtils. Only the last must exist.
    static void LoadRandomName();
    static void LoadShareItemInfo();
    static void LoadReward();
    static void LoadPropsAds();
    /// Gives a player who has never had a name one from the table, and tells the game server the name.
    static void ChooseDefaultName();

    /// Set by the panel itself.
    Ref<class LoadPanel> LoadPanel;

private:
    Coroutine LoadGame();
    static void LoadPlayer();
};
