// Rules keep their feature constraints by position: a category's source
// features first, then its target features, then the features its
// feature-copying rules copy. When the number of features of a category
// changes, every stored constraint on it gains or loses fields at the place
// of the change, so that the later fields keep pointing at their features.
// Only the constraint fields of a rule are rewritten; its other fields
// (References, Cooccurrences and the rest) keep what they hold.
#include "document/QM1Doc.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "document/RecordsetValues.h"
#include "shared/TextParts.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

using PieceRewrite = std::function<CString(const CString&)>;

// The letter that marks a category's constituents in structure texts ("~|N-");
// 0 for a category that has none. Phrase letters only where asked for.
TCHAR StructureLetter(int category, BOOL withPhrases)
{
    switch (category) {
    case 1: return u'N';
    case 2: return u'V';
    case 3: return u'A';
    case 4: return u'a';
    case 5: return u'P';
    case 6: return u'C';
    case 8: return u'r';
    default: break;
    }
    if (withPhrases) {
        switch (category) {
        case 101: return u'n';
        case 102: return u'v';
        case 103: return u'j';
        case 104: return u'd';
        case 105: return u'c';
        default: break;
        }
    }
    return 0;
}

// Rewrites every piece that follows a marker, up to the next closer (a piece
// left without its closer runs to the end of the text); the markers, the
// closers and everything between the pieces are copied unchanged.
CString RewriteAfterMarkers(const CString& text, const CString& marker, const CString& closer,
                            const PieceRewrite& rewrite)
{
    CString out;
    int from = 0;
    for (;;) {
        const int at = text.Find(marker, from);
        if (at < 0)
            break;
        const int start = at + marker.GetLength();
        int end = text.Find(closer, start);
        if (end < 0)
            end = text.GetLength();
        out += text.Mid(from, start - from) + rewrite(text.Mid(start, end - start));
        from = end;
        if (from >= text.GetLength())
            break;
    }
    return out + text.Mid(from);
}

// A spellout rule's RulesParsing by its kind: Simple (0) and Form Selection
// (2) are one feature text; a Table (3) has its features before the first
// cell and after each "@" of its cells; the other kinds hold no features.
CString RewriteSpelloutParsing(int kind, const CString& text, const PieceRewrite& rewrite)
{
    if (kind == 0 || kind == 2)
        return rewrite(text);
    if (kind != 3)
        return text;
    const int cell = text.Find(u">|<");
    if (cell < 0)
        return RewriteAfterMarkers(text, u"@", u"|", rewrite);
    return rewrite(text.Left(cell)) + u">|<" + RewriteAfterMarkers(text.Mid(cell + 3), u"@", u"|", rewrite);
}

// A phrase structure rule's constituents, each ended by "^"; a text after
// the last "^" is taken as one more constituent.
CString RewriteConstituents(const CString& rule, const std::function<CString(const CString&)>& rewrite)
{
    CString out;
    int from = 0;
    while (from < rule.GetLength()) {
        int end = rule.Find(u'^', from);
        if (end < 0) {
            out += rewrite(rule.Mid(from));
            break;
        }
        out += rewrite(rule.Mid(from, end - from)) + u"^";
        from = end + 1;
    }
    return out;
}

// The rows of a rule table that belong to groups of a rule type (and, when
// category is not 0, of that category), each once, in ID order.
CString InGroupsOf(int ruleType, int category)
{
    CString where = u"GroupName IN (SELECT GroupName FROM Rules_Groups WHERE RuleType=" + Decimal(ruleType);
    if (category != 0)
        where += u" AND SyntacticCategory=" + Decimal(category);
    return where + u")";
}

// Spellout and pronoun spellout rules refuse a RulesParsing this long, as their writer does.
constexpr int SpelloutParsingLimit = 200000;

}  // namespace

