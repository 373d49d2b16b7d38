/*
 * Builds the inbox from the built-in mails and a server list, and keeps it in step with the saved
 * list. AnalysisOriginalMail or DealWithOriginalMail must run before AnalysisMailData, which
 * copies the built-in mails they gathered and then adds the server's. A server mail goes through
 * ReadServerMail, where flags saved on this device win over the server's status, and then
 * SaveData, which writes it to both the inbox and the saved list. Later changes of a flag go
 * through SetFlag, which also writes to both.
 */
#include "social/mail/ServerMailController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "platform/server/StatisticsService.h"
#include "social/mail/MailContent.h"
#include "state/GameDataUtils.h"

namespace {

/// The bits of the status that the server keeps for a mail.
enum MailStatus { kRead = 2, kTaken = 4, kDeleted = 8, kDelivered = 16 };

constexpr int kStoreMail = 2;

// Assigns over the one instance, so references handed out by Instance() keep pointing to a live
// object.
const StaticReset kReset([] { ServerMailController::Instance() = {}; });

// A mail that has been read and taken gives 16 + 2 + 4 = 22.
int StatusOf(const MailSaveInfo& mail) {
    return kDelivered | (mail.IsAlreadyRead ? kRead : 0) | (mail.IsAlreadyGetReward ? kTaken : 0) |
           (mail.IsAlreadyDelete ? kDeleted : 0);
}

// Ids start at 0 and the text keys at 1, so id 0 uses MailObjNewTitle1. A mail without rewards
// becomes a link and starts as taken, which keeps it out of HasRewardToTake.
MailSaveInfo BuiltInMail(int id, const std::vector<RewardDateEmail>& rewards, const std::string& link = {}) {
    const std::string number = std::to_string(id + 1);
    return {.Id = id,
            .Title = "MailObjNewTitle" + number,
            .Excontent = "MailObjNewContent" + number,
            .Content = "MailObjNewContent" + number,
            .IsLink = rewards.empty(),
            .LinkAddress = link,
            .RewardArray = rewards,
            .isLocalMail = true,
            .IsAlreadyGetReward = rewards.empty()};
}

std::vector<RewardDateEmail> ReadRewards(const JsonValue& list) {
    if (!list.IsArray()) Log::Info("====tempArray为空====");
    std::vector<RewardDateEmail> rewards;
    for (size_t i = 0; i < list.AsArray().size(); ++i) {
        const JsonValue& row = list.AsArray()[i];
        const RewardDateEmail reward{row["rewardType"].ToString(), row["rewardContext"].ToString(),
                                     row["rewardNum"].AsInt()};
        // A reward that fails the check is left out, and the mail keeps its others.
        if (MailContent::SafeCheck(reward)) {
            rewards.push_back(reward);
        } else {
            Log::Error("第几个奖励配置错误: {}", i);
        }
    }
    return rewards;
}

}  // namespace

ServerMailController& ServerMailController::Instance() {
    static ServerMailController instance;
    return instance;
}

// Appends to the saved list without looking for ids already there, so a second call would store
// the built-in mails twice.
void ServerMailController::AnalysisOriginalMail() {
    tempOriginalMailDict.clear();
    for (const MailSaveInfo& mail : {BuiltInMail(0, {{"Diamond", "", 15}}), BuiltInMail(1, {{"TimeJump", "TJ-1d", 1}}),
                                     BuiltInMail(kStoreMail, {}, Settings::Current().storeUrl)}) {
        tempOriginalMailDict[mail.Id] = mail;
        Log::Info("解析初始邮件ID: {}", mail.Id);
        GameDataUtils.MailDataInfosList.push_back(mail);
    }
}

void ServerMailController::DealWithOriginalMail() {
    tempOriginalMailDict.clear();
    for (const MailSaveInfo& mail : GameDataUtils.MailDataInfosList) {
        // Where the list holds several records of one id, the last one that is not deleted wins.
        if (mail.isLocalMail && !mail.IsAlreadyDelete) tempOriginalMailDict[mail.Id] = mail;
    }
}

bool ServerMailController::AsksForARating(const MailSaveInfo& mail) {
    return mail.isLocalMail && mail.Id == kStoreMail;
}

void ServerMailController::AnalysisMailData(const JsonArray* mailList) {
    mailDataDict.clear();
    // The built-in mails go in first and count towards the capacity: three of them leave room for
    // 27 more.
    AddOriginalMail();
    if (!mailList) return Log::Info("====mailList为空====");
    for (const JsonValue& element : *mailList) SaveData(ReadServerMail(element.AsObject()));
}

void ServerMailController::AddOriginalMail() {
    for (const auto& [id, mail] : tempOriginalMailDict) mailDataDict[id] = mail;
    // The store's page is a setting, which may have changed since the mail was saved.
    if (MailSaveInfo* mail = mailDataDict.Find(kStoreMail)) mail->LinkAddress = Settings::Current().storeUrl;
}

