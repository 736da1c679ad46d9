// The lexical forms of a target lexicon entry: each form is built by its own
// lexical rules (spellout rules of the same kinds as the spellout stage's,
// applied to the entry alone, with no verse) from the entry's stem string.
#include "generator/ExecuteRules.h"

#include <new>
#include <vector>

#include "platform/ui/MessageBox.h"

namespace {

// One lexical rule as the rule store hands it out: nine lines.
struct LexicalRuleFields {
    int Kind = 0;
    int Modification = 0;
    CString RulesParsing, BaseForm, Morpheme, ExtraMorpheme, InfixParsing, TriggerWords, RulesName;
};

LexicalRuleFields ReadLexicalRule(CString text)
{
    LexicalRuleFields rule;
    rule.Kind = _wtoi(CExecuteRules::CutField(text, u"\r\n"));
    rule.Modification = _wtoi(CExecuteRules::CutField(text, u"\r\n"));
    CString* lines[7] = {&rule.RulesParsing, &rule.BaseForm,     &rule.Morpheme, &rule.ExtraMorpheme,
                         &rule.InfixParsing, &rule.TriggerWords, &rule.RulesName};
    for (CString* line : lines)
        *line = CExecuteRules::CutField(text, u"\r\n");
    return rule;
}

// A stored five-cell phonetic specification ("|"-ended cells) in the "^" form
// the matchers read: each of five passes turns the first "|" into "^"; a pass
// that finds none puts a "^" in front.
CString LexicalPhoneticSpecification(CString cells)
{
    for (int pass = 0; pass < 5; ++pass) {
        const int bar = cells.Find(u'|');
        cells = bar < 0 ? u"^" + cells : cells.Left(bar) + u"^" + cells.Mid(bar + 1);
    }
    return cells;
}

CString ReversedLexicalText(CString text)
{
    text.MakeReverse();
    return text;
}

// The text of a layer before its comment ("~!~").
CString LexicalLayerWithoutComment(const CString& layer)
{
    const int comment = layer.Find(u"~!~");
    return comment < 0 ? layer : layer.Left(comment);
}

// The condition of a row or column label: after its first "@" (the whole
// label when it has none).
CString LexicalLabelCondition(const CString& label)
{
    const int at = label.Find(u'@');
    return at < 0 ? label : label.Mid(at + 1);
}

// The cell a Table layer chose.
struct LexicalTableCell {
    CString Cells;
    int Row = -1;
    int Column = -1;
    int RowCount = 0;
    int ColumnCount = 0;
};

// What one call of GenerateAllWordForms works on.
class LexicalFormBuilder {
public:
    LexicalFormBuilder(CExecuteRules& engine, int category, int formNumber) :
        E(engine), Doc(*engine.Document), Category(category), FormNumber(formNumber)
    {
    }

    // Reads the entry; FALSE when the category has no such entry.
    BOOL ReadEntry(int entryIndex)
    {
        const CTargetLexicon::Category* lists = Doc.TargetLexicon.Get(Category);
        if (!lists || entryIndex < 0 || entryIndex >= lists->Capacity || !lists->HasSlot(entryIndex))
            return FALSE;
        // Fields 0 .. n: the citation form, the stem and the forms before
        // this one. Any later field is an old copy of this form or of forms
        // after it, which this form is never built from.
        const CString& stems = lists->Roots.GetAt(entryIndex);
        Fields.reserve(FormNumber + 1);
        for (int k = 0; k <= FormNumber; ++k)
            Fields.push_back(CTargetLexicon::SegmentOf(stems, k));
        Features = lists->Features.GetAt(entryIndex) + u"^^";
        EntryId = lists->EntryID.GetAt(entryIndex);
        const CString& digits = Doc.ShowCitationForms;
        KeepsStem = Category - 1 < digits.GetLength() && digits[Category - 1] == u'1';
        return TRUE;
    }

