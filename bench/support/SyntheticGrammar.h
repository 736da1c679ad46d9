#pragma once
// A grammar of realistic size for the generator's benchmarks: 500 rules
// across the families (transfer, some with trigger words, movement, feature
// copying, spellout of every kind with Table rules the most, clitic with
// clitic tables, phrase structure, word morphophonemic, find/replace), in
// named groups, built for the demo passage's concepts and verse shapes. WriteGrammar(path) puts it in place of a project database's
// rules in one transaction; the benchmarks do so on their copy of the demo
// project before the program loads it.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/Sql.h"

namespace bench {

// The number of rules WriteGrammar writes.
inline constexpr int SyntheticGrammarRules = 500;

// The tables of a project's rules, the groups' table first.
inline const char* const RuleTables[] = {"Rules_Groups", "Rules_Spellout", "Rules_Transfer", "Rules_PhraseStructure",
    "Rules_FeatureCopying", "Rules_Clitic", "Rules_Movement", "Rules_FindReplace", "Rules_WordMorphophonemic",
    "Rules_ThetaGridAdjustments", "Rules_PronounIdentification", "Rules_PronounSpellout", "Rules_TextPreprocessing",
    "Rules_ComplexConcepts"};

// A database of the benchmark's own, opened by path.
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
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i)
        s += (i ? "\r\n" : "") + lines[i];
    return s;
}

// The demo passage's concepts (sense A); the rest name concepts no verse
// holds, so that most rules are tried and turned away as in a real grammar.
inline const char* const Nouns[] = {"famine", "land", "name", "Elimelech", "son", "woman", "Mahlon",
                             "city", "king", "bread", "field", "wife", "day", "house"};
inline const char* const Verbs[] = {"happen", "be", "die", "marry", "go", "live", "give", "see"};

