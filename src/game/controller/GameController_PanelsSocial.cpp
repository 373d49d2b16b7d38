#include "game/controller/GameController.h"
#include "social/invites/UIFriendInvitePanel.h"

Ref<Node> GameController::GetInviteRect() const {
    return FriendInvitePanel ? FriendInvitePanel->InviteGroupRect : nullptr;
}