    // Applies one rule; the form so far changes only when it applied.
    void Apply(const LexicalRuleFields& rule)
    {
        E.AgreementValue.Empty();
        if (!PassesTriggerWords(rule))
            return;
        if (rule.Kind == 5) {
            FormSoFar = SuppletiveForm(rule);
            Produced = TRUE;
            return;
        }
        const CString base = BaseForm(rule);
        CString result;
        switch (rule.Kind) {
        case 1:
            if (!ApplyMorphophonemic(rule, base, result))
                return;
            FormSoFar = result;
            return;
        case 2:
            if (!FeaturesHold(rule.RulesParsing))
                return;
            result = base;
            break;
        case 3: {
            LexicalTableCell cell;
            if (!FindTableCell(rule.RulesParsing, cell))
                return;
            const CString morpheme =
                E.GetTableCell(cell.Cells, cell.Row, cell.Column, cell.RowCount, cell.ColumnCount);
            if (rule.Morpheme.Left(1) == u"*" && !PhoneticConditionHolds(rule, base, morpheme.Mid(1)))
                return;
            result = E.AttachAffix(base, rule.Kind, rule.Modification, morpheme, rule.ExtraMorpheme,
                                   rule.InfixParsing);
            break;
        }
        default:
            if (!FeaturesHold(rule.RulesParsing))
                return;
            if (rule.Kind == 0 && rule.Morpheme.Left(1) == u"*" &&
                !PhoneticConditionHolds(rule, base, rule.Morpheme.Mid(1, 2)))
                return;
            result = E.AttachAffix(base, rule.Kind, rule.Modification, rule.Morpheme, rule.ExtraMorpheme,
                                   rule.InfixParsing);
            break;
        }
        FormSoFar = result;
        Produced = TRUE;
    }

    CString Result() const { return Produced ? FormSoFar : CString(); }

private:
    // An inclusion list of entry ids, or after "." an exclusion list; only
    // Simple, Lexical Form Selection and Table rules have one.
    BOOL PassesTriggerWords(const LexicalRuleFields& rule) const
    {
        if (rule.TriggerWords.IsEmpty() || (rule.Kind != 0 && rule.Kind != 2 && rule.Kind != 3))
            return TRUE;
        CString list = rule.TriggerWords;
        const BOOL excluded = list[0] == u'.';
        if (excluded)
            list = list.Mid(1);
        const BOOL listed = (u"," + list).Find(u"," + EntryId + u",") >= 0;
        return excluded ? !listed : listed;
    }

    // The text the rule starts from.
    CString BaseForm(const LexicalRuleFields& rule)
    {
        if (rule.Kind == 1)
            return FormSoFar;
        if (rule.BaseForm == u"Citation Form")
            return Fields[0];
        if (rule.BaseForm == u"Stem")
            return Fields[KeepsStem ? 1 : 0];
        const int k = FormIndex(rule.BaseForm);
        if (k < 1 || k > FormNumber)
            return CString();
        CString form = k < FormNumber ? Fields[k + 1] : FormSoFar;
        if (form.Left(1) == u"&")
            form = form.Mid(1);
        return form;
    }

    // The position (from 1) of the first form of the category with that
    // name; 0 when none. Rules of one form mostly name the same base form.
    int FormIndex(const CString& name)
    {
        if (name.IsEmpty())
            return 0;
        if (name != IndexedName) {
            IndexedName = name;
            IndexedForm = Doc.GetLexicalFormIndex(Category, name);
        }
        return IndexedForm;
    }

    BOOL FeaturesHold(const CString& specification)
    {
        return E.FeaturesMatch(Category, Features, specification + u"^^") != 0;
    }

