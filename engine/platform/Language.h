// The language that the device is set to.
#pragma once

namespace engine {

enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

// English for a language that is not listed, and when there is no Java side to ask.
Language deviceLanguage();

}  // namespace engine
