// The generator over a passage, as the Generate Text loop runs it: a copy of
// the demo project whose grammar is replaced by 500 synthetic rules across
// the families (transfer, movement, feature copying, spellout of several
// kinds, clitic, phrase structure, word morphophonemic, find/replace), and
// 1,500 analysed verses of 25-60 tokens built from the demo passage's
// clauses (noun, verb and adposition phrases). Each verse is loaded into the
// working arrays and goes through the preprocessing and every stage on a
// generator built for it (PreprocessVerse, then ExecuteRulesOnVerse), with
// no window. Items per second are verses per
// CPU-second on one core.
//
// The matcher cases isolate the inner loop: a 250-entry structure matched
// against a 60-token verse, and an output structure applied to it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "bench/support/LaunchAnswer.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "shared/TesselUtils.h"

namespace {

constexpr int BibleText = 4;
constexpr int RuthBook = 8;
// ZARN_BENCH_VERSES makes a shorter passage for a profiling run.
const int PassageVerses = [] {
    const char* n = std::getenv("ZARN_BENCH_VERSES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 1500;
}();
const char* const Project = "Generator";

// ---- The project ------------------------------------------------------------

struct Database {
    sqlite3* db = nullptr;
    explicit Database(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            std::abort();
    }
    ~Database() { sqlite3_close(db); }

    void Exec(const std::string& sql) { bench::Exec(db, sql); }

    // One row; every value is bound (numbers as numbers, so that the
    // columns' types keep them).
    struct Value {
        std::string text;
        bool number = false;
        Value(const char* s) : text(s) {}
        Value(std::string s) : text(std::move(s)) {}
        Value(int n) : text(std::to_string(n)), number(true) {}
    };
    void Insert(const std::string& table, const std::vector<std::string>& fields, const std::vector<Value>& values)
    {
        std::string sql = "INSERT INTO " + table + " (";
        std::string marks;
        for (size_t i = 0; i < fields.size(); ++i) {
            sql += (i ? ", " : "") + fields[i];
            marks += i ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
            std::abort();
        }
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i].number)
                sqlite3_bind_int(statement, int(i + 1), std::atoi(values[i].text.c_str()));
            else
                sqlite3_bind_text(statement, int(i + 1), values[i].text.c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
            std::abort();
        }
        sqlite3_finalize(statement);
    }
};

// The structure of a rule: element lines joined by CR LF.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i)
        s += (i ? "\r\n" : "") + lines[i];
    return s;
}

// The demo passage's concepts (sense A); the rest name concepts no verse
// holds, so that most rules are tried and turned away as in a real grammar.
const char* const Nouns[] = {"famine", "land", "name", "Elimelech", "son", "woman", "Mahlon",
                             "city", "king", "bread", "field", "wife", "day", "house"};
const char* const Verbs[] = {"happen", "be", "die", "marry", "go", "live", "give", "see"};

// The clause "{ (NP noun) (VP verb) }" with a trigger verb, optionally
// followed by an adposition phrase.
std::vector<std::string> ClauseInput(const std::string& verb, bool withAdposition)
{
    std::vector<std::string> s = {"{~|c-", "(~|n-", ".~|N-", ")~|", "(~|v-", "A" + verb + "~|V-", ")~|"};
    if (withAdposition) {
        s.push_back("&(~|n-");
        s.push_back("&.~|P-");
        s.push_back("&.~|N-");
        s.push_back("&)~|");
    }
    s.push_back("}~|");
    return s;
}

// The output of a structure that keeps every element and sets the letter of
// the first feature of element `changed`.
std::string KeepAllOutput(const std::vector<std::string>& input, size_t changed, char letter)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < input.size(); ++i) {
        std::string entry = input[i];
        while (!entry.empty() && (entry[0] == '&' || entry[0] == '*'))
            entry.erase(0, 1);
        if (i == changed)
            entry += std::string(1, letter) + ",";
        out.push_back(entry + "~|~|");
    }
    return Lines(out);
}