namespace {

// A rewrite that cannot be stored whole: the reason has been shown.
struct RewriteRefused {};

// Rewrites the named fields of the rows of a project rule table that the
// condition selects; a row is written only when one of its fields changed.
// A row that cannot be written stops the walk: the engine's failure (or
// RewriteRefused, after a message) reaches the caller, whose transaction
// then undoes every row. TRUE when any row changed.
// `groups` is the table whose rows the condition names the rules' groups by.
BOOL RewriteRuleRows(CQM1Doc& doc, LPCTSTR table, const CString& where, std::initializer_list<LPCTSTR> fields,
                     const std::function<CString(LPCTSTR field, const CString& text)>& rewrite,
                     LPCTSTR groups = u"Rules_Groups")
{
    if (!doc.OpenDatabase(doc.CurrentLanguage) || !HasTable(*doc.CurrentDatabase, table) ||
        !HasTable(*doc.CurrentDatabase, groups))
        return FALSE;
    if (!doc.OpenQueryRecordset(table, u"SELECT * FROM " + CString(table) + u" WHERE " + where))
        return FALSE;
    CDaoRecordset& rs = *doc.CurrentRecordset;
    BOOL changed = FALSE;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<std::pair<LPCTSTR, CString>> edits;
            BOOL tooLong = FALSE;
            for (LPCTSTR field : fields) {
                const CString before = doc.RuleText(field);
                const CString after = rewrite(field, before);
                if (after == before)
                    continue;
                if (after.GetLength() > CQM1Doc::MaxStoredText ||
                    (CString(field) == u"RulesParsing" &&
                     (CString(table) == u"Rules_Spellout" || CString(table) == u"Rules_PronounSpellout") &&
                     after.GetLength() >= SpelloutParsingLimit))
                    tooLong = TRUE;
                edits.emplace_back(field, after);
            }
            if (tooLong) {
                AfxMessageBox(u"This rule is too large.  Please reduce it, and save it again.");
                throw RewriteRefused();
            }
            if (edits.empty())
                continue;
            rs.Edit();
            for (const auto& [field, value] : edits)
                rs.SetFieldValue(field, value);
            rs.Update();
            changed = TRUE;
        }
    } catch (const CDaoException&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        doc.CloseRecordset();
        throw;
    }
    doc.CloseRecordset();
    return changed;
}

// Runs a rewrite of many rule rows as one change: the rule families it
// changed are marked stale once it is kept; a failure (shown) undoes every
// row. FALSE on failure.
BOOL RewriteAtOnce(CQM1Doc& doc, const std::function<void(std::vector<int>& changedTypes)>& rewrite)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage))
        return TRUE;
    std::vector<int> changedTypes;
    try {
        CDaoTransaction transaction(*doc.CurrentDatabase);
        rewrite(changedTypes);
        transaction.Commit();
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    } catch (const RewriteRefused&) {
        return FALSE;
    }
    for (int ruleType : changedTypes)
        doc.MarkRulesStale(ruleType);
    return TRUE;
}

}  // namespace

