#pragma once

#include <string>

#include "engine/core/Callback.h"

class Node;

/// Something for the platform's share sheet.
struct ShareRequest {
    enum Type { kPost, kInvitation };

    /// Shows `overlay`, if any, until the platform answers, and then runs `onAnswer`. The status does not matter: a
    /// share that the player cancels is rewarded all the same.
    void Send(const Ref<Node>& overlay, Callback<> onAnswer) const;

    Type type = kPost;
    std::string title;
    std::string text;
    /// A picture file's bytes.
    std::string picture;
    /// The number in the link's key.
    int link = 0;
};