    // The stem condition of reduplicating Simple and Table rules: `code` is
    // the reduplication code, which tells an infix's copy before the place
    // holder (below 11) from one after it.
    BOOL PhoneticConditionHolds(const LexicalRuleFields& rule, const CString& base, const CString& code)
    {
        CString specification = LexicalPhoneticSpecification(rule.Morpheme.Mid(3));
        CString word = CExecuteRules::StripMorphemeMarks(base);
        int flag = rule.Modification;
        if (rule.Modification == 2) {
            const CString& holder = rule.InfixParsing;
            const int at = holder.IsEmpty() ? -1 : word.Find(holder);
            if (at < 0) {
                word.Empty();
            } else if (_wtoi(code) < 11) {
                word = word.Left(at);
                flag = 1;
            } else {
                word = word.Mid(at + holder.GetLength());
                specification = E.ReversePhoneticSpecification(specification);
                flag = 0;
            }
        }
        return E.MatchPhoneticSpecification(specification, word, flag) != 0;
    }

    // The layers of a rule, in stored order (at most 100); FALSE when the
    // list cannot be had.
    static BOOL SplitLayers(const CString& rulesParsing, CStringArray& layers)
    {
        try {
            CExecuteRules::SplitSpelloutList(rulesParsing, u"~!!~", layers);
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Memory exception for spellout table array.", MB_OK);
            return FALSE;
        }
        if (layers.GetSize() > LayerCapacity)
            layers.SetSize(LayerCapacity);
        return TRUE;
    }

    // A Table rule: from the last layer to the first, the first whose
    // general features hold and in which some row and some column match;
    // the last matching row and the last matching column are chosen.
    BOOL FindTableCell(const CString& rulesParsing, LexicalTableCell& cell)
    {
        CStringArray layers;
        if (!SplitLayers(rulesParsing, layers))
            return FALSE;
        for (int i = static_cast<int>(layers.GetSize()) - 1; i >= 0; --i) {
            CString body = LexicalLayerWithoutComment(layers[i]);
            const int separator = body.Find(u">|<");
            if (separator >= 0) {
                const CString header = body.Left(separator);
                const int bar = header.Find(u'|');
                if (!FeaturesHold(bar < 0 ? header : header.Mid(bar + 1)))
                    continue;
                body = body.Mid(separator + 3);
            }
            cell = LexicalTableCell();
            cell.RowCount = std::max(0, _wtoi(CExecuteRules::CutField(body, u"|")));
            cell.ColumnCount = std::max(0, _wtoi(CExecuteRules::CutField(body, u"|")));
            for (int r = 0; r < cell.RowCount; ++r)
                if (FeaturesHold(LexicalLabelCondition(CExecuteRules::CutField(body, u"|"))))
                    cell.Row = r;
            CExecuteRules::CutField(body, u"|");  // the first column's width
            for (int c = 0; c < cell.ColumnCount; ++c) {
                CExecuteRules::CutField(body, u"|");  // width
                if (FeaturesHold(LexicalLabelCondition(CExecuteRules::CutField(body, u"|"))))
                    cell.Column = c;
            }
            cell.Cells = body;
            if (cell.Row >= 0 && cell.Column >= 0)
                return TRUE;
        }
        return FALSE;
    }

    // A Suppletive Forms rule: the first cell of the entry's own layer,
    // marked with "&"; without a layer for the entry, the form so far.
    CString SuppletiveForm(const LexicalRuleFields& rule)
    {
        CStringArray layers;
        if (!SplitLayers(rule.RulesParsing, layers))
            return FormSoFar;
        for (int i = 0; i < layers.GetSize(); ++i) {
            const int separator = layers[i].Find(u">|<");
            if ((separator < 0 ? layers[i] : layers[i].Left(separator)) != EntryId)
                continue;
            CString cells, name, text1, text2;
            int layer = -1, row = -1, column = -1, rowCount = -1, columnCount = -1;
            E.SelectSpelloutTableLayer(layers[i], CString(), cells, layer, row, column, rowCount, columnCount,
                                       name, text1, text2);
            if (layer < 0 || row < 0 || column < 0)
                return CString();
            return u"&" + CExecuteRules::CutField(cells, u"|");
        }
        return FormSoFar;
    }