BOOL CQM1Doc::UpdateRulesForFeatureListChange(int category, BOOL added, int position)
{
    const TCHAR letter = StructureLetter(category, FALSE);
    ShowWaitCursor();
    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(u"Updating Rules ...");

    const int sourceCount = GetFeatureCount(category, FALSE, CString());
    const int targetCount = GetFeatureCount(category, TRUE, CString());
    const int kept = added ? sourceCount + targetCount - 1 : sourceCount + position - 1;
    // One field at the place of the change, in the category's own group of
    // a grouped feature text (the whole text when it is not grouped).
    const PieceRewrite fields = [&](const CString& piece) {
        return AdjustFeatureString(category, piece, kept, 1, added);
    };
    const CString marker = letter ? u"~|" + CString(letter) + u"-" : CString();
    const PieceRewrite structures = [&](const CString& text) {
        return letter ? RewriteAfterMarkers(text, marker, u"~|", fields) : text;
    };
    const CString own = Decimal(category);

    const BOOL stored = RewriteAtOnce(*this, [&](std::vector<int>& changedTypes) {
        for (int ruleType = 4; ruleType <= 13; ++ruleType) {
            BOOL changed = FALSE;
            switch (ruleType) {
            case 4:
                changed = RewriteRuleRows(*this, u"Rules_Spellout", u"SyntacticCategory=" + own + u" AND " +
                                          InGroupsOf(4, category), {u"RulesParsing"},
                    [&](LPCTSTR, const CString& text) {
                        return RewriteSpelloutParsing(RuleInt(u"RuleType"), text, fields);
                    });
                break;
            case 5:
                changed = RewriteRuleRows(*this, u"Rules_WordMorphophonemic",
                    u"SyntacticCategory=" + own + u" AND " + InGroupsOf(5, 0), {u"Features"},
                    [&](LPCTSTR, const CString& text) { return fields(text); });
                break;
            case 7:
            case 13:
                if (letter)
                    changed = RewriteRuleRows(*this, ruleType == 7 ? u"Rules_Movement" : u"Rules_PronounIdentification",
                        InGroupsOf(ruleType, 0), {u"InputStructures", u"OutputStructures"},
                        [&](LPCTSTR, const CString& text) { return structures(text); });
                break;
            case 8: {
                // Only a one-digit category can stand before the first "|" of
                // a constituent as two characters.
                const CString prefix = own + u"|";
                const CString inputMarker = u"0----~|" + CString(letter) + u"-";
                for (int phrase = 101; phrase <= 105; ++phrase)
                    changed |= RewriteRuleRows(*this, u"Rules_PhraseStructure",
                        u"SyntacticCategory=" + Decimal(phrase) + u" AND " + InGroupsOf(8, phrase),
                        {u"Rule", u"InputStructure"}, [&](LPCTSTR field, const CString& text) {
                            if (CString(field) == u"InputStructure")
                                return letter ? RewriteAfterMarkers(text, inputMarker, u"~|", fields) : text;
                            if (prefix.GetLength() != 2)
                                return text;
                            return RewriteConstituents(text, [&](const CString& constituent) {
                                if (constituent.Left(2) != prefix)
                                    return constituent;
                                int end = constituent.Find(u'|', 2);
                                if (end < 0)
                                    end = constituent.GetLength();
                                return prefix + fields(constituent.Mid(2, end - 2)) + constituent.Mid(end);
                            });
                        });
                break;
            }
            default:
                // Clitic, find/replace, transfer, affix hopping and theta grid
                // rules keep no constraint by these positions.
                break;
            }
            if (changed)
                changedTypes.push_back(ruleType);
            progress.SetPos((ruleType - 3) * 10);
        }
    });
    progress.DestroyWindow();
    ShowArrowCursor();
    return stored;
}

CString CQM1Doc::WithoutPhoneticField(const CString& codes, int position)
{
    if (codes == u"*" || position < 1)
        return codes;
    int start = 0;
    for (int k = 1; k < position; ++k) {
        const int comma = codes.Find(u',', start);
        if (comma < 0)
            return codes;  // the text ends before that field
        start = comma + 1;
    }
    const int end = codes.Find(u',', start);
    if (end >= 0)
        return codes.Left(start) + codes.Mid(end + 1);
    // The text's unclosed tail: the comma before it closes the field before,
    // which is matched only while it is closed, so the comma stays.
    return codes.Left(start);
}

CString CQM1Doc::RewritePhoneticPositions(LPCTSTR field, const CString& text, const CString& input,
    const CString& output, const std::function<CString(const CString&)>& codes)
{
    // Entries each ended by "^", as many as the text holds.
    const auto entries = [&codes](const CString& positions) {
        CString out, rest = positions;
        while (!rest.IsEmpty()) {
            const int caret = rest.Find(u'^');
            if (caret < 0)
                return out + codes(rest);
            out += codes(rest.Left(caret)) + u"^";
            rest = rest.Mid(caret + 1);
        }
        return out;
    };
    const CString name(field);
    if (name == u"PhoneticFeatures")
        return text.Left(1) == u"0" ? u"0" + entries(text.Mid(1)) : text;
    // The affected word is phonetic when both of its forms end with "^".
    const bool phonetic = input.Right(1) == u"^" && output.Right(1) == u"^";
    return phonetic ? entries(text) : text;
}

