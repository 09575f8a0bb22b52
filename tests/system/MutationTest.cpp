// Damaged saves and server replies are refused or applied whole, and the game goes on.
//
// MUTATION_COUNT sets the number of mutants and MUTATION_SEED the first life's seed. A life is one process: it starts
// on damaged rows and replies, and is then given new ones before each further tour.

#include <fstream>
#include <iostream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Storage/DBStore.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "Classes/Network/VQEnvelope.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "engine/base/Clock.h"
#include "engine/platform/HttpClient.h"
#include "libKelSDK/core/KelLog.h"
#include "tests/support/Environment.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Mutator.h"
#include "tests/support/Process.h"
#include "tests/support/Require.h"
#include "tests/support/Rounds.h"
#include "tests/support/Screens.h"
#include "tests/system/Tour.h"

namespace {

using test::require;

// An upper bound for the share that one life is given. The share is checked between tours, so a
// life may try more: one reload alone makes 4 to 25 mutants, or 3 to 17 where no round is
// restored.
constexpr int kMutantsPerLife = 500;
constexpr int kAttempts = 8;
// The default action of SIGALRM ends the process, so a life that hangs ends like one that crashes.
// The alarm is set anew before each reload, so the limit covers one reload and tour, not the whole
// life.
constexpr unsigned kHangSeconds = 200;

// Whether `held` is what was `sent`, wherever both say something. Rows may have been sorted, and twins merged.
bool agrees(const Json::Value& sent, const Json::Value& held) {
    // Covers a member that one side lacks, since looking up a missing name in a const value gives
    // null.
    if (sent.isNull() || held.isNull()) return true;
    if (sent.isObject() && held.isObject()) {
        // Goes through the held members, so a member that was sent but not kept passes.
        for (auto member = held.begin(); member != held.end(); ++member) {
            if (!agrees(sent[member.name()], *member)) return false;
        }
        return true;
    }
    if (sent.isArray() && held.isArray()) {
        // The row at the same place is tried first, then all others. Sent [5, 7, 7] agrees with
        // held [7, 5], as each held row has a source, but not with [5, 8]. Dropped rows pass.
        for (Json::ArrayIndex i = 0; i < held.size(); ++i) {
            const auto isSource = [&](const Json::Value& row) { return agrees(row, held[i]); };
            if (!(i < sent.size() && isSource(sent[i])) && std::none_of(sent.begin(), sent.end(), isSource))
                return false;
        }
        return true;
    }
    if (sent.isArray() || sent.isObject() || held.isArray() || held.isObject()) return false;
    // A number may be held as text, so a sent 5 agrees with a held "5". The reverse is refused by
    // the next line.
    if (held.isString()) return sent.asString() == held.asString();
    if (sent.isString()) return false;
    // A sent 1 agrees with a held true. Other numbers are compared as floats, so 0.1 still agrees
    // after being held in a float, and 16777217 agrees with 16777216.
    return held.isBool() ? sent.asBool() == held.asBool() : sent.asFloat() == held.asFloat();
}

Json::Value without(Json::Value json, std::initializer_list<const char*> keys) {
    for (const char* key : keys) json.removeMember(key);
    return json;
}

// A table counts as one value. Only a damaged value may be skipped.
void requireValueByValue(const Json::Value& sound, const Json::Value& sent, const Json::Value& before,
                         const Json::Value& after) {
    for (const std::string& key : sound.getMemberNames()) {
        const Json::Value& value = JsonMember(sent, key.c_str());
        // Objects are entered, so that each member is judged by itself. Arrays take the other
        // branch and are judged as a whole.
        if (sound[key].isObject()) {
            requireValueByValue(sound[key], value, before[key], after[key]);
        } else {
            // With a sound value of 5 and a sent 5, the result must agree with 5, even if its
            // neighbours were damaged. With a sent -3, the result may be either -3 or what was
            // there before.
            const bool skipped = after[key] == before[key] && value != sound[key];
            require(skipped || agrees(value, after[key]), key + " was applied in part, or lost to other damage");
        }
    }
}

// The documents of a player who has some history and is in the middle of a round.
std::string soundDocuments() {
    KelRedirectLog([](int, const char*) {});
    test::Game game;
    Json::Value sound;
    const auto addRound = [&](const std::shared_ptr<VQPokerLevel>& level) {
        // The fixed deal and the limit of 20 moves leave the same unfinished round each time, so
        // the documents do not depend on a seed.
        test::layDeal(*level, test::knownDeal());
        test::playRound(*level, 20);
        sound["rounds"].append(level->toJSON());
    };
    game.profile().IncreaseChips(400000);
    if (isBasic()) addRound(test::startBasicRound());
    if (!isBasic()) addRound(test::startVegasRound(VQ_MIN_GAME_WHEEL));
    if (!isBasic()) addRound(test::startVegasRound(VQ_MIN_GAME_SCRATCHER));
    if (isGameVersionFairClassic()) addRound(test::startClassicRound());
    for (const bool vegas : {false, true}) game.profile().UpdateRecord(vegas, 150, 300, 120);
    game.profile().DoTryRate();

    sound["profile"] = game.profile().toJSON();
    sound["profile"]["newRoundCount"] = 30;
    sound["profile"]["unlockSchemeTypesByCrystal"].append(VQ_DESK_SCHEME_FROZEN);
    sound["settings"] = game.settings().toJSON();
    sound["config"] = game.runtime().GetDynConfig()->toJSON();
    sound["config"]["admobUnits"] = ParseJson(R"(["first", "second"])");
    sound["config"]["admobParams"] = ParseJson(R"([{"interval": 5, "count": 2}, {"interval": 9, "count": 1}])");
    // A flavour's unused tables would draw the damage away from those that matter.
    for (const std::string& key : sound["config"].getMemberNames()) {
        // getMemberNames returns a copy of the names, so removing members does not disturb the
        // loop.
        if (sound["config"][key].empty()) sound["config"].removeMember(key);
    }
    return ToCompactJson(sound);
}

// Plays one process's worth of damage. The same sound documents are mutated into database rows and
// server replies, a tour plays on top of them, and each load compares the game's state with what
// was sent. It keeps a reference to the sound documents, which must outlive it. Opening the diary
// empties it, so it tells of the latest life.
class Life {
public:
    // Writes what it is trying to `diary`, which outlasts a crash.
    Life(const Json::Value& sound, unsigned seed, const std::filesystem::path& diary)
        : m_sound(sound), m_dice(seed), m_mutator(~seed), m_diary(diary) {}