// The grammar: 500 rules across the families, in named groups.
void WriteGrammar(Database& db)
{
    for (const char* table : {"Rules_Groups", "Rules_Spellout", "Rules_Transfer", "Rules_PhraseStructure",
                              "Rules_FeatureCopying", "Rules_Clitic", "Rules_Movement", "Rules_FindReplace",
                              "Rules_WordMorphophonemic", "Rules_ThetaGridAdjustments", "Rules_PronounIdentification",
                              "Rules_PronounSpellout", "Rules_TextPreprocessing", "Rules_ComplexConcepts"}) {
        char* error = nullptr;
        // A table the demo project lacks holds no rules.
        sqlite3_exec(db.db, (std::string("DELETE FROM ") + table).c_str(), nullptr, nullptr, &error);
        sqlite3_free(error);
    }
    int rules = 0;
    auto group = [&](int ruleType, int category, const std::string& name) {
        db.Insert("Rules_Groups", {"RuleType", "SyntacticCategory", "GroupName"}, {ruleType, category, name});
    };
    const std::vector<std::string> structural = {"SyntacticCategory", "GroupName",    "RulesName",
                                                 "Status",            "TriggerWord",  "InputStructures",
                                                 "OutputStructures",  "IncludePreviousVerse"};

    // Transfer: 100 rules in 10 groups. Word rules set a feature of one
    // concept, clause rules set the verb's tense in a clause of a given verb,
    // adposition rules mark the noun after one, and rules with trigger words
    // the verse lacks are passed over before matching.
    for (int g = 0; g < 10; ++g) {
        const std::string name = "Transfer " + std::to_string(g + 1);
        group(10, 1, name);
        for (int r = 0; r < 10; ++r, ++rules) {
            const int n = g * 10 + r;
            std::string input, output, trigger;
            int category = 1;
            switch (n % 4) {
            case 0: {
                const std::string noun = std::string("A") + Nouns[n % 14];
                input = noun + "~|N-";
                output = noun + "~|N-" + std::string(1, char('K' + n % 3)) + ",~|~|";
                break;
            }
            case 1: {
                const std::vector<std::string> clause = ClauseInput(Verbs[n % 8], n % 8 == 1);
                input = Lines(clause);
                output = KeepAllOutput(clause, 5, 'Q');
                category = 2;
                break;
            }
            case 2: {
                const std::vector<std::string> phrase = {"(~|n-", "Ain~|P-", ".~|N-", ")~|"};
                input = Lines(phrase);
                output = KeepAllOutput(phrase, 2, 'L');
                category = 5;
                break;
            }
            default:
                input = std::string("A") + Nouns[7 + n % 7] + "~|N-";
                output = std::string("A") + Nouns[7 + n % 7] + "~|N-X,~|~|";
                trigger = std::string("A") + Nouns[7 + n % 7] + ",Aking";
                break;
            }
            db.Insert("Rules_Transfer", structural,
                      {category, name, "transfer " + std::to_string(n), -1, trigger, input + "-*-", output + "-*-", 0});
        }
    }

    // Movement: 30 rules in 3 groups; the clause of a verb with its subject.
    for (int g = 0; g < 3; ++g) {
        const std::string name = "Movement " + std::to_string(g + 1);
        group(7, 1, name);
        for (int r = 0; r < 10; ++r, ++rules) {
            const int n = g * 10 + r;
            const std::vector<std::string> clause = ClauseInput(Verbs[(n + 3) % 8], true);
            db.Insert("Rules_Movement", structural,
                      {2, name, "movement " + std::to_string(n), -1, "", Lines(clause) + "-*-",
                       KeepAllOutput(clause, 2, 'M') + "-*-", 0});
        }
    }

    // Feature copying: 40 rules in 4 groups, the subject's number and person
    // copied to the verb of its clause.
    for (int g = 0; g < 4; ++g) {
        const std::string name = "Agreement " + std::to_string(g + 1);
        group(1, 2, name);
        for (int r = 0; r < 10; ++r, ++rules) {
            const int n = g * 10 + r;
            const std::string verb = n % 2 ? std::string("A") + Verbs[n % 8] : std::string(".");
            const std::string structure = "2**5**" + Lines({"{~|c-", "(~|n-", ".~|N-", ")~|", "(~|v-",
                                                              verb + "~|V-", ")~|", "}~|"});
            db.Insert("Rules_FeatureCopying",
                      {"SyntacticCategory", "GroupName", "RulesName", "Status", "TypeOfRule",
                       "SourceSyntacticCategory", "SourceFeature", "NewName", "ColumnWidth", "DefaultCharacters",
                       "Structure", "OutputStructures"},
                      {2, name, "agreement " + std::to_string(n), -1, 0, 1, "Number^", "Subject Number^", "60^", "S",
                       structure, ""});
        }
    }

    // Spellout: 200 rules over nouns, verbs and adpositions, of several
    // kinds: affixes (prefix, suffix), new translations, lexical form
    // selection, and rules whose features the words lack.
    struct SpelloutFamily {
        int category;
        const char* groupPrefix;
        int groups;
    } spelloutFamilies[] = {{1, "Nouns", 8}, {2, "Verbs", 8}, {5, "Adpositions", 2}, {3, "Adjectives", 2}};
    int spelloutRule = 0;
    for (const SpelloutFamily& f : spelloutFamilies) {
        for (int g = 0; g < f.groups; ++g) {
            const std::string name = std::string(f.groupPrefix) + " " + std::to_string(g + 1);
            group(4, f.category, name);
            for (int r = 0; r < 10; ++r, ++rules, ++spelloutRule) {
                const int n = spelloutRule;
                int kind = 0, modification = 1;
                std::string parsing, baseForm, morpheme, parsingName;
                static const char* const patterns[] = {"S,^^", ",P,^^", "P,^^", "!S,^^", ",,A,^^", "^S,^", "K,^^"};
                parsing = patterns[n % 7];
                switch (n % 5) {
                case 0: modification = 1; morpheme = "s"; parsingName = "Plural"; break;
                case 1: modification = 0; morpheme = "un"; parsingName = "Negative"; break;
                case 2: kind = 2; modification = 0; baseForm = f.category == 2 ? "Past" : "Plural"; break;
                case 3: modification = 3; morpheme = "word" + std::to_string(n); break;
                default: modification = 1; morpheme = "ed"; parsingName = "Past"; parsing = "!" + parsing; break;
                }
                db.Insert("Rules_Spellout",
                          {"SyntacticCategory", "GroupName", "RulesName", "Status", "RuleType", "Modification",
                           "RulesParsing", "BaseForm", "Morpheme", "Parsing"},
                          {f.category, name, "spellout " + std::to_string(n), -1, kind, modification, parsing,
                           baseForm, morpheme, parsingName});
            }
        }
    }

    // Clitics: 30 rules on noun phrases; a few match the phrases' features.
    for (int g = 0; g < 3; ++g) {
        const std::string name = "Clitics " + std::to_string(g + 1);
        group(6, 101, name);
        for (int r = 0; r < 10; ++r, ++rules) {
            const int n = g * 10 + r;
            static const char* const features[] = {",,,G", "X,,,", ",Q,,", ",,,G", ",,Z,"};
            db.Insert("Rules_Clitic",
                      {"SyntacticCategory", "GroupName", "RulesName", "Status", "CliticType", "Clitic", "Tag",
                       "Features", "InputStructure", "CliticAttaches"},
                      {101, name, "clitic " + std::to_string(n), -1, n % 3, "ta" + std::to_string(n),
                       "Tag" + std::to_string(n), n == 7 ? "S,,," : features[n % 5], "", -1});
        }
    }

    // Phrase structure: 40 rules over noun phrases, verb phrases and clauses.
    struct PhraseFamily {
        int category;
        const char* name;
        int rules;
        const char* const* orders;
        int orderCount;
    };
    static const char* const nounPhraseOrders[] = {"8|^3|^5|^1|^", "5|^1|^", "3|^1|^", "5|^3|^1|^"};
    static const char* const verbPhraseOrders[] = {"4|^2|^", "2|^4|^", "8|^2|^"};
    static const char* const clauseOrders[] = {"101|^102|^101|^", "101|^101|^102|^", "102|^101|^101|^"};
    const PhraseFamily phraseFamilies[] = {{101, "Noun Phrase Order", 20, nounPhraseOrders, 4},
                                           {102, "Verb Phrase Order", 10, verbPhraseOrders, 3},
                                           {105, "Clause Order", 10, clauseOrders, 3}};
    for (const PhraseFamily& f : phraseFamilies) {
        for (int g = 0; g < 2; ++g) {
            const std::string name = std::string(f.name) + " " + std::to_string(g + 1);
            group(8, f.category, name);
            for (int r = 0; r < f.rules / 2; ++r, ++rules)
                db.Insert("Rules_PhraseStructure",
                          {"SyntacticCategory", "GroupName", "RulesName", "Status", "RulesFeatures", "Rule",
                           "InputStructure"},
                          {f.category, name, "order " + std::to_string(r), r == 0 ? -1 : (r % 3 ? -1 : 0), "",
                           f.orders[r % f.orderCount], ""});
        }
    }

    // Word morphophonemic: 30 rules, by characters, on trigger words.
    for (int g = 0; g < 3; ++g) {
        const std::string name = "Sounds " + std::to_string(g + 1);
        group(5, 1, name);
        for (int r = 0; r < 10; ++r, ++rules) {
            const int n = g * 10 + r;
            db.Insert("Rules_WordMorphophonemic",
                      {"SyntacticCategory", "GroupName", "RulesName", "Status", "TriggerWord", "Features",
                       "EnvironmentLocation", "PhoneticFeatures", "Input", "Output"},
                      {n % 2 ? 1 : 2, name, "sound " + std::to_string(n), -1, "", "", n % 2, "1",
                       std::string(1, char('a' + n % 26)) + "e", std::string(1, char('a' + n % 26)) + "i"});
        }
    }

    // Find/replace: 30 rules on the generated text.
    for (int g = 0; g < 3; ++g) {
        const std::string name = "Punctuation " + std::to_string(g + 1);
        group(9, 1, name);
        for (int r = 0; r < 10; ++r, ++rules) {
            const int n = g * 10 + r;
            static const char* const finds[] = {" ,", " .", "  ", " ;", "xq", "famine", " :", "!!", "zz", " ?"};
            static const char* const replaces[] = {",", ".", " ", ";", "q", "hunger", ":", "!", "z", "?"};
            db.Insert("Rules_FindReplace",
                      {"SyntacticCategory", "GroupName", "RulesName", "Status", "RuleType", "Input", "Output",
                       "PunctuationTable"},
                      {1, name, "replace " + std::to_string(n), -1, "0", finds[n % 10], replaces[n % 10], ""});
        }
    }
    if (rules != 500) {
        std::fprintf(stderr, "the synthetic grammar has %d rules\n", rules);
        std::abort();
    }
}

