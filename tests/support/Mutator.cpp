/*
 * Turns a sound document into a damaged one and describes the damage. mutate() either spoils the
 * bytes or edits the parsed tree, where changeBelow() walks down to a random place and there hands
 * over to changeChildren() for the structure or changeValue() for a single value. All choices come
 * from m_dice, so the order of the draws decides what a seed produces.
 */
#include "tests/support/Mutator.h"

#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Network/VQEnvelope.h"

namespace test {
namespace {

const Json::Value kAnyType = ParseJson(R"([null, true, false, 0, 1, 0.5, 1e40, "", "x", [], [[]], [1], {}, {"x": 1}])");
// Entries are drawn by position, so the repeated 0 and 2147483647 have twice the weight of the
// others.
const Json::Value kNumbers = ParseJson(R"([0, 0, 1, -1, -2, 2, 3, 6, 12, 13, 52, 53, 100, 1000000000, 2147483647,
    2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775808, 3e38, -3e38, 1e-30])");
const Json::Value kTexts =
    ParseJson(R"(["", "%s%n%s", "{0}", "../x", "a\u0000b", "\ud83c\udca1\n", "Ar", "Ja", "[]"])");

// Empty lists and objects count as having none, since anyChild() needs at least one to choose
// from.
bool hasChildren(const Json::Value& value) {
    return !value.empty() && (value.isArray() || value.isObject());
}

std::string brief(const Json::Value& value) {
    const std::string text = ToCompactJson(value);
    // Leaves off the last character and stops at 60, so a huge value does not flood the report.
    return text.substr(0, std::min<std::size_t>(text.size() - 1, 60));
}

}  // namespace

Mutant Mutator::mutate(const Json::Value& sound) {
    const std::string soundText = ToCompactJson(sound);
    if (m_dice.below(10) == 0) return damageBytes(soundText);

    Json::Value json = sound;
    Mutant mutant{soundText};
    // Half the time one change is planned, otherwise two or three. The text is written at the last
    // planned change; if the changes cancelled out and it still equals the sound one, the loop
    // goes on, writing after each further change until it differs.
    for (int left = m_dice.below(2) ? 1 : 2 + m_dice.below(2); left > 0 || mutant.text == soundText; --left) {
        mutant.changes += (hasChildren(json) && m_dice.below(100) > 0 ? changeBelow(json) : changeValue(json)) + "; ";
        if (left <= 1) mutant.text = ToCompactJson(json);
    }
    return mutant;
}

Mutant Mutator::damageBytes(std::string text) {
    const std::size_t at = m_dice.below(text.size());
    const std::size_t length = 1 + m_dice.below(20);
    // Taken before the damage, so the report quotes the text as it was, from up to 20 bytes ahead
    // of the spot. The text must not be empty.
    const std::string place = " at byte " + std::to_string(at) + ", " + text.substr(at - std::min(at, length), 40);
    switch (m_dice.below(6)) {
        case 0: return {text.erase(at), "cut off" + place};
        case 1: return {text.erase(at, length), "a gap" + place};
        case 2: return {text.insert(at, text.substr(at, length)), "a repeat" + place};
        // 5000 opening brackets, digits or bytes that UTF-8 never contains.
        case 3: return {text.insert(at, 5000, "[9\xff"[m_dice.below(3)]), "a long run" + place};
        // Two of the six throws land here. The mask has exactly one bit set, so the byte does
        // change.
        default:
            text[at] = static_cast<char>(text[at] ^ (1 << m_dice.below(8)));
            return {text, "a flipped bit" + place};
    }
}

// Going down by one random child at a time gives a lone number the same chance as a table beside it.
std::string Mutator::changeBelow(Json::Value& parent) {
    // Lists have their structure changed more often than objects, one time in four against one in
    // ten. Otherwise the path grows with each level, as in "/rows/2/id = 53".
    if (m_dice.below(parent.isArray() ? 4 : 10) == 0) return changeChildren(parent);
    const auto child = anyChild(parent);
    return "/" + child.key().asString() +
           (hasChildren(*child) && m_dice.below(10) > 0 ? changeBelow(*child) : changeValue(*child));
}

std::string Mutator::changeChildren(Json::Value& parent) {
    const auto child = anyChild(parent);
    const std::string name = "/" + child.key().asString();
    // An object gets only the first two cases, since the others need positions that only a list
    // has.
    switch (m_dice.below(parent.isArray() ? 6 : 2)) {
        case 0: {
            // This may be the same child again; mutate() notices that nothing changed and goes on.
            const auto other = anyChild(parent);
            child->swap(*other);
            return name + " swapped with " + other.key().asString();
        }
        case 1:
            parent.isArray() ? parent.removeIndex(child.index(), nullptr) : parent.removeMember(child.name(), nullptr);
            return name + " dropped";
        case 2: parent.insert(child.index(), Json::Value(*child)); return name + " doubled";
        case 3: parent.resize(child.index()); return name + " and all after it dropped";
        default: {
            // A whole column, so that the damage is in whichever row the game looks at.
            if (!child->isObject() || child->empty()) return name + changeValue(*child);
            const auto cell = anyChild(*child);
            const std::string change = changeValue(*cell);
            // Rows that lack the member gain it; entries that are not objects stay as they are.
            for (Json::Value& row : parent) {
                if (row.isObject()) row[cell.name()] = *cell;
            }
            return "/*/" + cell.name() + change;
        }
    }
}

// Mostly keeps the type, since a wrong one is refused at the door and tries nothing behind it.
std::string Mutator::changeValue(Json::Value& value) {
    if (m_dice.below(5) == 0 || value.isNull() || value.isObject() || value.isArray()) {
        const bool wasList = value.isArray();
        // A list becomes, half the time, a list of one number: still the right type, but with odd
        // content.
        value = wasList && m_dice.below(2) ? ToJson(std::vector{anyOf(kNumbers)}) : anyOf(kAnyType);
    } else if (value.isBool()) {
        value = !value.asBool();
    } else if (value.isNumeric()) {
        value = otherNumber(value);
    } else if (Json::Value inner = ParseJson(value.asString()); !inner.isNull()) {
        hasChildren(inner) ? changeBelow(inner) : changeValue(inner);
        value = ToCompactJson(inner);
    } else {
        value = m_dice.below(10) == 0 ? Json::Value(std::string(3000, 'W')) : anyOf(kTexts);
    }
    return " = " + brief(value);
}

Json::Value Mutator::otherNumber(const Json::Value& number) {
    if (!number.isInt64() || m_dice.below(4) > 0) return anyOf(kNumbers);
    // The neighbouring number tries limits that are off by one. At the end of the 64-bit range, a
    // plain addition would overflow.
    return SaturatingAdd<Json::Int64>(number.asInt64(), m_dice.below(2) ? 1 : -1);
}

}  // namespace test
