#pragma once

class Hands;

/// What a player does now and then besides building the tower. Each begins at home, does nothing when it is not on
/// offer, and may leave panels open.
namespace Errands {

/// Opens what is new, for the guides that wait there.
void LookAround(Hands& hands);
void CollectMail(Hands& hands);
void DigForTreasure(Hands& hands);
void Equip(Hands& hands);
void HireCounselor(Hands& hands);
/// All diamonds go into the permanent multiplier, but for a small reserve.
void SpendDiamonds(Hands& hands);
void UseProps(Hands& hands);
void ClaimMissions(Hands& hands);
void ClaimPassRewards(Hands& hands);

// These take a video each.
void BoostProfits(Hands& hands);
void SpinWheel(Hands& hands);
void OpenFreeChest(Hands& hands);

}  // namespace Errands