    // A Morphophonemic rule: the rule's features, the edge of the base next
    // to the affix, the affix's tag and the affix itself must fit; then the
    // change is made on the base.
    BOOL ApplyMorphophonemic(const LexicalRuleFields& rule, const CString& base, CString& result)
    {
        if (!FeaturesHold(rule.InfixParsing))
            return FALSE;
        const int type = rule.Modification;

        // The specification: flags, four digits, four "^"-separated texts.
        CString pattern = rule.RulesParsing;
        const BOOL star = pattern.Left(1) == u"*";
        if (star)
            pattern = pattern.Mid(1);
        const BOOL one = pattern.Left(2) == u"1-";
        const BOOL two = pattern.Left(2) == u"2-";
        if (one || two)
            pattern = pattern.Mid(2);
        int d[4];
        for (int i = 0; i < 4; ++i)
            d[i] = i < pattern.GetLength() && pattern[i] >= u'0' && pattern[i] <= u'9' ? pattern[i] - u'0' : 0;
        CString rest = pattern.Mid(4);
        CString s1 = CExecuteRules::CutField(rest, u"^");
        CString s2 = CExecuteRules::CutField(rest, u"^");
        CString s3 = CExecuteRules::CutField(rest, u"^");
        CString s4 = rest;

        // The edge of the base next to the affix.
        CString edge;
        switch (type) {
        case 0:
        case 4: {
            const int at = base.Find(u"]+");
            if (at < 0)
                return FALSE;
            edge = base.Mid(at + 2);
            break;
        }
        case 1:
        case 2:
        case 3:
        case 5: {
            const int at = type == 2 ? base.Find(u'+') : base.ReverseFind(u'+');
            if (at < 0)
                return FALSE;
            edge = type == 1 ? base.Mid(at + 1) : base.Left(at);
            break;
        }
        default:
            edge = base;
            break;
        }
        edge = CExecuteRules::StripMorphemeMarks(edge);

        // First test: the edge against S3.
        int i3 = 0;
        if (d[2] != 0) {
            if (!s3.IsEmpty()) {
                const BOOL reverse = type == 3 || type == 5;
                const CString tested = reverse ? ReversedLexicalText(edge) : edge;
                CStringArray items;
                CExecuteRules::SplitSpelloutList(s3, u",", items);
                for (int i = 0; i < items.GetSize() && i3 == 0; ++i)
                    if (E.MatchFeatureList(reverse ? ReversedLexicalText(items[i]) : items[i], tested))
                        i3 = i + 1;
                if (i3 == 0)
                    return FALSE;
            }
        } else {
            s3 = LexicalPhoneticSpecification(s3);
            if (!star)
                s4 = LexicalPhoneticSpecification(s4);
            const CString tested = type == 2 || type == 3 || type == 5 ? ReversedLexicalText(edge) : edge;
            if (!E.MatchPhoneticCells(s3, tested, 1))
                return FALSE;
        }

        // The tag: the first bracketed tag of the affix side must be one of
        // the rule's.
        const CString side = type == 3 || type == 5 ? base.Mid(base.ReverseFind(u'+') + 1) : base;
        const int x = side.Find(u'[');
        CString tags = rule.Morpheme;
        if (tags.IsEmpty() && x >= 0) {
            const int close = side.Find(u']', x);
            tags = close < 0 ? side.Mid(x + 1) : side.Mid(x + 1, close - x - 1);
        }
        CStringArray items;
        CExecuteRules::SplitSpelloutList(tags, u"|", items);
        CString tag;
        BOOL tagFound = FALSE;
        for (int i = 0; i < items.GetSize() && !tagFound && x >= 0; ++i) {
            const CString marked = u"[" + items[i] + u"]";
            if (side.Mid(x, marked.GetLength()) == marked) {
                tag = items[i];
                tagFound = TRUE;
            }
        }
        if (!tagFound)
            return FALSE;
        CString affix = side.Left(x);
        if (type == 1 || type == 2) {
            const int plus = affix.Find(u'+');
            if (plus < 0)
                return FALSE;
            affix = affix.Mid(plus + 1);
        }

        // Second test: the affix against S1.
        int i1 = 0;
        if (d[3] != 0) {
            if (!s1.IsEmpty()) {
                const BOOL reverse = type == 0 || type == 1 || type == 4;
                const CString tested = reverse ? ReversedLexicalText(affix) : affix;
                CStringArray alternatives;
                CExecuteRules::SplitSpelloutList(s1, u",", alternatives);
                for (int i = 0; i < alternatives.GetSize() && i1 == 0; ++i) {
                    const CString& item = alternatives[i];
                    if (E.MatchFeatureList(reverse ? ReversedLexicalText(item) : item, tested) &&
                        (d[0] != 2 || item.GetLength() == affix.GetLength()))
                        i1 = i + 1;
                }
                if (i1 == 0)
                    return FALSE;
            }
        } else {
            s1 = LexicalPhoneticSpecification(s1);
            if (!one)
                s2 = LexicalPhoneticSpecification(s2);
            if (type == 1 || type == 2 || type == 3 || type == 5) {
                s1 = E.ReversePhoneticSpecification(s1);
                s2 = E.ReversePhoneticSpecification(s2);
            }
            const int flag = type == 0 || type == 1 || type == 4 ? 0 : 1;
            if (!E.MatchPhoneticCells(s1, affix, flag))
                return FALSE;
        }

        // What the change is made with.
        int lengthMode = d[0];
        if (d[1] == 0)
            s4 = s3;
        if (one)
            lengthMode = 3;
        else if (two)
            lengthMode = 4;
        if (star)
            s3 = u"*";
        CString item;
        if (d[2] == 1 && i3 > 0)
            s4 = AfxExtractSubString(item, s4, i3 - 1, u',') ? item : CString();
        if (d[3] == 1 && i1 > 0)
            s2 = AfxExtractSubString(item, s2, i1 - 1, u',') ? item : CString();
        if (d[1] == 0 && d[2] == 0)
            s3.Empty();
        result = E.ApplyAffixAndStemChange(base, type, lengthMode, tag, s1, s2, s3, s4);
        return TRUE;
    }

