// Damages JSON documents at random: their values, their structure or their bytes.
#pragma once

#include <string>

#include <json/value.h>

#include "tests/support/Dice.h"

namespace test {

struct Mutant {
    std::string text;
    std::string changes;  // for a failure's report
};

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_dice(seed) {}

    // Makes one to three changes; the result always differs from `sound`.
    Mutant mutate(const Json::Value& sound);
    // For a text that need not be JSON.
    Mutant damageBytes(std::string text);

private:
    const Json::Value& anyOf(const Json::Value& array) { return array[m_dice.below(array.size())]; }
    Json::Value::iterator anyChild(Json::Value& parent) {
        return std::next(parent.begin(), m_dice.below(parent.size()));
    }

    // These say what they did.
    std::string changeBelow(Json::Value& parent);
    std::string changeChildren(Json::Value& parent);
    std::string changeValue(Json::Value& value);

    Json::Value otherNumber(const Json::Value& number);

    Dice m_dice;
};

}  // namespace test
