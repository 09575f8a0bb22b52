/*
 * Fills in the ${...} of a text, either with a variable's own text or with the result of a
 * calculation. Arithmetic is a recursive descent parser: sum calls product, product calls operand,
 * and operand returns to sum for a parenthesis, while all of them move m_next forward. Failures
 * are LayoutErrors without a place, which a caller adds through Element::blame.
 */
#include "engine/layout/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/layout/Property.h"

namespace engine {
namespace {

class Arithmetic {
public:
    Arithmetic(const std::string& text, const Variables& variables) : m_text(text), m_variables(variables) {}

    float evaluate() {
        const float value = sum();
        // Text left over, as in "1 2", is an error, and so is the infinity or NaN that a division
        // by zero gives.
        if (m_next < m_text.size() || !std::isfinite(value)) reject();
        return value;
    }

private:
    float sum() {
        // Works from left to right, so 10 - 4 - 3 is 3. The loop ends when take finds no sign and
        // gives '\0'.
        float value = product();
        while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
        return value;
    }

    float product() {
        float value = operand();
        while (const char sign = take("*/%")) {
            const float right = operand();
            // fmod keeps the sign of the left side: -7 % 3 is -1.
            value = sign == '*' ? value * right : sign == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    float operand() {
        if (take("-")) return -operand();
        if (take("(")) {
            const float value = sum();
            if (!take(")")) reject();
            return value;
        }
        const std::string name = word();
        // A function takes just the next operand: floor 7 / 2 is 3.5, while floor (7 / 2) is 3.
        if (name == "floor") return std::floor(operand());
        if (name == "sin") return std::sin(radians(operand()));
        if (name == "cos") return std::cos(radians(operand()));
        if (const auto found = m_variables.find(name); found != m_variables.end())
            return Property(found->second).number();
        // An empty word means that an operand is missing, as in "2 +"; a letter means a name that
        // is no variable.
        if (name.empty() || std::isalpha(static_cast<unsigned char>(name[0]))) reject();
        return Property(name).number();
    }

    std::string word() {
        const std::size_t begin = m_next;
        // A minus ends a word, so inside a calculation a-b is a subtraction even if a variable has
        // that name.
        m_next = std::min(m_text.find_first_of(" +-*/%()", begin), m_text.size());
        return m_text.substr(begin, m_next - begin);
    }

    // Consumes the next character if it is one of `signs`.
    char take(std::string_view signs) {
        while (m_next < m_text.size() && m_text[m_next] == ' ') ++m_next;
        return m_next < m_text.size() && signs.find(m_text[m_next]) != signs.npos ? m_text[m_next++] : '\0';
    }

    [[noreturn]] void reject() const { throw LayoutError("cannot work out ${" + m_text + "}"); }

    const std::string& m_text;
    const Variables& m_variables;
    std::size_t m_next = 0;
};

std::string valueOf(const std::string& expression, const Variables& variables) {
    // A variable that is named exactly is copied as text, so it need not be a number.
    if (const auto found = variables.find(expression); found != variables.end()) return found->second;
    // Rounded, and with 0 added to turn -0 into 0, so that a whole result reads as a whole number.
    const float value = std::round(Arithmetic(expression, variables).evaluate() * 1000) / 1000 + 0.0f;
    // Has room for the largest float, which takes 39 digits. 10 / 4 comes out as "2.5" and 1 / 3
    // as "0.333".
    char digits[64];
    return {digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr};
}

}  // namespace

std::string substitute(const std::string& text, const Variables& variables) {
    std::string result;
    for (std::size_t next = 0; next < text.size(); ++next) {
        if (text.compare(next, 2, "${") == 0) {
            const std::size_t end = text.find('}', next);
            if (end == std::string::npos) throw LayoutError("\"" + text + "\" lacks a closing brace");
            result += valueOf(text.substr(next + 2, end - next - 2), variables);
            // The loop's own step then passes the brace. What was filled in is not scanned again,
            // so a ${ in a variable's text stays as it is.
            next = end;
        } else if (text.compare(next, 2, "\\n") == 0) {
            result += '\n';
            ++next;
        } else {
            result += text[next];
        }
    }
    return result;
}

}  // namespace engine