// The demo project as "Generator.mdb" with the synthetic grammar, the
// current language of the settings file.
void MakeGeneratorProject()
{
    static bool made = [] {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                                 "Sample.mdb"})
            bench::CopyBuilt(name);
        const std::string path = bench::CopyBuilt("English.mdb", (std::string(Project) + ".mdb").c_str()).string();
        {
            Database db(path);
            db.Exec("BEGIN");
            WriteGrammar(db);
            db.Exec("COMMIT");
        }
        return true;
    }();
    (void)made;
}

// The project loaded as the program loads it, once for the run.
CQM1Doc& GeneratorDocument()
{
    static CQM1Doc* doc = [] {
        MakeGeneratorProject();
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        {
            CQM1Doc writer;
            writer.WriteCurrentLanguage(CString::FromUtf8(Project));
        }
        bench::LaunchAnswer person;
        AfxSetScriptedPerson(&person);
        CQM1Doc* d = CQM1Doc::CreateDocument();
        AfxSetScriptedPerson(nullptr);
        if (d->CurrentLanguage != CString::FromUtf8(Project)) {
            std::fprintf(stderr, "the benchmark project was not loaded\n");
            std::abort();
        }
        d->CurrentSourceTextType = BibleText;
        return d;
    }();
    return *doc;
}

