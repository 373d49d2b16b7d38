#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "state/records/ShopRecords.h"

/// What a mail says and carries. Mails come from a server or a save, so nothing in them is taken on trust.
namespace MailContent {

/// A text of the Mail chunk, or the key itself when there is none.
std::string TextOf(const std::string& key);
/// A link has been read; any other mail has been taken.
bool IsFinished(const MailSaveInfo& mail);

/// Whether a reward can be paid. Logs why not.
bool SafeCheck(const RewardDateEmail& reward);
/// Pays nothing for a reward that fails the check.
void Pay(const RewardDateEmail& reward);
/// May be empty.
Sprite IconOf(const RewardDateEmail& reward);

}  // namespace MailContent