namespace {

// A group of phonetic cells, each ended by "|"; the empty cells, "#" (a word
// boundary) and "*" (a deleted character) hold no codes.
CString RewritePhoneticCellGroup(const CString& group, const std::function<CString(const CString&)>& codes)
{
    CString out, rest = group;
    while (true) {
        const int bar = rest.Find(u'|');
        const CString cell = bar < 0 ? rest : rest.Left(bar);
        out += cell.IsEmpty() || cell == u"#" || cell == u"*" ? cell : codes(cell);
        if (bar < 0)
            return out;
        out += u"|";
        rest = rest.Mid(bar + 1);
    }
}

// A reduplicating Simple or Table rule's Morpheme: "*", the two-digit
// reduplication code, then the stem's five cells each ended by "|"; what
// follows the cells (a Simple rule's gloss) is no code and stays.
CString RewriteReduplicatedStemCells(const CString& morpheme, const std::function<CString(const CString&)>& codes)
{
    if (morpheme.GetLength() < 3)
        return morpheme;
    int end = 3;
    for (int cell = 0; cell < 5; ++cell) {
        const int bar = morpheme.Find(u'|', end);
        if (bar < 0)
            break;
        end = bar + 1;
    }
    return morpheme.Left(3) + RewritePhoneticCellGroup(morpheme.Mid(3, end - 3), codes) + morpheme.Mid(end);
}

// The codes of a rule of the spellout families (spellout, pronoun spellout
// and lexical form rules, the current row): a Morphophonemic rule's cells in
// RulesParsing, a reduplicating rule's stem cells in Morpheme.
CString RewriteSpelloutFamilyCodes(CQM1Doc& doc, LPCTSTR field, const CString& text,
                                   const std::function<CString(const CString&)>& codes)
{
    const int kind = doc.RuleInt(u"RuleType", 0);
    if (CString(field) == u"RulesParsing")
        return kind == 1 ? CQM1Doc::RewriteSpelloutPhoneticCells(text, codes) : text;
    return (kind == 0 || kind == 3) && text.Left(1) == u"*" ? RewriteReduplicatedStemCells(text, codes) : text;
}

}  // namespace

CString CQM1Doc::RewriteSpelloutPhoneticCells(const CString& rulesParsing,
    const std::function<CString(const CString&)>& codes)
{
    // [*][1-|2-] four digits (affix change, stem change, stem in letters,
    // affix in letters), then affix in ^ affix out ^ stem in ^ stem out; a
    // group in features is five "|"-ended cells.
    CString s = rulesParsing, head;
    const bool stemReduplication = s.Left(1) == u"*";
    if (stemReduplication)
        head += u"*", s = s.Mid(1);
    const bool epenthesis = s.Left(2) == u"1-", affixReduplication = s.Left(2) == u"2-";
    if (epenthesis || affixReduplication)
        head += s.Left(2), s = s.Mid(2);
    if (s.GetLength() < 4)
        return rulesParsing;
    const auto digit = [&s](int i) { return s[i] >= u'0' && s[i] <= u'9' ? s[i] - u'0' : 0; };
    const bool stemLetters = digit(2) != 0, affixLetters = digit(3) != 0;
    head += s.Left(4);
    s = s.Mid(4);
    const bool cellGroups[4] = {!affixLetters, !affixLetters && !epenthesis && !affixReduplication, !stemLetters,
        !stemLetters && !stemReduplication};
    const auto cells = [&codes](const CString& group) { return RewritePhoneticCellGroup(group, codes); };
    CString out = head;
    for (int g = 0; g < 4; ++g) {
        const int caret = g < 3 ? s.Find(u'^') : -1;
        const CString group = caret < 0 ? s : s.Left(caret);
        out += cellGroups[g] ? cells(group) : group;
        if (caret < 0)
            return out;
        out += u"^";
        s = s.Mid(caret + 1);
    }
    return out;
}