    // Returns how many mutants of each kind were tried and what became of them.
    Json::Value live(int mutants) {
        KelRedirectLog([](int, const char*) {});
        alarm(kHangSeconds);
        engine::HttpClient::instance().setTransport([this](const auto& request) { return answer(request); });
        test::GameOptions options;
        options.dataFolder = m_folder.path();
        options.jniChecks = host::JavaVm::Checks::Off;
        if (isGameVersionBasicLandscape()) std::swap(options.width, options.height);
        // Rows and replies must be in place before the Game is built, because its start is what
        // reads them.
        damageDatabase();
        damageReplies();
        test::Game game(options);
        test::JavaSide java;
        test::Tour tour(game, m_dice.below(1 << 30));
        // The first tour runs on the damaged start, before the count is looked at, so even a life
        // of one mutant gets its tour. The loop counts the tours after that one, which is why one
        // more is counted below.
        for (tour.run(); m_mutants < mutants; count("tours")) {
            alarm(kHangSeconds);
            m_diary << "--" << std::endl;
            java.forgetCalls();
            reload(game);
            tour.run([&] { logInAgain(game); });
        }
        count("tours");
        m_tally["mutants"] = m_mutants;
        return m_tally;
    }

private:
    // The first use finds null, which asInt turns into 0.
    void count(const std::string& what) { m_tally[what] = m_tally[what].asInt() + 1; }

