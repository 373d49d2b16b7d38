#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"

class AdPlaceholder;
class Engine;

/// The SDK's advertisements: a placeholder for each video and interstitial, and no banners.
class Advertiser : public Object {
public:
    explicit Advertiser(Engine& engine) : m_Engine(engine) {}

    /// Tells the game that both kinds are ready.
    static void AnnounceAll();
    /// `request` is JSON text with an "adType".
    void Show(std::string_view request);
    /// Reports the outcome once the placeholder is gone and the game has its focus back. In that order the game knows
    /// the return of its focus for the end of an advertisement, and does not greet a player who was never away.
    void Update();

private:
    Engine& m_Engine;
    /// The kind that is on the screen, or whose outcome is not reported yet.
    std::optional<int> m_Playing;
    Ref<AdPlaceholder> m_Placeholder;
    bool m_Watched = false;
};