namespace {

// Hands every code text of the rules that name phonetic features by position
// (the morphophonemic cells and reduplicated stem cells of the spellout,
// pronoun spellout and lexical form rules, the word morphophonemic rules'
// per-character codes) to `codes`, with the rule's type, and stores what it
// gives back; the rule types changed are added.
void RewritePhoneticFeatureCodes(CQM1Doc& doc, const std::function<CString(int ruleType, const CString&)>& codes,
                                 std::vector<int>& changedTypes)
{
    const auto codesOf = [&codes](int ruleType) {
        return [&codes, ruleType](const CString& entry) { return codes(ruleType, entry); };
    };
    // Morphophonemic (1), Simple (0) and Table (3) rules hold cells.
    const CString cellKinds = u"RuleType IN (0,1,3) AND ";
    for (const auto& [ruleType, table] : {std::pair{4, u"Rules_Spellout"}, std::pair{14, u"Rules_PronounSpellout"}})
        if (RewriteRuleRows(doc, table, cellKinds + InGroupsOf(ruleType, 0), {u"RulesParsing", u"Morpheme"},
                [&, ruleType = ruleType](LPCTSTR field, const CString& text) {
                    return RewriteSpelloutFamilyCodes(doc, field, text, codesOf(ruleType));
                }))
            changedTypes.push_back(ruleType);
    // The lexical form rules, whose groups are their category's forms.
    if (RewriteRuleRows(doc, u"Rules_Lexical",
            cellKinds + u"FormName IN (SELECT FormName FROM LexicalFormNames WHERE "
                        u"LexicalFormNames.SyntacticCategory=Rules_Lexical.SyntacticCategory)",
            {u"RulesParsing", u"Morpheme"},
            [&](LPCTSTR field, const CString& text) { return RewriteSpelloutFamilyCodes(doc, field, text, codesOf(0)); },
            u"LexicalFormNames"))
        changedTypes.push_back(0);
    if (RewriteRuleRows(doc, u"Rules_WordMorphophonemic", InGroupsOf(5, 0), {u"Input", u"Output", u"PhoneticFeatures"},
            [&](LPCTSTR field, const CString& text) {
                return CQM1Doc::RewritePhoneticPositions(field, text, doc.RuleText(u"Input"), doc.RuleText(u"Output"),
                                                         codesOf(5));
            }))
        changedTypes.push_back(5);
}

// The field at a 1-based position of one character's codes; empty (no
// condition) for "*" and for a text without that field.
CString PhoneticFieldAt(const CString& codes, int position)
{
    return codes == u"*" || position < 1 ? CString() : ItemAt(codes, u',', position - 1);
}

}  // namespace

BOOL CQM1Doc::UpdateRulesForPhoneticFeatureDeletion(int position)
{
    return RewriteAtOnce(*this, [&](std::vector<int>& changedTypes) {
        RewritePhoneticFeatureCodes(*this, [position](int, const CString& entry) {
            return WithoutPhoneticField(entry, position);
        }, changedTypes);
    });
}

std::vector<CString> CQM1Doc::ListRulesUsingPhoneticFeature(int position)
{
    std::vector<CString> rules;
    if (position < 1 || !OpenDatabase(CurrentLanguage))
        return rules;
    std::vector<int> unchanged;
    try {
        RewritePhoneticFeatureCodes(*this, [&](int ruleType, const CString& entry) {
            if (PhoneticFieldAt(entry, position).IsEmpty())
                return entry;
            CString family;
            switch (ruleType) {
            case 0: family = u"Lexical form rule"; break;
            case 4: family = u"Spellout rule"; break;
            case 14: family = u"Pronoun spellout rule"; break;
            default: family = u"Word morphophonemic rule"; break;
            }
            CString name = RuleText(u"RulesName");
            name.Trim();
            const CString group = ruleType == 0 ? u"(form " + RuleText(u"FormName") + u")"
                                                : u"(group " + RuleText(u"GroupName") + u")";
            const CString line = family + u" \"" + name + u"\" " + group;
            if (std::find(rules.begin(), rules.end(), line) == rules.end())
                rules.push_back(line);
            // Given back unchanged, nothing is written.
            return entry;
        }, unchanged);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    } catch (const RewriteRefused&) {
    }
    return rules;
}