    std::string record(const std::string& kind, const test::Mutant& mutant) {
        ++m_mutants;
        count(kind);
        // Written and flushed before the mutant is used, so that the last line is there even if
        // the process dies on it.
        m_diary << kind << ": " << mutant.changes << std::endl;
        return mutant.text;
    }
    std::string mutate(const std::string& kind, const Json::Value& sound) {
        return record(kind, m_mutator.mutate(sound));
    }
    const Json::Value& anyRound() { return m_sound["rounds"][m_dice.below(m_sound["rounds"].size())]; }

    // ---- The database

    void damageDatabase() {
        // The database needs a Java side before there is a Game. This one is destroyed after
        // Close, as it was declared first, and the Game later finds the rows in the same folder.
        const test::Jvm jvm(m_folder.path(), host::JavaVm::Checks::Off);
        engine::Clock::freeze(test::DeviceOptions().wallClock);
        require(VQDBHandler::GetInstance()->Init(), "no database");
        store(VQ_DBDATA_USER_DATA, mutate("profiles", m_sound["profile"]));
        store(VQ_DBDATA_SETTING, mutate("settings", m_sound["settings"]));
        store(VQ_DBDATA_DYN_CONFIG, mutate("configurations", m_sound["config"]));
        if (!isGameVersionFairOrigin()) store(VQ_DBDATA_LAST_LEVEL, mutate("rounds", anyRound()));
        VQDBHandler::GetInstance()->Close();
    }

    // Returns the row's store, which gives `text` as if the game had just started.
    IStore* store(VQ_DBDATA_TYPE key, const std::string& text) {
        VQDBHandler& database = *VQDBHandler::GetInstance();
        require(database.UpdateData(key, text) && database.QueryData(key), "the row was not written");
        // Each key keeps one store for the whole life. Map nodes do not move, so the pointer
        // handed to Init stays valid when other keys are added.
        return &m_stores.try_emplace(key, key).first->second;
    }

    // Does with new rows what a start does. A refused mutant changes nothing, so it needs no tour: the next is tried.
    void reload(test::Game& game) {
        VQCCBDialog::PopAndRemoveTillLevel(0);
        // Read once before the attempts. A refused mutant leaves the profile as it was, so the
        // version still fits the next attempt.
        const Json::Value profile = upToDateProfile(game.profile().GetDataVersion());
        untilApplied([&] { return loadWhole("profiles", VQ_DBDATA_USER_DATA, game.profile(), profile); });
        // The result is ignored here, as for the profile: if all eight are refused, the game goes
        // on with what it had.
        untilApplied([&] { return loadWhole("settings", VQ_DBDATA_SETTING, game.settings(), m_sound["settings"]); });
        loadConfiguration(*game.runtime().GetDynConfig());
        game.runtime().BeforEnterGame();
        test::navigator().RefreshViewValues();

        // Restoring needs the profile and settings already loaded above. If no mutant gives a
        // round, the tour starts at the flavour's usual first screen.
        if (!isGameVersionFairOrigin() && untilApplied([&] { return restoreRound(game.runtime()); })) {
            test::navigator().ShowGameLayer(game.runtime().GetCurrentLevel(), false);
        } else if (isBasic()) {
            game.runtime().StartBasicGame();
        } else {
            isGameVersionFairClassic() ? test::navigator().ShowHomeLayer() : test::navigator().ShowLobbyLayer();
        }
    }

    static bool untilApplied(const std::function<bool()>& attempt) {
        for (int attempts = 0; attempts < kAttempts; ++attempts) {
            if (attempt()) return true;
        }
        return false;
    }

    // An older copy would be ignored.
    Json::Value upToDateProfile(Json::Int64 version) const {
        Json::Value profile = m_sound["profile"];
        profile["dataVersion"] = std::max(version, profile["dataVersion"].asInt64());
        return profile;
    }