// ---- The passage ----------------------------------------------------------

// A token with everything the loader gives it.
struct Token {
    CString Source, Label, Target, Gloss, Brief;
    int Entry = -1;
};
using Tokens = std::vector<Token>;

Token TakeToken(const CQM1Doc& doc, int i)
{
    return {doc.TranslationSourceWords[i], doc.TranslationFeatures[i],      doc.TranslationTargetWords[i],
            doc.TranslationTargetGlosses[i], doc.TranslationBriefGlosses[i], doc.TranslationEntryIndexes[i]};
}

// The pieces of the demo passage: clause openers, closers and periods, and
// the noun, verb and adposition phrases (each from "(" to ")").
struct Pieces {
    Token Open, Close, Period;
    std::vector<Tokens> NounPhrases, VerbPhrases, AdpositionPhrases;
};

Pieces CutDemoPassage(CQM1Doc& doc)
{
    Pieces pieces;
    CTesselUtils utils;
    for (int verse = 1; verse <= 5; ++verse) {
        const int count = utils.LoadVerse(RuthBook, 1, verse, BibleText, &doc, FALSE, FALSE, FALSE);
        for (int i = 0; i < count; ++i) {
            const CString& word = doc.TranslationSourceWords[i];
            if (word == u"{")
                pieces.Open = TakeToken(doc, i);
            else if (word == u"}")
                pieces.Close = TakeToken(doc, i);
            else if (word == u".")
                pieces.Period = TakeToken(doc, i);
            else if (word == u"(") {
                Tokens phrase;
                int j = i;
                for (; j < count && doc.TranslationSourceWords[j] != u")"; ++j)
                    phrase.push_back(TakeToken(doc, j));
                if (j < count)
                    phrase.push_back(TakeToken(doc, j));
                const int category = CQM1Doc::GetFeatureLabelCategory(doc.TranslationFeatures[i]);
                const bool adposition =
                    phrase.size() > 3 && CQM1Doc::GetFeatureLabelCategory(phrase[1].Label) == 5;
                (adposition ? pieces.AdpositionPhrases : category == 102 ? pieces.VerbPhrases : pieces.NounPhrases)
                    .push_back(phrase);
                i = j;
            }
        }
    }
    if (pieces.NounPhrases.empty() || pieces.VerbPhrases.empty() || pieces.AdpositionPhrases.empty()) {
        std::fprintf(stderr, "the demo passage lacks its phrases\n");
        std::abort();
    }
    return pieces;
}