BOOL CQM1Doc::UpdateDependentRules(int category, CString group, CString ruleName, CString oldList, CString newList)
{
    const int oldCount = CountItems(oldList);
    const int newCount = CountItems(newList);
    if (oldCount == newCount)
        return TRUE;
    const BOOL insert = newCount > oldCount;
    const int count = std::abs(newCount - oldCount);

    // The copied features of the rules in front of this one, and whether it
    // is the very last feature-copying rule of the category.
    int position = 0;
    BOOL last = FALSE;
    if (OpenDatabase(CurrentLanguage) && HasTable(*CurrentDatabase, u"Rules_Groups") &&
        HasTable(*CurrentDatabase, u"Rules_FeatureCopying")) {
        std::vector<CString> groups;
        if (OpenQueryRecordset(u"Rules_Groups", u"SELECT * FROM Rules_Groups WHERE RuleType=1 AND SyntacticCategory=?",
                {COleVariant(static_cast<long>(category))})) {
            try {
                for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
                    groups.push_back(RuleText(u"GroupName"));
            } catch (const CDaoException&) {
            }
        }
        // A rule is counted once even where two group rows share its
        // group's name (the engine matches group names without regard to
        // case).
        std::set<long> seen;
        BOOL found = FALSE;
        CString lastName;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            lastName.Empty();
            if (!OpenQueryRecordset(u"Rules_FeatureCopying",
                    u"SELECT * FROM Rules_FeatureCopying WHERE SyntacticCategory=? AND GroupName=?",
                    {COleVariant(static_cast<long>(category)), COleVariant(groups[g])}))
                continue;
            try {
                for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                    lastName = RuleText(u"RulesName");
                    if (found || !seen.insert(CurrentRecordset->GetFieldValue(u"ID").ToLong()).second)
                        continue;
                    // Group names match as the engine matches them, the
                    // rule's name exactly.
                    if (RuleText(u"GroupName").CompareNoCase(group) == 0 && lastName == ruleName)
                        found = TRUE;
                    else if (RuleStatus())
                        // Only a rule that is on gives the category copied
                        // features, so only its features stand in front.
                        position += RuleText(u"DefaultCharacters").GetLength();
                }
            } catch (const CDaoException&) {
            }
        }
        if (!groups.empty() && groups.back().CompareNoCase(group) == 0) {
            const int caret = lastName.Find(u'^');
            last = (caret >= 0 ? lastName.Left(caret) : lastName) == ruleName;
        }
    }
    // New features copied after every existing position move nothing.
    if (insert && last)
        return TRUE;
    position += std::min(oldCount, newCount);
    position += GetFeatureCount(category, FALSE, CString());
    if (category >= 1 && category <= 8)
        position += GetFeatureCount(category, TRUE, CString());
    const TCHAR letter = StructureLetter(category, TRUE);

    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(u"Updating Rules ...");
    ShowWaitCursor();

    const PieceRewrite fields = [&](const CString& piece) {
        return AdjustFeatureString(category, piece, position, count, insert);
    };
    const CString marker = letter ? u"~|" + CString(letter) + u"-" : CString();
    const PieceRewrite structures = [&](const CString& text) {
        return letter ? RewriteAfterMarkers(text, marker, u"~|", fields) : text;
    };

    // The categories whose spellout and word morphophonemic rules carry the
    // changed category's features.
    std::vector<int> visited{category};
    switch (category) {
    case 101: visited.insert(visited.end(), {1, 5, 6, 7}); break;
    case 102: visited.insert(visited.end(), {2, 6}); break;
    case 103: visited.insert(visited.end(), {3, 6}); break;
    case 104: visited.insert(visited.end(), {4, 6}); break;
    case 105: visited = {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105}; break;
    default: break;
    }

    const BOOL kept = RewriteAtOnce(*this, [&](std::vector<int>& changedTypes) {
        // Spellout.
        BOOL changed = FALSE;
        for (int v : visited)
            changed |= RewriteRuleRows(*this, u"Rules_Spellout",
                u"SyntacticCategory=" + Decimal(v) + u" AND " + InGroupsOf(4, v), {u"RulesParsing"},
                [&](LPCTSTR, const CString& text) {
                    return RewriteSpelloutParsing(RuleInt(u"RuleType"), text, fields);
                });
        if (changed)
            changedTypes.push_back(4);
        progress.SetPos(25);

        // Word morphophonemic: the visited word categories.
        CString words;
        for (int v : visited)
            if (v >= 1 && v <= 8)
                words += (words.IsEmpty() ? u"" : u",") + Decimal(v);
        if (!words.IsEmpty() && RewriteRuleRows(*this, u"Rules_WordMorphophonemic",
                u"SyntacticCategory IN (" + words + u") AND " + InGroupsOf(5, 0), {u"Features"},
                [&](LPCTSTR, const CString& text) { return fields(text); }))
            changedTypes.push_back(5);
        progress.SetPos(50);

        // Clitics of the phrase (all four phrases for a clause).
        changed = FALSE;
        for (int phrase = 101; phrase <= 104; ++phrase)
            if (phrase == category || category == 105)
                changed |= RewriteRuleRows(*this, u"Rules_Clitic",
                    u"SyntacticCategory=" + Decimal(phrase) + u" AND " + InGroupsOf(6, phrase), {u"Features"},
                    [&](LPCTSTR, const CString& text) { return fields(text); });
        if (changed)
            changedTypes.push_back(6);
        progress.SetPos(75);

        // Movement.
        if (letter && RewriteRuleRows(*this, u"Rules_Movement", InGroupsOf(7, 0),
                {u"InputStructures", u"OutputStructures"},
                [&](LPCTSTR, const CString& text) { return structures(text); }))
            changedTypes.push_back(7);
        progress.SetPos(100);

        // Phrase structure: constituents of the category in the order list, and
        // its structures in the input structure.
        const CString own = Decimal(category) + u"|";
        const CString phraseOfWord = category >= 1 && category <= 4 ? u"10" + Decimal(category) + u"|" : CString();
        changed = FALSE;
        for (int phrase = 101; phrase <= 105; ++phrase)
            changed |= RewriteRuleRows(*this, u"Rules_PhraseStructure",
                u"SyntacticCategory=" + Decimal(phrase) + u" AND " + InGroupsOf(8, phrase), {u"Rule", u"InputStructure"},
                [&](LPCTSTR field, const CString& text) {
                    if (CString(field) == u"InputStructure")
                        return structures(text);
                    return RewriteConstituents(text, [&](const CString& constituent) {
                        if (constituent.Left(own.GetLength()) == own) {
                            // A "*"-ended prefix before the fields stays as it is.
                            const CString rest = constituent.Mid(own.GetLength());
                            int end = rest.Find(u'|');
                            if (end < 0)
                                end = rest.GetLength();
                            const int star = rest.Left(end).Find(u'*');
                            const int start = star >= 0 ? star + 1 : 0;
                            return own + rest.Left(start) + fields(rest.Mid(start, end - start)) + rest.Mid(end);
                        }
                        if (!phraseOfWord.IsEmpty() && constituent.Left(4) == phraseOfWord) {
                            const int star = constituent.Find(u'*', 4);
                            if (star < 0)
                                return constituent;
                            return phraseOfWord + fields(constituent.Mid(4, star - 4)) + constituent.Mid(star);
                        }
                        return constituent;
                    });
                });
        if (changed)
            changedTypes.push_back(8);
    });

    progress.DestroyWindow();
    ShowArrowCursor();
    return kept;
}

