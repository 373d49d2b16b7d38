#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "state/records/ShopRecords.h"

class JsonArray;
class JsonObject;

/// The inbox: the built-in mails and those of a server list. It is built once, at start-up, and outlives world
/// changes. Its records are copies of the saved ones in GameDataUtils.MailDataInfosList, so flags are set through it.
class ServerMailController {
public:
    static constexpr size_t kCapacity = 30;

    static ServerMailController& Instance();

    /// Once the saved list is loaded: creates the built-in mails on a first start, or else collects those that are
    /// left.
    void AnalysisOriginalMail();
    void DealWithOriginalMail();
    /// Rebuilds the inbox from the built-in mails and, if there is one, a server's list.
    void AnalysisMailData(const JsonArray* mailList = nullptr);
    /// The server offers no request for its list.
    static void RequestMailData() {}

    /// A flag only ever goes from clear to set. An id that the inbox lacks is logged.
    void MarkRead(int id) { SetFlag(id, &MailSaveInfo::IsAlreadyRead); }
    /// Pays a mail's rewards, unless they have been taken. Needs a game scene.
    void Collect(int id);
    void Delete(int id);
    bool HasRewardToTake() const;
    /// A link that has not been read, or a reward that has not been taken.
    bool HasUnfinishedMail() const;

    /// The built-in mail that asks the player to rate the game, whose link is the store's page.
    static bool AsksForARating(const MailSaveInfo& mail);

    /// The index of the first saved mail with that id, or -1.
    static int GetLocalMailData(int id);

    OrderedMap<int, MailSaveInfo> mailDataDict;

private:
    void AddOriginalMail();
    static MailSaveInfo ReadServerMail(const JsonObject& element);
    /// This device's status of a mail that it knows. The server is told when its own differs.
    static std::optional<int> ChangeServerData(int id, int serverNum);
    void SaveData(const MailSaveInfo& mail);
    static void SaveServerMailToLocal(const MailSaveInfo& mailInfo);
    void SetFlag(int id, bool MailSaveInfo::*flag);

    /// The built-in mails that are not deleted, as of the last load.
    OrderedMap<int, MailSaveInfo> tempOriginalMailDict;
};