// 1,500 verses of 25-60 tokens: sentences of one clause each (subject,
// verb, an object or an adposition phrase or both), as the demo's are.
std::vector<Tokens> MakePassage(CQM1Doc& doc)
{
    const Pieces pieces = CutDemoPassage(doc);
    unsigned seed = 12345;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    std::vector<Tokens> passage;
    while (passage.size() < static_cast<size_t>(PassageVerses)) {
        const size_t length = 25 + next(36);
        Tokens verse;
        while (verse.size() < length) {
            Tokens clause = {pieces.Open};
            auto add = [&](const std::vector<Tokens>& from) {
                const Tokens& phrase = from[next(from.size())];
                clause.insert(clause.end(), phrase.begin(), phrase.end());
            };
            add(pieces.NounPhrases);
            add(pieces.VerbPhrases);
            const unsigned shape = next(4);
            if (shape != 1)
                add(pieces.NounPhrases);
            if (shape >= 1)
                add(pieces.AdpositionPhrases);
            clause.push_back(pieces.Close);
            clause.push_back(pieces.Period);
            if (verse.size() + clause.size() > 60)
                break;
            verse.insert(verse.end(), clause.begin(), clause.end());
        }
        if (verse.size() >= 25 && verse.size() <= 60)
            passage.push_back(std::move(verse));
    }
    return passage;
}

