#include <filesystem>
#include <memory>

#include <unicode/regex.h>

#include "platform/formats/files.h"

// A player meets each game term under one word in each language, and that word names nothing else.
// assets/languages/glossary/ holds the English forms of every term and, for each language, the
// pattern of its word (a case-blind regular expression, which allows for inflection). Wherever an
// English text names a term, its translation must use the language's word for it; and a
// translation may use that word only where its English names the term.

namespace Jorvane {
namespace {

namespace fs = std::filesystem;
const fs::path kLanguages = SPADES_SOURCE_DIR "/assets/languages";

struct Text {
  std::string key;
  Json translations;  // {"en": ..., "es": ..., ...}
};

// Every text object, at any depth: each language file's entries, which are named by their keys,
// and the sample store's texts, which are named by their paths.
void CollectTexts(const std::string& key, const Json& node, std::vector<Text>& texts) {
  if (!node.is_object()) return;
  if (node.contains("en") && node["en"].is_string()) return texts.push_back({key, node});
  for (const auto& [name, child] : node.items()) {
    CollectTexts(key.empty() ? name : key + "." + name, child, texts);
  }
}

std::vector<Text> AllTexts() {
  std::vector<Text> texts;
  for (const char* prefix : {"gm", "jv"}) {
    for (const fs::directory_entry& file : fs::directory_iterator(kLanguages / prefix)) {
      CollectTexts("", Json::parse(ReadFile(file.path())), texts);
    }
  }
  CollectTexts("app_store", Json::parse(ReadFile(SPADES_SOURCE_DIR "/backend/app_store.json")),
               texts);
  return texts;
}

// Markup is not text, and a typographic apostrophe is an apostrophe.
icu::UnicodeString Plain(const std::string& text) {
  icu::UnicodeString plain = icu::UnicodeString::fromUTF8(text);
  UErrorCode status = U_ZERO_ERROR;
  icu::RegexMatcher tags("<[^>]*>", plain, 0, status);
  plain = tags.replaceAll(" ", status);
  return plain.findAndReplace(u"\u2019", u"'");
}

icu::UnicodeString English(const Text& text) {
  return Plain(text.translations.at("en")).toLower();
}

class Pattern {
 public:
  explicit Pattern(const std::string& source) {
    UErrorCode status = U_ZERO_ERROR;
    pattern_.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(source),
                                              UREGEX_CASE_INSENSITIVE, status));
    if (U_FAILURE(status)) throw std::invalid_argument("Not a pattern: " + source);
  }
  bool FoundIn(const icu::UnicodeString& text) const {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::RegexMatcher>(pattern_->matcher(text, status))->find(status);
  }

 private:
  std::unique_ptr<icu::RegexPattern> pattern_;
};

// One language's word for a term.
struct Word {
  std::string written;  // as the glossary gives it, for messages
  Pattern forms;
  // Texts that use the word in its own sense where their English words it otherwise.
  std::set<std::string, std::less<>> alsoIn;
};

struct Term {
  std::string name;
  Pattern english;
  // English phrases, in lower case, in which a form of the term means something else.
  std::vector<icu::UnicodeString> otherSenses;
  std::map<std::string, Word, std::less<>> words;  // by language

  bool NamedIn(const Text& text) const {
    icu::UnicodeString english = English(text);
    for (const icu::UnicodeString& phrase : otherSenses) {
      for (int at; (at = english.indexOf(phrase)) >= 0;) english.replace(at, phrase.length(), " ");
    }
    return this->english.FoundIn(english);
  }
};

std::vector<Term> Glossary(const std::vector<std::string>& languages) {
  const Json english = Json::parse(ReadFile(kLanguages / "glossary/en.json"));
  std::vector<Term> terms;
  for (const auto& [name, entry] : english.items()) {
    Term& term = terms.emplace_back(Term{name, Pattern(entry.at("forms")), {}, {}});
    const Json otherSenses = entry.value("otherSenses", Json::object());
    for (const auto& [phrase, sense] : otherSenses.items()) {
      term.otherSenses.push_back(icu::UnicodeString::fromUTF8(phrase).toLower());
    }
  }
  for (const std::string& language : languages) {
    const Json words = Json::parse(ReadFile(kLanguages / "glossary" / (language + ".json")));
    EXPECT_EQ(words.size(), terms.size()) << language << " names other terms than English";
    for (Term& term : terms) {
      const Json& entry = words.at(term.name);
      Word word{entry.at("words"), Pattern(entry.at("forms")), {}};
      const Json alsoIn = entry.value("alsoIn", Json::object());
      for (const auto& [key, why] : alsoIn.items()) word.alsoIn.insert(key);
      term.words.emplace(language, std::move(word));
    }
  }
  return terms;
}

std::vector<std::string> Languages(const Text& text) {
  std::vector<std::string> languages;
  for (const auto& [language, translation] : text.translations.items()) {
    if (language != "en") languages.push_back(language);
  }
  return languages;
}

// What is wrong with one language's texts, a line each.
std::vector<std::string> Faults(const std::string& language, const std::vector<Text>& texts,
                                const std::vector<Term>& terms) {
  std::vector<std::string> faults;
  for (const Term& term : terms) {
    const Word& word = term.words.at(language);
    std::set<std::string, std::less<>> alsoIn = word.alsoIn;
    for (const Text& text : texts) {
      const bool named = term.NamedIn(text);
      const bool used = word.forms.FoundIn(Plain(text.translations.at(language)));
      const bool listed = alsoIn.erase(text.key) > 0;
      const char* fault = nullptr;
      if (listed) {
        if (named || !used) fault = "is listed, but needn't be";
      } else if (named && !used) {
        fault = "names the term, but not by its word";
      } else if (used && !named) {
        fault = "uses the word for something else";
      }
      if (!fault) continue;
      faults.push_back(fmt::format("{} ({}), {} {}: \"{}\"", term.name, word.written, text.key,
                                   fault, text.translations.at(language).get<std::string>()));
    }
    for (const std::string& key : alsoIn) {
      faults.push_back(fmt::format("{} ({}), {}: no such text", term.name, word.written, key));
    }
  }
  return faults;
}

TEST(Glossary, EveryLanguageCallsEachGameTermByItsOneWord) {
  const std::vector<Text> texts = AllTexts();
  const std::vector<std::string> languages = Languages(texts.front());
  const std::vector<Term> terms = Glossary(languages);

  for (const Term& term : terms) {
    for (const icu::UnicodeString& phrase : term.otherSenses) {
      const auto says = [&](const Text& text) { return English(text).indexOf(phrase) >= 0; };
      EXPECT_TRUE(std::ranges::any_of(texts, says))
          << "No English text has an other sense of " << term.name << " that the glossary lists";
    }
  }
  for (const std::string& language : languages) {
    const std::vector<std::string> faults = Faults(language, texts, terms);
    EXPECT_TRUE(faults.empty()) << language << ", " << faults.size() << " faults:\n"
                                << fmt::to_string(fmt::join(faults, "\n"));
  }
}

}  // namespace
}  // namespace Jorvane
