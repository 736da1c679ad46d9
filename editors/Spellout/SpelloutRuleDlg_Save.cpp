// OK: the checks of the rule built, its row written through the rule store
// (unless it is the stored row as shown), and the close. A refusal, a
// question answered to stop, or a save that did not write leaves the editor
// open.
#include "editors/Spellout/SpelloutRuleDlg.h"

#include "document/QM1Doc.h"
#include "docshared/PromptDlg.h"
#include "shared/CurrentEntryForm.h"
#include "shared/TextParts.h"

namespace {

// Blanks around a typed affix, place holder or circumfix part go. A text of
// blanks alone is refused as empty rather than kept as one blank: a blank
// affix or tag would put a blank into every word the rule makes.
CString Trimmed(const CString& text)
{
    // Only blanks are trimmed, at both ends: "  ab c " becomes "ab c", and a text of blanks alone
    // becomes the empty text that the checks in BuildRecord then refuse.
    CString s = text;
    s.Trim(u' ');
    return s;
}

// The constant FALSE lets a check show its message and leave BuildRecord in a single return
// statement.
BOOL Refuse(LPCTSTR message)
{
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

// Codes 1 to 8 are words and 101 to 105 phrases, so 3 gives "Adjective" and 103 "Adjective
// Phrase". Every other code gives an empty text, which callers must expect: BuildRecord then asks
// with GroupName instead.
CString CategoryWord(int category)
{
    static const char16_t* const words[] = {u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition",
        u"Conjunction", u"Pronoun", u"Particle"};
    static const char16_t* const phrases[] = {u"Noun Phrase", u"Verb Phrase", u"Adjective Phrase",
        u"Adverb Phrase", u"Clause"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return CString();
}

// The tag checks of a Simple or Table rule: FALSE after the refusal.
BOOL CheckTag(const CString& tag, int modification)
{
    // Both tables are indexed by the modification code, so their order must follow those codes.
    // The null entry at 3 marks a code whose tag is not checked.
    static const char16_t* const whose[] = {u"prefix's", u"suffix's", u"infix's", nullptr, u"new word's",
        u"circumfix's"};
    static const char16_t* const bracketWhose[] = {u"prefix's", u"suffix's", u"infix's", nullptr, u"word's",
        u"circumfix's"};
    // The range tests must stand before the table lookup, since a modification not yet chosen may
    // be negative. Such a code passes here without a message.
    if (modification < 0 || modification > 5 || !whose[modification])
        return TRUE;
    if (Trimmed(tag).IsEmpty())
        return Refuse(FormatText(u"You must enter the %s Tag for this rule.", whose[modification]));
    if (tag.Find(u'[') >= 0 || tag.Find(u']') >= 0)
        return Refuse(FormatText(u"Square brackets ('[' and ']') cannot be used in the %s Tag.  Please change the "
                                 u"Tag so that it doesn't include square brackets.",
                                 bracketWhose[modification]));
    if (tag.Find(u'+') >= 0)
        return Refuse(FormatText(u"Plus signs ('+') cannot be used in the %s Tag.  Please change the Tag so that "
                                 u"it doesn't include a plus sign.",
                                 bracketWhose[modification]));
    return TRUE;
}

}  // namespace

// Checks what the controls and members hold and fills the record from it. OnOK has to run
// UpdateData first, because most values are read from members. On FALSE the record may be
// untouched or half filled, so the caller must drop it. CircumfixSuffix, CurrentComment and
// CommentFonts can change here even when the rule is refused later.
BOOL CSpelloutRuleDlg::BuildRecord(SpelloutRuleRecord& record)
{
    const int kind = RuleKind;
    const BOOL simpleOrTable = kind == Simple || kind == Table;
    CString tag;
    Combo(IDC_SR_TAG).GetWindowText(tag);
    // A new translation is left out because its tag is not stored: Parsing is built from an empty
    // text for it further down.
    if (simpleOrTable && ModificationKind != NewTranslation) {
        if (!CheckTag(tag, ModificationKind))
            return FALSE;
        if (const CString refused = SpelloutLayer::RefuseSeparators(tag, SpelloutLayer::TypedText::Cell);
            !refused.IsEmpty())
            return Refuse(refused);
    }
    CString morpheme;
    if (kind == Simple) {
        if (Reduplication) {
            // The last entry of the list does not count as a choice. With five entries, indexes 0
            // to 3 pass, and index 4 is refused just as -1 is.
            if (ReduplicationIndex < 0 ||
                ReduplicationIndex >= Combo(IDC_SR_REDUPLICATION_CHOICE).GetCount() - 1)
                return Refuse(ModificationKind == Prefix
                                  ? u"Please specify how many characters to reduplicate for the prefix."
                                  : u"Please specify how many characters to reduplicate for the suffix.");
            const std::array<CString, 5>& cells = m_change.StemInCells;
            // The count is the list index plus one in two digits, followed by five cells that each
            // end in "|". Index 1 with the cells "N", ",", "", "" and "" gives "*02N|||||": a cell
            // holding just a comma is written as empty.
            morpheme = FormatText(u"*%02i", ReduplicationIndex + 1);
            bool any = false;
            for (const CString& cell : cells) {
                morpheme += (cell == u"," ? CString() : cell) + u"|";
                // Commas alone say nothing about the stem, so a cell such as ",," still counts as
                // unspecified.
                for (int i = 0; i < cell.GetLength(); ++i)
                    any = any || cell[i] != u',';
            }
            // Yes goes back to the editor to fill in the cells; No carries on with the rule as it
            // is.
            if (!any &&
                AfxMessageBox(ModificationKind == Prefix
                                  ? u"Attention: You haven't specified any phonetic features for the characters at "
                                    u"the beginning of the stem.  Do you want to do that now?"
                                  : u"Attention: You haven't specified any phonetic features for the characters at "
                                    u"the end of the stem.  Do you want to do that now?",
                              MB_YESNO) == IDYES)
                return FALSE;
        } else if (ModificationKind == AddWord && AddedWordCategory > 0) {
            // The word added is the one chosen from the category's list, by its EntryID.
            morpheme = GetTriggerIdentifier(AddedWordCategory, ReduplicationIndex - 1);
        } else {
            morpheme = Trimmed(BoxText(AffixTextEdit));
        }
        // A reduplicating rule cannot be empty here, as its text starts with "*". For an added
        // word this also catches an empty identifier from GetTriggerIdentifier. Modifications
        // without a case of their own may go on with no morpheme.
        if (morpheme.IsEmpty()) {
            switch (ModificationKind) {
            case Prefix:
            case Circumfix: return Refuse(u"You must enter the prefix for this rule.");
            case Suffix: return Refuse(u"You must enter the suffix for this rule.");
            case Infix: return Refuse(u"You must enter the infix for this rule.");
            case AddWord: return Refuse(u"You must enter the new word for this rule.");
            default: break;
            }
        }
        // A reduplication morpheme was put together above with its own "*" and "|" marks, so the
        // checks meant for typed affixes do not apply to it.
        if (!Reduplication) {
            if (const CString refused = SpelloutLayer::RefuseSeparators(morpheme, SpelloutLayer::TypedText::Cell);
                !refused.IsEmpty())
                return Refuse(refused);
            if (!CQM1Doc::CheckTypedText(morpheme, u"morpheme", u"\r\n", 0, FALSE))
                return FALSE;
            // "(" begins the stored gloss, and "+" a circumfix's second part.
            if (morpheme.Find(u'(') >= 0)
                return Refuse(u"The affix may not contain '(': it begins the morpheme's gloss.");
            if (ModificationKind == Circumfix && morpheme.Find(u'+') >= 0)
                return Refuse(u"The prefix of a circumfix may not contain '+': it separates the circumfix's two "
                              u"parts.");
            // With AddedWordCategory above 0 the morpheme is an identifier and not a spelled word,
            // so its characters are not held against the project's word characters.
            if (AddedWordCategory == 0 && !morpheme.IsEmpty() && Document &&
                Document->CheckWordCharacters(morpheme) == 0)
                return FALSE;
        }
    }
    // Stays empty for all but infix rules, which is also what their InfixPlaceHolder is given
    // below.
    CString placeHolder;
    if (simpleOrTable && ModificationKind == Infix) {
        placeHolder = Trimmed(BoxText(InfixLocationEdit));
        if (placeHolder.IsEmpty())
            return Refuse(u"You must enter an infix place holder for this rule.  We suggest '*'.");
        if (!CQM1Doc::CheckTypedText(placeHolder, u"place holder", u"\r\n", 0, FALSE))
            return FALSE;
        if (placeHolder == u"$" || placeHolder == u"^")
            return Refuse(u"Please enter an infix place holder that is not a '$' or '^'; these characters have "
                          u"internal significance and are not allowed.  We suggest '*'.");
        // The search covers the whole tag: with the place holder "*", the tag "PL*" is refused,
        // while "PL" passes.
        if (tag.Find(placeHolder) >= 0)
            return Refuse(u"The infix marker '" + placeHolder + u"' is in the infix's tag '" + tag +
                          u"'.  This will cause an infinite loop.  Please change either the tag or the infix "
                          u"marker.");
        if (Document && Document->CheckWordCharacters(placeHolder) == 0)
            return FALSE;
    }
    // Only a Simple rule has a second circumfix part to read. The trimmed text goes back into the
    // member, and the joining of the morpheme below takes it from there.
    if (kind == Simple && ModificationKind == Circumfix) {
        CircumfixSuffix = Trimmed(BoxText(CircumfixSuffixEdit));
        if (CircumfixSuffix.IsEmpty())
            return Refuse(u"You must enter a circumfix for this rule.");
        if (!CQM1Doc::CheckTypedText(CircumfixSuffix, u"circumfix", u"\r\n", 0, FALSE))
            return FALSE;
        if (Document && Document->CheckWordCharacters(CircumfixSuffix) == 0)
            return FALSE;
    }
    // A positive AddedWordCategory makes Parsing carry these features after a "^", so they have to
    // be present before the record is built.
    if (simpleOrTable && AddedWordCategory > 0 && AddedWordFeatures.IsEmpty())
        return Refuse(u"Please specify the deep structure features for the word that is being added.  (Click on "
                      u"the 'Features' button near the 'Word's Tag' dropdown.)");
    if (kind == Simple) {
        // A gloss is typed only where glosses are asked for; elsewhere the
        // stored one stays. A reduplicating rule keeps its gloss too, after
        // its stem cells.
        const CString gloss =
            EditorMode > 0 && Document && Document->ShowTargetGlosses ? BoxText(GlossEdit) : m_loadedGloss;
        if (!CQM1Doc::CheckTypedText(gloss, u"gloss", u"\r\n", 0, FALSE))
            return FALSE;
        // Either branch turns morpheme from the bare affix or stem cells into the stored text with
        // its gloss. The checks on the bare affix therefore have to come before this point.
        if (Reduplication) {
            morpheme = MorphemeAndGloss{morpheme, gloss}.Joined();
        } else {
            SimpleRuleMorpheme m;
            m.Affix = morpheme;
            m.CircumfixSecond = ModificationKind == Circumfix ? CircumfixSuffix : CString();
            m.Gloss = gloss;
            morpheme = m.Stored(ModificationKind);
        }
    }
    if (kind == Simple && EditorMode > 0) {
        // Works on a copy: TableLayersText itself is stored unchanged as RulesParsing. A text such
        // as "^,," holds separators only and so counts as no features.
        CString features = TableLayersText;
        features.Remove(u',');
        features.Remove(u'^');
        if (features.IsEmpty()) {
            // A category with a word of its own is named in the question, so 2 asks about "every
            // Verb"; other categories are named by their group.
            const CString word = CategoryWord(SyntacticCategory);
            const CString question =
                word.IsEmpty()
                    ? u"You haven't specified any features for this rule.  Do you want this rule to apply to every " +
                          GroupName + u" that satisfies the structures?"
                    : u"You haven't specified any features for this rule.  Do you want this rule to apply to every " +
                          word + u" that satisfies the structures?";
            if (AfxMessageBox(question, MB_YESNO) != IDYES)
                return FALSE;
        }
    }

    // The record is reset only after the checks above have passed. Fields that a rule kind does
    // not set below keep their defaults instead of values from an earlier use.
    record = SpelloutRuleRecord{};
    record.Position = RecordPosition;
    record.Category = SyntacticCategory;
    record.GroupName = GroupName;
    record.Kind = kind;
    record.RulesName = RulesName;
    record.NameFonts = NameFonts.Text();
    // With no modification chosen the index is negative and is stored as 0. A Morphophonemic rule
    // replaces this value with its morpheme type below.
    record.Modification = ModificationKind < 0 ? 0 : ModificationKind;
    record.BaseForm = CurrentEntryForm;
    // The list text replaces CurrentEntryForm only for a category under 9 with an entry selected.
    // A negative index has no list text to fetch.
    if (SyntacticCategory < 9 && BaseFormIndex >= 0 && !(simpleOrTable && ModificationKind == NewTranslation))
        Combo(IDC_SR_BASE_FORM).GetLBText(BaseFormIndex, record.BaseForm);
    record.Status = Status ? TRUE : FALSE;
    record.TargetWord = TriggerList;
    record.GrammarTopics = GrammarTopics;
    record.InputStructures = InputStructuresText;
    record.OutputStructures = OutputStructuresText;
    const CString parsing = ModificationKind == NewTranslation ? CString() : tag;
    // The tag "PL" with the features "F" becomes "PL^F"; without an added word's category it stays
    // "PL". TreeUpdateFor later looks for this caret.
    const CString withFeatures = AddedWordCategory > 0 ? parsing + u"^" + AddedWordFeatures : parsing;
    // Each kind uses the shared text fields in its own way, so RulesParsing, Morpheme and Parsing
    // can be read only together with Kind.
    switch (kind) {
    case Simple:
        record.RulesParsing = TableLayersText;
        record.Morpheme = morpheme;
        record.Parsing = withFeatures;
        record.InfixPlaceHolder = ModificationKind == Infix ? placeHolder : CString();
        break;
    case Morphophonemic: {
        MorphophonemicChange::Result change;
        // This can still refuse the rule after the common fields have been filled in, which is one
        // reason the record is of no use after FALSE.
        if (!ReadMorphophonemicChange(change))
            return FALSE;
        record.Modification = MorphemeTypeIndex < 0 ? 0 : MorphemeTypeIndex;
        record.RulesParsing = change.RulesParsing;
        record.Morpheme = change.Morpheme;
        record.Parsing = change.Parsing;
        record.InfixPlaceHolder = InfixPlaceHolderText;
        break;
    }
    case LexicalFormSelection: record.RulesParsing = TableLayersText; break;
    case Table:
    case PhraseBuilder:
    case SuppletiveForms: {
        // The shown layer's comment is the comment box's.
        CommentBox.GetText(CurrentComment, 1200);
        // OnOK copies the comment and its fonts into the record after BuildRecord returns, so what
        // is read from the box here is what gets saved.
        CommentFonts = EncodeRichEditFonts(CommentBox);
        // The layer on screen has to be taken in before LayersToSave is called, or its latest
        // edits would be missing from the joined fields. An empty result stops the save.
        if (SaveShownLayer(kind).IsEmpty())
            return FALSE;
        // All layers are packed into one pair of texts. TreeUpdateFor splits the same pair again,
        // so the layer kind used for joining and for splitting must agree.
        const SpelloutLayerFields fields = JoinSpelloutLayers(
            kind == Table ? SpelloutLayerKind::Table : kind == PhraseBuilder ? SpelloutLayerKind::PhraseBuilder
                                                                             : SpelloutLayerKind::Suppletive,
            LayersToSave(kind));
        record.RulesParsing = fields.RulesParsing;
        record.TableComments = fields.TableComments;
        if (kind == Table) {
            record.Parsing = withFeatures;
            // A reduplicating table keeps its stem environment, the stem
            // cells as grid 1391 shows them now.
            if (Reduplication) {
                // A table begins with the fixed "*01", whatever ReduplicationIndex is, and its
                // cells go in as they stand, a lone comma included. The cells "N,C" and "," count
                // as two described characters.
                record.Morpheme = u"*01";
                int described = 0;
                for (const CString& cell : m_change.StemInCells) {
                    record.Morpheme += cell + u"|";
                    for (int i = 0; i < cell.GetLength(); ++i)
                        described += cell[i] != u',' ? 1 : 0;
                }
                // Cells copy from before the infix place holder ("*0...") or
                // from after it ("*1...").
                bool before = false, after = false;
                for (const StoredSpelloutLayer& layer : LayersToSave(Table)) {
                    before = before || layer.Layer.Find(u"*0") >= 0;
                    after = after || layer.Layer.Find(u"*1") >= 0;
                }
                // Not asked when cells copy from both sides of the place holder, because the next
                // question advises against features in just that case. Yes returns to the editor;
                // No goes on.
                if (described == 0 && !(before && after) &&
                    AfxMessageBox(ModificationKind == Prefix
                                      ? u"Attention: You haven't specified any phonetic features for the characters "
                                        u"at the beginning of the stem.  Do you want to do that now?"
                                      : u"Attention: You haven't specified any phonetic features for the characters "
                                        u"at the end of the stem.  Do you want to do that now?",
                                  MB_YESNO) == IDYES)
                    return FALSE;
                // The reverse case: features are given although cells copy from both sides. Yes
                // only returns to the editor, where the user clears the cells.
                if (described > 0 && ModificationKind == Infix && before && after &&
                    AfxMessageBox(u"Attention: Some cells in this table copy characters from before the infix "
                                  u"place holder, and some cells copy characters from after the infix place "
                                  u"holder.  When that's the case, it's best to NOT specify any phonetic features "
                                  u"for the environment.  Do you want to clear the phonetic features now?",
                                  MB_YESNO) == IDYES)
                    return FALSE;
            }
            record.InfixPlaceHolder = ModificationKind == Infix ? placeHolder : CString();
        } else if (kind == PhraseBuilder) {
            // The first digit tells the choice and the rest the feature index: choice 1 with index
            // 4 gives "14", with nothing selected "10". Any other choice gives "0".
            record.Morpheme = RuleOutputChoice == 1 ? FormatText(u"1%i", OutputFeatureIndex < 0 ? 0
                                                                                            : OutputFeatureIndex)
                                                    : CString(u"0");
            // Undoes the TriggerList copied in with the common fields, so a Phrase Builder rule is
            // stored without target words.
            record.TargetWord.Empty();
        } else {
            // A spellout rule's general features, as button 1060 left them;
            // a lexical rule keeps the Parsing loaded with it.
            record.Parsing = EditorMode > 0 ? TableLayersText : ParsingText;
        }
        break;
    }
    default: break;
    }
    return TRUE;
}

// Works from the cheapest reasons to stay open towards the write: a pending cell comment, the
// structures dialog, a foreign rule, a missing group, the typed texts, then BuildRecord and the
// last questions. Close(1) is reached only after a successful write, while Close(2) ends the
// editor with nothing written.
void CSpelloutRuleDlg::OnOK()
{
    if (m_editingCellComment) {
        // The first OK ends a cell's comment (kept as shown); the next saves.
        m_editingCellComment = FALSE;
        if (m_cellCommentShown) {
            if (!StoreCellComment())
                return;
            ShowSavedRuleComment();
        }
        return;
    }
    if (StructuresDialogStopsClosing())
        return;
    if (!OtherLanguage.IsEmpty()) {
        // Another project's rule is looked at, never written: closing is no save.
        AfxMessageBox(u"This rule belongs to the " + OtherLanguage +
                          u" project.  It can be looked at here, but it is not saved.",
                      MB_OK);
        Close(2);
        return;
    }
    // Comes before BuildRecord because GroupName is stored in the record and may also appear in
    // its question about missing features.
    if (GroupName.IsEmpty()) {
        AfxMessageBox(EditorMode == 0 ? u"Please specify the form into which you want this rule inserted by using "
                                        u"the dropdown at the top."
                                      : u"Please specify the group into which you want this rule inserted by using "
                                        u"the dropdown at the top.",
                      MB_OK);
        return;
    }
    // UpdateData must run first, since the checks that follow and BuildRecord work on the members
    // it fills from the controls.
    if (!UpdateData(TRUE) || !TakeNameAndComment())
        return;
    // The name and comment are checked as the other editors check theirs,
    // so that nothing the store would refuse reaches it.
    const LPCTSTR table = EditorMode == 0 ? u"Rules_Lexical" : EditorMode == 2 ? u"Rules_PronounSpellout"
                                                                             : u"Rules_Spellout";
    // The size belongs to the table the rule will be written to, which depends on EditorMode.
    // Without a document it is 0, the same value the checks in BuildRecord pass.
    const long nameSize = Document ? Document->ProjectTextFieldSize(table, u"RulesName") : 0;
    if (!CQM1Doc::CheckTypedText(RulesName, u"rule's name", u"\r\n", nameSize, TRUE) ||
        !CQM1Doc::CheckTypedText(CurrentComment, u"comment", u"", 0, FALSE))
        return;
    // The name is tested as a row name, unlike the tag and affix, which BuildRecord tests as cell
    // text.
    if (const CString refused = SpelloutLayer::RefuseSeparators(RulesName, SpelloutLayer::TypedText::RowName);
        !refused.IsEmpty()) {
        AfxMessageBox(refused, MB_OK);
        return;
    }
    SpelloutRuleRecord record;
    if (!BuildRecord(record))
        return;
    // Accepting the prompt opens the topics and ends this OK without saving, so the user has to
    // press OK again. Any other answer goes on to save without topics. Once topics are set, the
    // prompt no longer appears.
    if (GrammarTopics.IsEmpty() && Document && Document->PromptForGrammarRulesTopics == 1) {
        CPromptDlg prompt(this);
        prompt.m_nMode = 1;
        prompt.m_pDoc = Document;
        if (prompt.DoModal() == IDOK) {
            OnTopics();
            return;
        }
    }
    // BuildRecord does not fill the comment fields, so they are set here, after it may have read
    // the comment box again for a rule with layers.
    record.Comment = CurrentComment;
    record.CommentFonts = CommentFonts.Text();
    record.RulesName = RulesName;
    record.NameFonts = NameFonts.Text();
    record.GrammarTopics = GrammarTopics;
    // Asked only when the rule is off and StatusTouched is not set, so a user's own choice to turn
    // it off is not questioned. No leaves it off and still saves.
    if (!Status && !StatusTouched &&
        AfxMessageBox(u"This rule is currently turned off.  Do you want the rule's Status set to ON?", MB_YESNO) ==
            IDYES)
        Status = 1;
    // BuildRecord copied Status before the question, so it is set again. This has to happen before
    // the comparison below, or a rule just turned on would pass as unchanged.
    record.Status = Status ? TRUE : FALSE;
    // A stored rule confirmed as it was shown keeps its row as it is, and
    // closes as nothing edited.
    if (m_storedRow && m_storedRow->ShownUnchangedAs(record)) {
        Close(2);
        return;
    }
    // Without a document nothing can be written, and the editor stays open as it does after a
    // failed save.
    if (!Document || !record.Save(*Document, EditorMode))
        return;  // the store has said why; the edits stay for another try

    // A new rule is now a stored one: a second OK rewrites it.
    RecordPosition = record.Position >= 0 ? record.Position : RecordPosition;
    // A pronoun spellout rule leaves the tree as it was told before.
    if (EditorMode < 2)
        TreeUpdateText = TreeUpdateFor(record);
    Close(1);
}

// The result is empty for kinds that bring in no words. It mixes the record's texts with the
// editor's own RuleKind, SyntacticCategory and AddedWordCategory, so it must be called while the
// editor still shows the rule that was saved.
CString CSpelloutRuleDlg::TreeUpdateFor(const SpelloutRuleRecord& record) const
{
    // The words a rule brings in, for the window that opened it to offer
    // them to the phrase structure rules: "&" marks a word given here.
    const auto readLayers = [&](SpelloutLayerKind kind) {
        std::vector<StoredSpelloutLayer> layers;
        std::vector<SpelloutLayer> read;
        // Layers that cannot be split or read are passed over silently, so the list may be shorter
        // than the stored one or empty.
        if (SplitSpelloutLayers(kind, record.RulesParsing, record.TableComments, layers))
            for (const StoredSpelloutLayer& stored : layers)
                if (SpelloutLayer layer; layer.Read(kind, stored.Layer))
                    read.push_back(layer);
        return read;
    };
    const int caret = record.Parsing.Find(u'^');
    if ((RuleKind == Simple || RuleKind == Table) && record.Modification == AddWord) {
        CString head, end;
        // A Table goes by AddedWordCategory, a Simple rule by the caret in its Parsing. "PL^F"
        // gives the head "PL~!~" and leaves the last part empty, because the word was chosen from
        // a list and not given here.
        if (RuleKind == Table ? AddedWordCategory != 0 : caret >= 0) {
            head = record.Parsing.Left(caret < 0 ? record.Parsing.GetLength() : caret) + u"~!~";
        } else {
            // A word given here has its tag marked and its text last: the tag "NEG" and the stored
            // morpheme "not" give "&NEG~!~", the phrase category code, then "~!~not".
            head = u"&" + record.Parsing + u"~!~";
            if (RuleKind == Simple) {
                end = record.Morpheme;
            } else {
                // A table's word is the first cell of its first layer.
                const std::vector<SpelloutLayer> layers = readLayers(SpelloutLayerKind::Table);
                // The test for an empty list must come first, as no layer may have been readable;
                // the word is then left blank.
                end = layers.empty() ? CString() : layers.front().Cell(0, 0);
            }
        }
        return head + GetPhraseCategoryCode() + u"~!~" + end;
    }
    if (RuleKind != PhraseBuilder)
        return CString();
    // A Phrase Builder rule: one line per column label (but the first
    // column's, and the one named after the rule's own category).
    const int category = SyntacticCategory;
    const CString word = category >= 1 && category <= 8 ? CategoryWord(category) : CString();
    // Categories 1 to 4 name the matching phrase code, so 2 gives "~!~102~!~". For the others the
    // middle part stays empty: "~!~~!~".
    const CString tail = u"~!~" + (category >= 1 && category <= 4 ? Decimal(100 + category) : CString()) + u"~!~";
    CString text;
    for (const SpelloutLayer& layer : readLayers(SpelloutLayerKind::PhraseBuilder))
        for (int j = 1; j < layer.ColumnCount(); ++j) {
            const CString label = BeforeFirst(layer.ColumnLabels[static_cast<size_t>(j)], u"@");
            const CString item = u"&" + label + tail;
            // A label found in several layers is listed once. The search uses the whole item with
            // its "&" and tail, so "Det" is not taken as present because "Det2" is.
            if (label != word && text.Find(item) < 0)
                text += item + u"\r\n";
        }
    return text;
}