MailSaveInfo ServerMailController::ReadServerMail(const JsonObject& element) {
    MailSaveInfo mail;
    mail.Id = Strings::ParseInt(element["mailId"].ToString()).value_or(0);
    mail.Title = element["title"].AsString();
    mail.Excontent = element["excontent"].AsString();
    mail.Content = element["content"].AsString();
    mail.LinkAddress = element["linkAddress"].AsString();
    mail.IsLink = !mail.LinkAddress.empty();
    // A mail with a link carries no rewards, so a reward list sent along with one is not read.
    if (!mail.IsLink) mail.RewardArray = ReadRewards(element["rewardArray"]);

    const int serverStatus = element.GetInt("mailStatus");
    // A mail that is new to this device has no saved status, and only then does the server's
    // apply.
    const int status = ChangeServerData(mail.Id, serverStatus).value_or(serverStatus);
    // Having no rewards counts as taken, be it a link, plain text or a mail whose rewards all
    // failed the check. A status of 6 is 2 + 4, both read and taken.
    mail.IsAlreadyGetReward = (status & kTaken) || mail.RewardArray.empty();
    mail.IsAlreadyRead = status & kRead;
    mail.IsAlreadyDelete = status & kDeleted;
    return mail;
}

std::optional<int> ServerMailController::ChangeServerData(int id, int serverNum) {
    const int index = GetLocalMailData(id);
    if (index < 0) return std::nullopt;
    const int status = StatusOf(GameDataUtils.MailDataInfosList[index]);
    // If the device has 22, read and taken, and the server sends 18, only read, then 22 is
    // reported back and used.
    if (status != serverNum) {
        StatisticsService::SetQueue_112({{"type", "mail"}, {"mailId", std::to_string(id)}, {"mailStatus", status}});
    }
    return status;
}

void ServerMailController::SaveData(const MailSaveInfo& mail) {
    if (mailDataDict.size() >= kCapacity) return Log::Error("========超出邮件最大上限=======");
    // A deleted mail is not shown, and its saved record, if there is one, stays as it is. That
    // record keeps the mail deleted when the server lists it again.
    if (mail.IsAlreadyDelete) return;
    mailDataDict[mail.Id] = mail;
    SaveServerMailToLocal(mail);
}

// Replaces every saved record of the id, texts and rewards included. The flags of a known mail
// survive, since ReadServerMail took them from the saved list.
void ServerMailController::SaveServerMailToLocal(const MailSaveInfo& mailInfo) {
    std::vector<MailSaveInfo>& saved = GameDataUtils.MailDataInfosList;
    if (GetLocalMailData(mailInfo.Id) < 0) return saved.push_back(mailInfo);
    const auto isSame = [&](const MailSaveInfo& mail) { return mail.Id == mailInfo.Id; };
    std::replace_if(saved.begin(), saved.end(), isSame, mailInfo);
}

int ServerMailController::GetLocalMailData(int id) {
    const std::vector<MailSaveInfo>& saved = GameDataUtils.MailDataInfosList;
    const auto found =
        std::find_if(saved.begin(), saved.end(), [id](const MailSaveInfo& mail) { return mail.Id == id; });
    return found == saved.end() ? -1 : static_cast<int>(found - saved.begin());
}

// The inbox has to hold the id, or else the saved records are left untouched as well.
void ServerMailController::SetFlag(int id, bool MailSaveInfo::*flag) {
    MailSaveInfo* shown = mailDataDict.Find(id);
    if (!shown) return Log::Error("不存在key：{}", id);
    shown->*flag = true;
    if (GetLocalMailData(id) < 0) Log::Error("本地不存在该邮件的数据");
    // Every record of the id: the next start shows the last one.
    for (MailSaveInfo& saved : GameDataUtils.MailDataInfosList) {
        if (saved.Id == id) saved.*flag = true;
    }
}

void ServerMailController::Collect(int id) {
    const MailSaveInfo* mail = mailDataDict.Find(id);
    // Must be read before SetFlag, after which every mail looks taken. The flag is set ahead of
    // the payment, so a repeated call pays nothing.
    const bool isOwed = mail && !mail->IsAlreadyGetReward;
    SetFlag(id, &MailSaveInfo::IsAlreadyGetReward);
    if (!isOwed) return;
    for (const RewardDateEmail& reward : mail->RewardArray) MailContent::Pay(reward);
}

void ServerMailController::Delete(int id) {
    // Has to come before the erase: SetFlag gives up on an id that the inbox lacks, and the
    // deletion would not be saved.
    SetFlag(id, &MailSaveInfo::IsAlreadyDelete);
    mailDataDict.erase(id);
}

bool ServerMailController::HasRewardToTake() const {
    return std::any_of(mailDataDict.begin(), mailDataDict.end(),
                       [](const auto& entry) { return !entry.second.IsAlreadyGetReward; });
}

// Unlike HasRewardToTake, this counts unread links too. Unread plain text counts in neither,
// because it is marked as taken from the start.
bool ServerMailController::HasUnfinishedMail() const {
    return std::any_of(mailDataDict.begin(), mailDataDict.end(),
                       [](const auto& entry) { return !MailContent::IsFinished(entry.second); });
}