CString CQM1Doc::GetCliticRuleLabel(int n)
{
    static const LPCTSTR kinds[] = {u"Noun Phrase Clitic", u"Verb Phrase Clitic", u"Adjective Phrase Clitic",
                                    u"Adverb Phrase Clitic"};
    if (n < 1 || !OpenDatabase(CurrentLanguage) || !HasTable(*CurrentDatabase, u"Rules_Clitic"))
        return CString();
    int count = 0;
    for (int kind = 0; kind < 4; ++kind) {
        if (!OpenQueryRecordset(u"Rules_Clitic", u"SELECT * FROM Rules_Clitic WHERE SyntacticCategory=?",
                {COleVariant(static_cast<long>(101 + kind))}))
            return CString();
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
                if (++count == n)
                    return CString(kinds[kind]) + u" - " + RuleText(u"RulesName");
        } catch (const CDaoException&) {
            return CString();
        }
    }
    return CString();
}

namespace {

// A field of the text preprocessing rule at a row position (from 0).
void SetTextPreprocessingField(CQM1Doc& doc, int row, LPCTSTR field, const COleVariant& value)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage) || !doc.OpenRuleRowAt(u"Rules_TextPreprocessing", row))
        return;
    CDaoRecordset& rs = *doc.CurrentRecordset;
    try {
        rs.Edit();
        rs.SetFieldValue(field, value);
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

}  // namespace

void CQM1Doc::SetTextPreprocessingRuleConcepts(int row, CString concepts)
{
    SetTextPreprocessingField(*this, row, u"Concepts", COleVariant(concepts.Left(9999)));
}

void CQM1Doc::SetTextPreprocessingRuleExtraInfo(int row, CString extraInfo)
{
    SetTextPreprocessingField(*this, row, u"ExtraInfo", COleVariant(extraInfo.Left(9999)));
}

void CQM1Doc::SetTextPreprocessingRuleBreakPoint(int ruleNumber, BOOL breakPoint)
{
    SetTextPreprocessingField(*this, ruleNumber - 1, u"BreakPoint Status",
                              COleVariant(static_cast<short>(breakPoint ? -1 : 0), VT_BOOL));
}