const std::vector<Tokens>& Passage()
{
    static const std::vector<Tokens> passage = MakePassage(GeneratorDocument());
    return passage;
}

// The verse in the working arrays, as the loader leaves it.
int PutVerse(CQM1Doc& doc, const Tokens& verse, int previousCount)
{
    const int n = static_cast<int>(verse.size());
    for (int i = 0; i < n; ++i) {
        const Token& t = verse[i];
        doc.TranslationSourceWords[i] = t.Source;
        doc.TranslationFeatures[i] = t.Label;
        doc.TranslationTargetWords[i] = t.Target;
        doc.TranslationTargetGlosses[i] = t.Gloss;
        doc.TranslationBriefGlosses[i] = t.Brief;
        doc.TranslationHistory[i].Empty();
        doc.TranslationEntryIndexes[i] = t.Entry;
        doc.TraceWordColors[i] = 0;
    }
    for (int i = n; i < previousCount && i < CQM1Doc::MaxVerseTokens; ++i) {
        doc.TranslationSourceWords[i].Empty();
        doc.TranslationFeatures[i].Empty();
        doc.TranslationTargetWords[i].Empty();
        doc.TranslationTargetGlosses[i].Empty();
        doc.TranslationBriefGlosses[i].Empty();
        doc.TranslationHistory[i].Empty();
        doc.TranslationEntryIndexes[i] = 0;
        doc.TraceWordColors[i] = 0;
    }
    return n;
}

// One verse as the Generate Text loop runs it: a generator on the stack,
// the preprocessing, then every stage (mode 2, no window). The word count
// afterwards.
int GenerateVerse(CQM1Doc& doc, int verseNumber, int wordCount)
{
    CExecuteRules engine;
    engine.Document = &doc;
    wordCount = engine.PreprocessVerse(BibleText, RuthBook, 1, verseNumber, wordCount, FALSE, FALSE, FALSE);
    return engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, wordCount, BibleText, RuthBook, 1, verseNumber, FALSE,
                                      FALSE, FALSE, FALSE, 2);
}

// What the grammar did to the passage, for the counters: changes written to
// the verses' histories per rule type, and the messages of the run.
struct PassageEffect {
    std::map<int, long> ChangesByType;
    long Messages = 0;
    long Tokens = 0;
    // FNV-1a of every verse's tokens, labels, targets, glosses, histories
    // and generated text: a change of speed must leave it as it was.
    std::uint32_t Digest = 2166136261u;
    std::FILE* Dump = nullptr;  // ZARN_BENCH_DUMP: the same as text
};

void AddToDigest(PassageEffect& effect, const CString& text)
{
    // Straight over the code units, four a step: the same digest without a
    // checked access and a loop test per unit.
    const std::u16string_view units = text.view();
    std::uint32_t digest = effect.Digest;
    std::size_t i = 0;
    for (; i + 4 <= units.size(); i += 4) {
        digest = (digest ^ static_cast<std::uint32_t>(units[i])) * 16777619u;
        digest = (digest ^ static_cast<std::uint32_t>(units[i + 1])) * 16777619u;
        digest = (digest ^ static_cast<std::uint32_t>(units[i + 2])) * 16777619u;
        digest = (digest ^ static_cast<std::uint32_t>(units[i + 3])) * 16777619u;
    }
    for (; i < units.size(); ++i)
        digest = (digest ^ static_cast<std::uint32_t>(units[i])) * 16777619u;
    effect.Digest = (digest ^ 0xFFFFu) * 16777619u;
    if (effect.Dump)
        std::fprintf(effect.Dump, "%s\n", text.ToUtf8().c_str());
}

