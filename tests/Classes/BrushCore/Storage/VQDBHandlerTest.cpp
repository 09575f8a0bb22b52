/*
 * Tests of the page cipher and of the encrypted database that holds the player's rows. The
 * database tests either use the fixture's Read and Write, which take a key, or drive a VQDBHandler
 * through Init, UpdateData and Close. The rule behind most of them is that no start may lose data:
 * a file that can't be read under the given key is moved to a numbered ".unreadable-" name, and a
 * later start with the right key gets its rows back.
 */
#include <cstring>
#include <fstream>
#include <numeric>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Storage/CipherVfs.h"
#include "Classes/BrushCore/Storage/DBStore.h"
#include "Classes/BrushCore/Storage/RecentPages.h"
#include "Classes/BrushCore/Storage/SqlStatement.h"
#include "tests/Classes/BrushCore/Storage/DatabaseFixture.h"

namespace {

using VQDBHandlerTest = test::DatabaseFixture;

// Players' files depend on these words, which were worked out apart from this code.
TEST(PageCipher, KeepsItsFormat) {
    // The words count up from 0, so no two are alike and a mix-up in their order shows.
    PageCipher::Page plain;
    std::iota(plain.begin(), plain.end(), 0);
    PageCipher::Page page = plain;
    const PageCipher cipher("passphrase");
    cipher.Encipher(page);
    EXPECT_EQ(page.front(), 0xe655c42b);
    EXPECT_EQ(page.back(), 0xcc1c93d0);
    cipher.Decipher(page);
    EXPECT_EQ(page, plain);
}

TEST(PageCipher, RememberingPagesChangesNoResult) {
    const PageCipher cipher("passphrase");
    RecentPages recent("passphrase");
    for (uint32_t turn = 0; turn < 400; ++turn) {
        PageCipher::Page expected{};
        // For example 50 * 50 % 101 and 51 * 51 % 101 are both 76, so the same page comes twice in
        // a row. Turn 50 enciphers it and turn 51 deciphers it, so a result remembered for one
        // direction must not be given out for the other.
        expected.back() = turn * turn % 101;  // Some come back at once, some after they were forgotten.
        PageCipher::Page page = expected;
        turn % 3 ? cipher.Encipher(expected) : cipher.Decipher(expected);
        turn % 3 ? recent.Encipher(page) : recent.Decipher(page);
        ASSERT_TRUE(page == expected) << turn;
    }
}

TEST_F(VQDBHandlerTest, StartsWithDefaultsAndReadsWritesBackAtTheNextStart) {
    // The length is passed because the text holds a zero byte, at which a plain C string would
    // end.
    const std::string text("it's\0binary", 11);
    VQDBHandler database;
    EXPECT_FALSE(VQDBHandler::IsDBExist());
    ASSERT_TRUE(database.Init(kKey));
    EXPECT_TRUE(VQDBHandler::IsDBExist());
    EXPECT_EQ(*database.GetData(VQ_DBDATA_USER_DATA), VQUserData::Create()->toJSONStream());
    EXPECT_EQ(*database.GetData(VQ_DBDATA_SETTING), VQSetting::Create()->toJSONStream());
    ASSERT_TRUE(database.UpdateData(kRow, Value(1)) && database.UpdateData(kRow, text));
    // GetData answers with what Init loaded, so the row is still empty here although both writes
    // succeeded.
    EXPECT_EQ(*database.GetData(kRow), "");

    database.Close();
    EXPECT_FALSE(database.UpdateData(kRow, "too late"));
    // The row holds the second of the two writes, and nothing of the one refused after Close.
    EXPECT_EQ(Read(kKey), text);
    ExpectNoPlainText();
}

TEST_F(VQDBHandlerTest, StartsUnderOtherKeysCostThePlayerNothing) {
    ASSERT_TRUE(Write(kKey, "mine"));
    const std::string mine = Bytes();
    // Under either key the row is empty and can be written, as in a new database. The first of
    // them moves the player's file aside, and its bytes must still be the same after the second
    // has come and gone.
    for (const char* key : {"", kOtherKey}) {
        EXPECT_EQ(Read(key), "");
        ASSERT_TRUE(Write(key, "meanwhile"));
    }
    EXPECT_TRUE(Bytes(".unreadable-1") == mine);
    EXPECT_EQ(Read(kKey), "mine");
    EXPECT_EQ(Read(""), "meanwhile");
}

TEST_F(VQDBHandlerTest, AStartThatDiedBetweenTwoDatabasesCostsNothing) {
    ASSERT_TRUE(Write(kKey, "mine") && Write(kOtherKey, "meanwhile"));
    // With both databases set aside, no file is left at the normal path, as if a start had moved
    // one away and ended before it put the other in place.
    std::filesystem::rename(Path(), Path(".unreadable-2"));
    EXPECT_EQ(Read(kKey), "mine");
}

TEST_F(VQDBHandlerTest, KeepsADamagedFileAndTheRowsThatItStillGives) {
    VQDBHandler database;
    ASSERT_TRUE(database.Init(kKey));
    ASSERT_TRUE(database.UpdateData(kRow, "sound") && database.UpdateData(VQ_DBDATA_DYN_CONFIG, Value(3)));
    database.Close();
    // Opening for both reading and writing keeps the content; writing alone would empty the file.
    std::fstream file(Path(), std::ios::in | std::ios::out);
    // Seven bytes are overwritten in the third page from the end. The flush is needed because the
    // stream is still open when Bytes reads the file.
    file.seekp(-3 * PageCipher::kPageSize, std::ios::end) << "scratch" << std::flush;
    const std::string damaged = Bytes();

    ASSERT_TRUE(database.Init(kKey));
    EXPECT_EQ(*database.GetData(VQ_DBDATA_DYN_CONFIG), "");
    EXPECT_TRUE(database.UpdateData(VQ_DBDATA_DYN_CONFIG, "again"));
    // One row was lost with its page, but this one was carried over into the new database.
    EXPECT_EQ(Read(kKey), "sound");
    EXPECT_TRUE(Bytes(".unreadable-1") == damaged);
}

// A file that another connection holds is not the wrong database: it stays where it is, and the start fails.
TEST_F(VQDBHandlerTest, ABusyDatabaseIsReportedAndLeftAlone) {
    VQDBHandler database;
    ASSERT_TRUE(database.Init(kKey));
    ASSERT_EQ(database.CreateTableIfNeeded(), SQLITE_OK);

    // The second connection needs the same VFS and key, or it could not read the file that it is
    // to lock.
    sqlite3* holder = nullptr;
    sqlite3_open_v2(Path().c_str(), &holder, SQLITE_OPEN_READWRITE, CipherVfs());
    sqlite3_key(holder, kKey, static_cast<int>(std::strlen(kKey)));
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(database.CreateTableIfNeeded(), SQLITE_BUSY);
    database.Close();
    EXPECT_FALSE(database.Init(kKey));
    EXPECT_FALSE(std::filesystem::exists(Path(".unreadable-1")));
    // Closing the holder rolls its open transaction back and frees the lock, so the next start
    // succeeds.
    sqlite3_close(holder);
    EXPECT_EQ(Read(kKey), "");
}

TEST_F(VQDBHandlerTest, KeepsProfilesByUserId) {
    // Pasted into a statement, this id would make its condition true for every row. The removal
    // below must therefore leave ann's profile where it is.
    const std::string id = "x' OR '1'='1";
    const std::string profile = R"({"SocialUserId": "ann"})";
    VQDBHandler& database = *VQDBHandler::GetInstance();
    ASSERT_TRUE(database.Init(kKey));
    EXPECT_EQ(database.CheckAndTransferUserData(), 0);
    // QueryData loads the row again, since UpdateData alone doesn't change what GetData returns.
    ASSERT_TRUE(database.UpdateData(VQ_DBDATA_USER_DATA, profile) && database.QueryData(VQ_DBDATA_USER_DATA));
    EXPECT_EQ(database.CheckAndTransferUserData(), 2);
    EXPECT_EQ(database.CheckAndTransferUserData(), 0);

    ASSERT_TRUE(database.UpdateUserProfileById(id, "own") && database.EventUpdateUserProfileById(id, "event"));
    EXPECT_EQ(UserDataStore(id).Retrive(), "own");
    ASSERT_TRUE(database.RemoveUserProfileById(id));
    EXPECT_EQ(UserDataStore(id).Retrive(), VQUserData::Create()->toJSONStream());
    EXPECT_EQ(database.QueryUserProfileById("ann"), profile);
    // Profiles and event profiles are kept apart: removing the one under this id left the other.
    EXPECT_EQ(database.EventQueryUserProfileById(id), "event");
    ASSERT_TRUE(database.EventRemoveUserProfileById(id));
    EXPECT_EQ(database.EventQueryUserProfileById(id), "");
}

TEST_F(VQDBHandlerTest, KeepsEachDamagedRowOnceAndAppliesTheDefaults) {
    VQDBHandler& database = *VQDBHandler::GetInstance();
    // The first text is cut off and the other two are valid JSON of the wrong type. The last
    // repeats the second, to show that the same damage isn't kept twice.
    for (const char* text : {"{\"gold\": 5", "[]", "[]"}) {
        ASSERT_TRUE(database.Init(kKey));
        ASSERT_TRUE(database.UpdateData(VQ_DBDATA_USER_DATA, text) && database.UpdateData(VQ_DBDATA_SETTING, text));
        ASSERT_TRUE(database.Init(kKey));
        DBStore profileStore(VQ_DBDATA_USER_DATA);
        DBStore settingStore(VQ_DBDATA_SETTING);
        const auto profile = VQUserData::Create();
        const auto setting = VQSetting::Create();
        EXPECT_TRUE(profile->Init(&profileStore) && setting->Init(&settingStore));
        EXPECT_EQ(profile->GetGold(), 100);
        EXPECT_TRUE(setting->sound);
    }
    database.Close();

    sqlite3* db = nullptr;
    sqlite3_open_v2(Path().c_str(), &db, SQLITE_OPEN_READONLY, CipherVfs());
    sqlite3_key(db, kKey, static_cast<int>(std::strlen(kKey)));
    SqlStatement kept;
    // The damaged texts lie under keys of their own: 100 and 101 from the first turn, 200 and 201
    // from the second, and none from the third.
    kept.Prepare(db, "SELECT group_concat(KEY || '=' || CONTENT, ' ') FROM GAMEDATA WHERE KEY > 6");
    EXPECT_EQ(kept.Run().content, R"(100={"gold": 5 101={"gold": 5 200=[] 201=[])");
    // The statement may not be finalized yet. sqlite3_close would then refuse, while this call
    // puts the closing off until it is.
    sqlite3_close_v2(db);
}

}  // namespace
