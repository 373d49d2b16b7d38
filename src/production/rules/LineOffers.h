#pragma once

/// The gift packs that are offered as the tower grows.
namespace LineOffers {

/// After every press of a line's level-up button. The main world's top line brings a pack for each band of levels.
void AfterLevelUp(int line);
/// After a line has been unlocked: the fourth in an event world, the fifth and the eighth in the main world.
void AfterUnlock();

}  // namespace LineOffers