void DigestVerse(const CQM1Doc& doc, int count, PassageEffect& effect)
{
    for (int i = 0; i < count && i < CQM1Doc::MaxVerseTokens; ++i)
        for (const CString* item : {&doc.TranslationSourceWords[i], &doc.TranslationFeatures[i],
                                    &doc.TranslationTargetWords[i], &doc.TranslationTargetGlosses[i],
                                    &doc.TranslationHistory[i]})
            AddToDigest(effect, *item);
    AddToDigest(effect, doc.GeneratedText);
}

void CountChanges(const CQM1Doc& doc, int count, PassageEffect& effect)
{
    auto digits = [](const CString& text, int at) {
        int end = at;
        while (end < text.GetLength() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        return end;
    };
    for (int i = 0; i < count; ++i) {
        const CString& history = doc.TranslationHistory[i];
        int lineStart = 0;
        for (int end = history.Find(u"\r\n"); end >= 0; lineStart = end + 2, end = history.Find(u"\r\n", lineStart)) {
            // The rule's signature "@type@category@group@rule" is the first
            // "@" number "@" number "@" of the line.
            for (int at = history.Find(u'@', lineStart); at >= 0 && at < end; at = history.Find(u'@', at + 1)) {
                const int typeEnd = digits(history, at + 1);
                if (typeEnd == at + 1 || typeEnd >= end || history[typeEnd] != u'@')
                    continue;
                const int categoryEnd = digits(history, typeEnd + 1);
                if (categoryEnd == typeEnd + 1 || categoryEnd >= end || history[categoryEnd] != u'@')
                    continue;
                ++effect.ChangesByType[_ttoi(history.Mid(at + 1, typeEnd - at - 1))];
                break;
            }
        }
    }
}

void BM_GeneratePassage(benchmark::State& state)
{
    CQM1Doc& doc = GeneratorDocument();
    const std::vector<Tokens>& passage = Passage();
    CCollectedMessages messages;
    doc.LoadFeatureCache(CString());

    // A first pass outside the timing: the rules and caches are loaded as
    // after the first verse of a run, and the counters say what the grammar
    // did.
    PassageEffect effect;
    if (const char* dump = std::getenv("ZARN_BENCH_DUMP"))
        effect.Dump = std::fopen(dump, "w");
    int previous = CQM1Doc::MaxVerseTokens;
    for (size_t v = 0; v < passage.size(); ++v) {
        const int count = GenerateVerse(doc, int(v % 5) + 1, PutVerse(doc, passage[v], previous));
        effect.Tokens += static_cast<long>(passage[v].size());
        CountChanges(doc, count, effect);
        DigestVerse(doc, count, effect);
        previous = std::max(count, static_cast<int>(passage[v].size()));
    }
    effect.Messages = static_cast<long>(messages.Messages().size());
    if (effect.Dump)
        std::fclose(effect.Dump);
    std::fprintf(stderr, "passage digest %08x\n", effect.Digest);

    size_t v = 0;
    for (auto _ : state) {
        const Tokens& verse = passage[v];
        const int count = GenerateVerse(doc, int(v % 5) + 1, PutVerse(doc, verse, previous));
        previous = std::max(count, static_cast<int>(verse.size()));
        v = (v + 1) % passage.size();
    }
    state.SetItemsProcessed(state.iterations());
    const double verses = static_cast<double>(passage.size());
    state.counters["tokens/verse"] = effect.Tokens / verses;
    state.counters["messages"] = static_cast<double>(effect.Messages);
    state.counters["digest"] = static_cast<double>(effect.Digest);
    for (const auto& [type, changes] : effect.ChangesByType)
        state.counters["type" + std::to_string(type) + "/verse"] = changes / verses;
}
BENCHMARK(BM_GeneratePassage)->Unit(benchmark::kMicrosecond)->Iterations(PassageVerses);

}  // namespace
