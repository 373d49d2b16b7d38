/*
 * Exercises saved preferences, plain files in the data folder, and the startup checks, using real
 * temporary folders. A Services object opens the folder and closes it again when destroyed, so
 * ending its life or calling Restart stands for a new run of the program. FullDisk makes writes
 * fail for as long as it is in scope. Problems surface either as notices that a test takes from
 * the services or as a StartupError thrown while they are being built.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/TestServices.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

namespace {

// ThrowsMessage needs something to call, so construction is wrapped in a lambda. It owns a copy of
// the path, and the temporary Services is gone as soon as the call returns.
auto Starting(const std::filesystem::path& folder) {
    return [folder] { Services({.dataFolder = folder, .durableCommits = false}); };
}

auto IsNotice(Notice::Kind kind, const std::filesystem::path& path) {
    return AllOf(Field(&Notice::kind, kind), Field(&Notice::path, path));
}

// The complaint must name the culprit and stay free of line breaks.
auto FailsWithOneLine(const std::string& part) {
    return ThrowsMessage<StartupError>(AllOf(HasSubstr(part), Not(HasSubstr("\n"))));
}

}  // namespace

TEST(PreferencesTest, KeepsValuesAndTheirTypesAcrossRuns) {
    TestServices services;
    // The zero byte is appended separately because a literal converted to a string would end at
    // it. Quote, zero byte and multibyte text must survive both as key and as value.
    const std::string awkward = std::string("'; DROP TABLE preferences; ") + '\0' + "日本";
    Preferences::SetInt("int", -5);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    // This commits the doomed key first, so the later deletion has to remove a stored value and
    // not just a pending one.
    services->EndFrame();
    Preferences::DeleteKey("gone");
    services.Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -5);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // Types are kept, so a string that looks like a number does not answer GetInt and the fallback
    // of 9 is returned.
    EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    // No frame ends between this and the restart, so closing has to save both the deletion and the
    // new key, in that order.
    Preferences::SetInt("after", 1);
    services.Restart();
    EXPECT_THAT(Preferences::Keys(), ElementsAre("after"));
}

TEST(PreferencesTest, ACrashKeepsWhatWasCommittedAndNothingElse) {
    const TempFolder folder;
    const auto crash = [&folder] {
        Services services({.dataFolder = folder.Path()});
        Preferences::SetInt("money", 1);
        services.EndFrame();
        Preferences::SetInt("money", 2);
        // Leaving through _exit skips destructors, so the services cannot save the 2 while
        // closing. EXPECT_EXIT runs this in a child process, and the parent then reads what
        // reached the disk.
        _exit(0);
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(0), "");
    const Services services({.dataFolder = folder.Path(), .durableCommits = false});
    EXPECT_EQ(Preferences::GetInt("money"), 1);
}

TEST(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    TestServices services;
    Preferences::SetInt("money", 1);
    services->EndFrame();
    bool idleCommitSucceeded = false;
    {
        const FullDisk full;
        // Setting the value already stored leaves nothing to commit, so even a full disk cannot
        // make the commit below fail.
        Preferences::SetInt("money", 1);
        idleCommitSucceeded = Preferences::Commit();
        Preferences::SetInt("money", 2);
        services->EndFrame();
        // The second frame retries the same write and fails again, yet the notice expected below
        // is a single one.
        services->EndFrame();
    }
    EXPECT_TRUE(idleCommitSucceeded) << "nothing changed, so nothing is written";
    EXPECT_THAT(services->TakeNotices(), ElementsAre(IsNotice(Notice::Kind::SaveFailing, DataFolder::Root())));
    // The failed value is still pending once the disk has room, and the restart writes it.
    services.Restart();
    EXPECT_EQ(Preferences::GetInt("money"), 2);
}

TEST(PreferencesTest, AFileThatIsNoDatabaseIsSetAside) {
    const TempFolder folder;
    for (const std::string aside : {"preferences.db.damaged", "preferences.db.damaged-2"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the services open it. In the second round it replaces the good database left by the
        // first, and the name already taken forces the suffix -2.
        std::ofstream(folder.Path() / "preferences.db") << "not a database: " << aside;
        Services services({.dataFolder = folder.Path(), .durableCommits = false});
        EXPECT_THAT(services.TakeNotices(), ElementsAre(IsNotice(Notice::Kind::SaveSetAside, folder.Path() / aside)));
        EXPECT_THAT(services.TakeNotices(), IsEmpty());
        EXPECT_EQ(DataFolder::Read(aside), "not a database: " + aside);
        Preferences::SetInt("money", 1);
        EXPECT_TRUE(Preferences::Commit());
    }
}

TEST(DataFolderTest, StaysInsideTheFolder) {
    const TestServices services;
    // The explicit length of 3 carries the zero byte along. Writing also has to create the missing
    // subfolder.
    EXPECT_TRUE(DataFolder::Write("a/b.bin", std::string("x\0y", 3)));
    EXPECT_EQ(DataFolder::Read("a/b.bin"), std::string("x\0y", 3));
    EXPECT_FALSE(DataFolder::Read("a"));
    for (const char* name : {"", "../x", "a/../../x", "/x"}) EXPECT_FALSE(DataFolder::PathOf(name)) << name;

    std::set<std::string> names;
    const std::string longText(5000, '/');
    // Different texts must give different names. "a%2Fb" would collide with an encoded "a/b" if
    // the percent sign were left alone, and the two long texts share their first 5000 characters,
    // so plain truncation would merge them.
    for (const std::string& text : std::vector<std::string>{"", "..", "a/b", "a%2Fb", longText, longText + "x"}) {
        const std::string name = DataFolder::EncodeFileName(text);
        EXPECT_TRUE(names.insert(name).second && !Strings::Contains(name, "/") && DataFolder::Write(name, "")) << name;
    }
}

TEST(DataFolderTest, AFailedWriteLeavesTheOldFile) {
    const TestServices services;
    DataFolder::Write("file", "old");
    // The lambda confines the full disk to this one write, so it is over before the old content is
    // read back.
    const bool written = [] {
        const FullDisk full;
        return DataFolder::Write("file", "new");
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(DataFolder::Read("file"), "old");
}

TEST(StartupTest, RefusesAFolderThatIsUnusableOrTaken) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "file") << "x";
    // A regular file stands where a parent folder would have to be, so the data folder cannot be
    // created.
    EXPECT_THAT(Starting(folder.Path() / "file/data"), FailsWithOneLine("Cannot write to the data folder"));

    // A flock belongs to the open file description, so a second open conflicts even within one
    // process and this descriptor can play the other copy. Closing it releases the lock.
    const int otherCopy = open((folder.Path() / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(otherCopy, LOCK_EX), 0);
    EXPECT_THAT(Starting(folder.Path()), FailsWithOneLine("already running on the data folder"));
    close(otherCopy);
    EXPECT_NO_THROW(Starting(folder.Path())());
}

TEST(StartupTest, ReadsTheSettingsOrSaysWhatIsWrong) {
    const TempFolder folder;
    const std::pair<const char*, const char*> bad[] = {
        {"{", "settings.json"},
        {R"({"server_key": "short"})", "server_key"},
        {R"({"server_host": "https://example.org"})", "server_host"},
        {R"({"time_probes": ["http://127.0.0.1/"]})", "time_probes"},
        {R"({"store_url": "file:///etc/passwd"})", "store_url"},
        {R"({"developer": "yes"})", "developer"},
    };
    for (const auto& [text, complaint] : bad) {
        // Opening the stream truncates the file, so each case is judged on its own text.
        std::ofstream(folder.Path() / "settings.json") << text;
        EXPECT_THAT(Starting(folder.Path()), FailsWithOneLine(complaint));
    }

    std::ofstream(folder.Path() / "settings.json") << R"({"server_ca_file": "ca.pem", "server_issuer": ""})";
    const Services services({.dataFolder = folder.Path(), .durableCommits = false});
    // A relative certificate path is resolved against the data folder. An empty issuer is accepted
    // as given, and a key absent from the file still has a value.
    EXPECT_EQ(Settings::Current().serverCaFile, folder.Path() / "ca.pem");
    EXPECT_EQ(Settings::Current().serverIssuer, "");
    EXPECT_EQ(Settings::Current().serverKey, "Qm2pLw9Z");
}
