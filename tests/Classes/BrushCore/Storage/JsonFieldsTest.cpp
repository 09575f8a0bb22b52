/*
 * Checks how records are read from and written to JSON through a Fields method that names each
 * field once for both directions. Sample gathers the supported kinds of field, and kFull fills
 * them all. The tests write back what was read, feed in values that do not fit, and compare taking
 * a record field by field with taking it whole.
 */
#include <gtest/gtest.h>

#include "Classes/BrushCore/Storage/JsonFields.h"

namespace {

enum class Suit : int { Spade, Heart };

struct Inner {
    int id = 0;

    void Fields(JsonFields& field) {
        field.Required("id", id);
        // Fails a row with a negative id, and with it the list: the case with id -1 below expects
        // the old rows to stay.
        field.Expect(id >= 0);
    }
};

struct Sample {
    bool flag = false;
    uint8_t small = 0;
    int count = 0;
    int64_t big = 0;
    float rate = 0;
    Suit suit = Suit::Spade;
    std::string name;
    std::vector<std::shared_ptr<const Inner>> rows;
    std::set<int> ids;
    std::map<int, std::string> names;

    void Fields(JsonFields& field) {
        field("flag", flag);
        field("small", small);
        field("count", count);
        field("big", big);
        field("rate", rate);
        field("suit", suit);
        field("name", name);
        field("rows", rows);
        field("ids", ids);
        field("names", names);
    }
};

// 255 and 9223372036854775807 are the largest values of their types, and the name holds a NUL that
// would cut a C string short.
const Json::Value kFull = ParseJson(R"({"flag": true, "small": 255, "count": -4, "big": 9223372036854775807,
    "rate": 2.5, "suit": 1, "name": "é\u0000!", "rows": [{"id": 3}], "ids": [1, 2], "names": {"-7": "x"}})");

Sample Full() {
    Sample sample;
    EXPECT_TRUE(FromJson(kFull, sample));
    return sample;
}

TEST(JsonFields, WritesWhatItRead) {
    EXPECT_EQ(ToStyledJson(ToJson(Full())), ToStyledJson(kFull));
}

TEST(JsonFields, LeavesAloneWhatIsAbsentOrDoesNotFit) {
    // The bool is the result expected of FromJson. Null and unknown names pass, while a number one
    // past its type's range, such as 256 for uint8_t, does not.
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {R"({"count": null, "unknown": 1})", true},
        {R"([])", false},
        {R"({"flag": "yes"})", false},
        {R"({"small": 256})", false},
        {R"({"small": -1})", false},
        {R"({"count": 2147483648})", false},
        {R"({"count": 1.5})", false},
        {R"({"big": 9223372036854775808})", false},
        {R"({"rate": 1e300})", false},
        {R"({"suit": "heart"})", false},
        {R"({"name": 5})", false},
        {R"({"rows": [{"id": 1}, {}]})", false},
        {R"({"rows": [{"id": -1}]})", false},
        {R"({"ids": [9, null]})", false},
        {R"({"ids": {"a": 1}})", false},
        {R"({"names": {"7up": "y"}})", false},
    };
    for (const auto& [text, fits] : cases) {
        // Starts from a full record, so that a field cleared or a list half replaced by a bad
        // value shows up in the comparison.
        Sample sample = Full();
        EXPECT_EQ(FromJson(ParseJson(text), sample), fits) << text;
        EXPECT_EQ(ToJson(sample), ToJson(Full())) << text;
    }
}

TEST(JsonFields, TakesARecordFieldByFieldOrWhole) {
    // Here `count` fits and `name` does not: read whole, the record keeps its count of 0, but
    // field by field it takes the 5 and still returns false.
    const Json::Value halfBad = ParseJson(R"({"count": 5, "name": []})");
    Sample sample;
    EXPECT_FALSE(FromJsonWhole(halfBad, sample));
    EXPECT_EQ(sample.count, 0);
    EXPECT_FALSE(FromJson(halfBad, sample));
    EXPECT_EQ(sample.count, 5);
    EXPECT_EQ(JsonGet(halfBad, "count", 1), 5);
    EXPECT_EQ(JsonGet(halfBad, "name", 1), 1);
    EXPECT_EQ(JsonGet(Json::Value("no object"), "count", 1), 1);
}

TEST(JsonFields, ParsesBadTextToNull) {
    // The long run of brackets tries very deep nesting, which must also end in null and not in a
    // crash or an exception.
    const std::string cases[] = {"", "{\"a\": 1", "{} trailing", std::string(100000, '['), std::string(9, '\0')};
    for (const std::string& text : cases) EXPECT_TRUE(ParseJson(text).isNull()) << text.substr(0, 20);
    EXPECT_EQ(ParseJson("// note\n[1]").size(), 1);
}

}  // namespace