// The clause "{ (NP noun) (VP verb) }" with a trigger verb, optionally
// followed by an adposition phrase.
inline std::vector<std::string> ClauseInput(const std::string& verb, bool withAdposition)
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
inline std::string KeepAllOutput(const std::vector<std::string>& input, size_t changed, char letter)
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
inline void WriteGrammar(Database& db)
{
    for (const char* table : RuleTables) {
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
                // Trigger words the passage has: the rule is tried at every
                // word of a verse that holds one.
                if (n % 8 == 0)
                    trigger = noun + ",Aland,Bson";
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

    // Spellout: 200 rules over nouns, verbs, adpositions and adjectives, in
    // a real grammar's proportions: most are Table rules (layers of rows and
    // columns of affixes or forms, some limited to words in a given
    // structure), then Phrase Builder rules on nouns and verbs, Suppletive
    // Forms rules by entry, and simple rules of several kinds: affixes
    // (prefix, suffix), new translations, lexical form selection, and rules
    // whose features the words lack.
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
                const std::string number = std::to_string(n);
                int kind = 0, modification = 1;
                std::string parsing, baseForm = "Current entry", morpheme, parsingName, inputs, outputs;
                // The first feature letters the words of the category have
                // (and one they lack), for the tables' conditions.
                const char* const letters = f.category == 1 ? "SPX" : f.category == 2 ? "rsX" : "OZX";
                auto condition = [&](int at, int pick) {
                    return std::string(at, ',') + std::string(1, letters[pick % 3]) + ",^^";
                };
                const bool wordPhraseBuilder = n % 10 == 6 && (f.category == 1 || f.category == 2);
                if (n % 10 < 6 || (n % 10 == 6 && !wordPhraseBuilder)) {
                    // Table: one to three layers of 2 x 3 cells; the last
                    // layer tried that has a matching row and column gives
                    // its cell.
                    kind = 3;
                    modification = n % 3 == 2 ? 0 : n % 3 == 1 ? 1 : 3;
                    const int layers = 1 + n % 3;
                    std::string text;
                    for (int l = 0; l < layers; ++l) {
                        const std::string general = l == 0 ? std::string("^^") : condition(0, n + l);
                        text += "Layer " + std::to_string(l + 1) + "|" + general + ">|<2|3|";
                        text += "Row A@" + condition(0, n) + "|Row B@" + condition(0, n + 1) + "|60|";
                        for (int c = 0; c < 3; ++c)
                            text += "40|Column " + std::to_string(c + 1) + "@" + condition(c % 2, n + c + l) + "|";
                        for (int cell = 0; cell < 6; ++cell)
                            text += (modification == 3 ? "form" : "x") + number + std::string(1, char('a' + cell)) +
                                    std::to_string(l) + "|";
                        text += "~!!~";
                    }
                    parsing = text;
                    if (n % 4 == 1) {
                        // Only words of a clause that holds a verb phrase,
                        // and none of a clause with a "see" verb.
                        inputs = Lines({"(~|v-", ".~|V-", ")~|"}) + "-*-!" + Lines({"(~|v-", "Asee~|V-", ")~|"}) +
                                 "-*-";
                    }
                } else if (wordPhraseBuilder) {
                    // Phrase Builder: rows chosen by one-word structures on
                    // the word; the row's cells are affixes on the word.
                    kind = 4;
                    modification = 0;
                    morpheme = "0";
                    const char* label = f.category == 1 ? "N-" : "V-";
                    auto structure = [&](int pick) { return std::string("~|") + label + letters[pick % 3] + ","; };
                    std::string text;
                    for (int l = 0; l < 2; ++l) {
                        text += "Builder " + std::to_string(l + 1) + "|" + (l == 0 ? "" : structure(n + 2)) +
                                ">|<2|3|One@" + structure(n) + "-*-!" + structure(n + 2) + "-*->|<Two@" +
                                structure(n + 1) + "-*->|<60|40|Base@|40|Before@|40|After@|";
                        for (int row = 0; row < 2; ++row)
                            text += "Current entry|p" + number + std::to_string(row) + "-|-s" + number +
                                    std::to_string(l) + "|";
                        text += "~!!~";
                    }
                    parsing = text;
                } else if (n % 10 == 7) {
                    // Suppletive Forms: a layer for each of five entries.
                    kind = 5;
                    modification = 3;
                    std::string text;
                    for (int e = 0; e < 5; ++e) {
                        const std::string entry = std::to_string(1 + (n + 3 * e) % 20);
                        text += entry + ">|<1|2|Number@^^|60|40|One@" + condition(0, n) + "|40|Other@" +
                                condition(0, n + 1) + "|sup" + entry + "a|sup" + entry + "b|~!!~";
                    }
                    parsing = text;
                } else {
                    static const char* const patterns[] = {"S,^^", ",P,^^", "P,^^", "!S,^^", ",,A,^^", "^S,^", "K,^^"};
                    parsing = patterns[n % 7];
                    baseForm.clear();
                    switch (n % 5) {
                    case 0: modification = 1; morpheme = "s"; parsingName = "Plural"; break;
                    case 1: modification = 0; morpheme = "un"; parsingName = "Negative"; break;
                    case 2: kind = 2; modification = 0; baseForm = f.category == 2 ? "Past" : "Plural"; break;
                    case 3: modification = 3; morpheme = "word" + number; break;
                    default: modification = 1; morpheme = "ed"; parsingName = "Past"; parsing = "!" + parsing; break;
                    }
                    if (n % 2 == 1)
                        inputs = Lines({"(~|n-", ".~|N-", ")~|"}) + "-*-";
                }
                db.Insert("Rules_Spellout",
                          {"SyntacticCategory", "GroupName", "RulesName", "Status", "RuleType", "Modification",
                           "RulesParsing", "BaseForm", "Morpheme", "Parsing", "InputStructures", "OutputStructures"},
                          {f.category, name, "spellout " + number, -1, kind, modification, parsing, baseForm, morpheme,
                           parsingName, inputs, outputs});
            }
        }
    }

    // Clitics: 30 rules on noun phrases; a few match the phrases' features.
    // A third are clitic tables: the cell whose row (number) and column
    // conditions match the phrase, some columns with a condition on the
    // phrase's head noun.
    for (int g = 0; g < 3; ++g) {
        const std::string name = "Clitics " + std::to_string(g + 1);
        group(6, 101, name);
        for (int r = 0; r < 10; ++r, ++rules) {
            const int n = g * 10 + r;
            const std::string number = std::to_string(n);
            static const char* const features[] = {",,,G", "X,,,", ",Q,,", ",,,G", ",,Z,"};
            std::string clitic = "ta" + number, feature = n == 7 ? "S,,," : features[n % 5];
            if (n % 3 == 2) {
                feature.clear();
                clitic = std::string(n % 2 ? "" : "S,") + ">|<2|3|Singular@S,|Plural@P,|60|40|Any@|40|Definite@,D,^,N,"
                         "|40|Other@,X,|";
                for (int cell = 0; cell < 6; ++cell)
                    clitic += "k" + number + std::string(1, char('a' + cell)) + "|";
            }
            db.Insert("Rules_Clitic",
                      {"SyntacticCategory", "GroupName", "RulesName", "Status", "CliticType", "Clitic", "Tag",
                       "Features", "InputStructure", "CliticAttaches"},
                      {101, name, "clitic " + number, -1, n % 3, clitic, "Tag" + number, feature, "", -1});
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
    if (rules != SyntheticGrammarRules) {
        std::fprintf(stderr, "the synthetic grammar has %d rules\n", rules);
        std::abort();
    }
}

// The grammar written over the rules of the database at `path`.
inline void WriteGrammar(const std::string& path)
{
    Database db(path);
    db.Exec("BEGIN");
    WriteGrammar(db);
    db.Exec("COMMIT");
}

}  // namespace bench