    static constexpr int LayerCapacity = 100;

    CExecuteRules& E;
    CQM1Doc& Doc;
    int Category;
    int FormNumber;
    std::vector<CString> Fields;
    CString Features;
    CString EntryId;
    BOOL KeepsStem = FALSE;
    CString FormSoFar;
    BOOL Produced = FALSE;
    CString IndexedName;
    int IndexedForm = 0;
};

}  // namespace

CString CExecuteRules::GenerateAllWordForms(int category, int formNumber, int entryIndex, CString formName,
                                            int ruleCount)
{
    if (!Document || category < 1 || category > 8 || formNumber < 1)
        return CString();
    CQM1Doc& doc = *Document;
    LexicalFormBuilder builder(*this, category, formNumber);
    if (!builder.ReadEntry(entryIndex))
        return CString();
    if (formName.IsEmpty())
        formName = doc.GetLexicalFormName(category, formNumber, CString());
    if (ruleCount == 0)
        ruleCount = doc.GetLexicalRuleCount(category, formName, CString());
    CurrentCategory = category;
    // The rule store hands out the form's rules that are on, in order: a
    // number beyond them gives an empty text.
    for (int r = 1; r <= ruleCount; ++r) {
        const CString text = doc.LoadRules(-1, category, formName, r);
        if (text.IsEmpty())
            continue;
        builder.Apply(ReadLexicalRule(text));
    }
    return builder.Result();
}