    template <class Record>
    bool loadWhole(const std::string& kind, VQ_DBDATA_TYPE key, Record& record, const Json::Value& sound) {
        // These are mended or skipped on their own.
        const auto lenient = {"firstLoginTime", "AnimSpeed", "SelectVegasType", "VintageLastIndex", "BonusLastIndex"};
        const std::string text = mutate(kind, sound);
        // Init loads into a record that is already in use, so comparing both states shows whether
        // the mutant was taken. The lenient members are left out, or mending one would look like
        // applying the whole.
        const Json::Value before = without(record.toJSON(), lenient);
        record.Init(store(key, text));
        const Json::Value after = without(record.toJSON(), lenient);
        // No difference counts as refused, and the caller tries another mutant.
        if (after == before) return false;
        require(agrees(ParseJson(text), after), kind + ": applied in part");
        count(kind + " applied");
        return true;
    }

    void loadConfiguration(VQDynConfig& config) {
        Json::Value sound = m_sound["config"];
        // The count of mutants has grown since the last configuration, so this value is new each
        // time. An undamaged copy that the game ignored would therefore be noticed.
        sound["showAdMinLevel"] = m_mutants;
        const std::string text = mutate("configurations", sound);
        const Json::Value sent = ParseJson(text);
        const Json::Value before = config.toJSON();
        config.Init(store(VQ_DBDATA_DYN_CONFIG, text));
        const Json::Value after = config.toJSON();
        // Unlike profile and settings, a configuration may be taken in part, value by value, so
        // there is one attempt and no refusal to look for.
        requireValueByValue(sound, sent, before, after);
        if (after != before) count("configurations applied");
    }

    bool restoreRound(VQGameRuntime& runtime) {
        const std::string text = mutate("rounds", anyRound());
        store(VQ_DBDATA_LAST_LEVEL, text);
        if (!runtime.RetriveLastLevel()) return false;
        Json::Value restored = without(runtime.GetCurrentLevel()->toJSON(), {"time"});
        restored["deskLogic"].removeMember("isDraw3");  // a classic round goes by the setting
        require(agrees(ParseJson(text), restored), "the round was restored in part");
        count("rounds applied");
        return true;
    }

    // ---- The server

    Json::Value soundReply(const std::string& path) {
        // Other paths are answered with an empty object.
        if (path != "api/login" && path != "api/tasks") return Json::objectValue;
        Json::Value reply = ParseJson(R"({"tasks": [[101, 201, 301], [102, 202, 302]]})");
        reply["time"] = static_cast<Json::Int64>(engine::Clock::wallSeconds());
        if (path == "api/tasks") return reply;
        reply["group"] = 1;
        reply["latestVersionV2"] = ParseJson(R"({"version": 65, "forceUpgrade": false, "url": "http://localhost/"})");
        reply["user"] = upToDateProfile(m_dataVersion);
        reply["config"] = m_sound["config"];
        return reply;
    }

    // In the place of the network, whose waits would take most of the time.
    engine::HttpResponse answer(const engine::HttpRequest& request) {
        // Without "api/" in the address, find gives npos, and min turns that into the length, so
        // the path is empty and substr does not throw.
        const std::string path = request.url.substr(std::min(request.url.find("api/"), request.url.size()));
        // extract also removes the entry, so a second request for the same path gets a sound
        // reply.
        const auto damaged = m_replies.extract(path);
        return {request.url, 200, damaged ? damaged.mapped() : GenerateEncryptedContent(soundReply(path))};
    }

    void damageReply(const std::string& path) {
        const Json::Value sound = soundReply(path);
        // Mostly the content is damaged and then sealed, so that the damage gets past decryption
        // to the code that reads the fields. One time in ten it is the envelope itself that is
        // damaged.
        const bool inEnvelope = m_dice.percent(90);
        m_replies[path] =
            inEnvelope ? seal(mutate(path, sound)) : mutate(path, ParseJson(GenerateEncryptedContent(sound)));
    }

    // The cipher is its own inverse.
    static std::string seal(const std::string& text) {
        // Takes text and not a Json::Value, since a mutant need not be valid JSON. Hex digits need
        // no escaping inside the quotes.
        return R"({"content": ")" + string_to_hex(GenerateDecryptedContent(string_to_hex(text))) + "\"}";
    }

    void damageReplies() {
        if (!VQVersionConfig::s_config.online) return;
        damageReply("api/login");
        damageReply("api/user/save");
    }

    // A login reply may come at any moment, however late.
    void logInAgain(test::Game& game) {
        if (!VQVersionConfig::s_config.online) return;
        // Must be set before damageReplies, which builds the login reply from it. A game at
        // version 12 is sent 22. Damage may have left a version near the limit, where a plain sum
        // would overflow.
        m_dataVersion = SaturatingAdd<Json::Int64>(game.profile().GetDataVersion(), 10);
        damageReplies();
        game.runtime().PostInitUserData();
        if (VQVersionConfig::s_config.quests && m_dice.percent(50)) {
            damageReply("api/tasks");
            // The game asks once it has run out of quests.
            game.profile().RefreshServerTask(ParseJson("[[], []]"));
            game.profile().NextTasks();
        }
    }

    const Json::Value& m_sound;
    test::Dice m_dice;
    test::Mutator m_mutator;
    std::ofstream m_diary;
    test::TempDir m_folder;
    // The game is a local of live(), so it is gone before these stores are.
    std::map<VQ_DBDATA_TYPE, DBStore> m_stores;
    std::map<std::string, std::string> m_replies;  // by path; each is given once
    Json::Int64 m_dataVersion = 0;
    int m_mutants = 0;
    Json::Value m_tally;
};

std::string tailOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const std::size_t last = text.str().rfind("--\n");
    // Goes back two marks, to show the tour before the last as well. With fewer marks, or one at
    // the very start, the whole diary is given.
    const std::size_t start = last == std::string::npos || last == 0 ? last : text.str().rfind("--\n", last - 1);
    return text.str().substr(start == std::string::npos ? 0 : start);
}

TEST(MutationInEveryFlavour, EachIsRefusedOrAppliedWholeAndTheGameGoesOn) {
    // Made in a process of its own, so that the game's singletons do not live on in this one, from
    // which each life starts.
    const Json::Value sound = ParseJson(test::inOwnProcess(soundDocuments));
    ASSERT_TRUE(sound.isObject());
    const test::TempDir folder;
    const std::filesystem::path diary = folder.path() / "diary";
    const int wanted = test::numberFromEnvironment("MUTATION_COUNT", 80);

    std::map<std::string, int> tally;
    for (int seed = test::numberFromEnvironment("MUTATION_SEED", 1), left = wanted; left > 0; ++seed) {
        // A count of 1200 gives lives of 500, 500 and 200 with seeds 1, 2 and 3. To repeat the
        // second, set the seed to 2 and the count to at least 500.
        const int mutants = std::min(left, kMutantsPerLife);
        left -= mutants;
        const Json::Value lived =
            ParseJson(test::inOwnProcess([&] { return ToCompactJson(Life(sound, seed, diary).live(mutants)); }));
        EXPECT_TRUE(lived.isObject()) << "MUTATION_SEED=" << seed << ", after\n" << tailOf(diary);
        // A life that died gives no object and adds nothing here, and the next seed is still
        // tried.
        for (const std::string& what : lived.getMemberNames()) tally[what] += lived[what].asInt();
        ++tally["starts"];
    }
    for (const auto& [what, number] : tally) std::cout << what << ": " << number << '\n';
    // If each profile were refused, all checks above would pass without having tested an applied
    // one.
    EXPECT_GT(tally["profiles applied"], 0);
}

}  // namespace
