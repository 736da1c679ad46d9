// What the view does when one of its editors or tool windows closes: the
// window is destroyed (its object stays), and the view catches up with what
// the window changed: the edited rule's tree item, the whole tree, the verse,
// the display settings.
#include "views/Development/SystemDevelopmentView.h"

#include <iterator>

#include "document/QM1Doc.h"
#include "docshared/AccessCode.h"
#include "document/ReferenceUtils.h"
#include "views/Development/DevelopmentIds.h"
#include "views/LexicalRules/RuleTreeLabel.h"

namespace {

enum class LabelPrefix { None, SpelloutKind, StoredKind, SourceLanguage };

// The window of a member, destroyed; null when the view has none.
COpenedWindow* Closed(std::unique_ptr<COpenedWindow>& member)
{
    // DestroyWindow ends only the window; the unique_ptr still owns the object, so the pointer
    // returned here can be used to read the results in Out after the close.
    if (member)
        member->DestroyWindow();
    return member.get();
}

// The common close of a tool window: the window destroyed, the view's
// catch-up with what it changed (only while a document is open; it gets the
// closed window, or null), and the view's own help topic again.
template <typename CatchUp>
LRESULT AfterToolClosed(std::unique_ptr<COpenedWindow>& member, CQM1Doc* doc, CatchUp catchUp)
{
    // The window goes first, before the document is looked at, so a tool window is also destroyed
    // when no document is open. In that case nothing else happens.
    COpenedWindow* window = Closed(member);
    if (!doc)
        return 0;
    // The closed window is passed on even when it is null, so a catch-up that reads Out has to
    // test the pointer first.
    catchUp(window);
    // Set after the catch-up, so the development topic holds at the end whatever the catch-up did
    // to it. A return inside the catch-up leaves only the lambda, and this line still runs.
    doc->CurrentHelpTopic = kDevelopmentHelpTopic;
    return 0;
}

// Each CR LF-separated notice to the offer of a phrase structure rule.
template <typename Offer>
void ForEachNotice(const CString& notices, Offer offer)
{
    // Traced with "A", CR LF, "B" (length 4): the first Find gives 1 and offers "A", start becomes
    // 3, no further break is found, so end is 4 and "B" is offered; start 6 ends the loop. Empty
    // notices offer nothing, and a break at the very end adds no empty notice.
    for (int start = 0; start < notices.GetLength();) {
        int end = notices.Find(u"\r\n", start);
        if (end < 0)
            end = notices.GetLength();
        offer(notices.Mid(start, end - start));
        start = end + 2;
    }
}

}  // namespace

// The order matters: the document's generated text is emptied after the verse is reloaded and
// before the target text is shown, so the text of the former generation is no longer there when
// ShowTargetText runs.
void CSystemDevelopmentView::ShowVerseAfresh()
{
    ReloadVerse();
    m_doc->GeneratedText.Empty();
    ShowTargetText();
}

// The saved rule's label: number, ". ", prefix, name, "  OFF".
void CSystemDevelopmentView::UpdateSavedRuleItem(COpenedWindow& editor, int ruleType, int category,
                                                 const CString& labelPrefix)
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    const CString name = RuleTreeNameText(editor.Out.ruleName, TRUE);
    // The group comes from m_breakpoint, so m_breakpoint must still describe the rule the editor
    // was opened for when this method runs.
    const CString groupName = m_doc->GetRuleGroupName(ruleType, category, m_breakpoint.group, TRUE);
    // The label is built per rule number because the "*" prefix can be resolved only once the
    // number is known. With n = 3, the prefix "Table:  " and a rule that is off, the result is "3.
    // Table:  ", the name, then "  OFF".
    auto label = [&](int n) {
        CString prefix = labelPrefix;
        if (prefix == u"*")  // the prefix the store gives the saved rule
            prefix = ruleType == 3 || ruleType == 10 || ruleType == 12 || ruleType == 13 || ruleType == 15
                         ? m_doc->GetRuleSourceLanguageLabel(ruleType, groupName, n, TRUE)
                         : m_doc->GetSpelloutRuleKindLabel(ruleType, category, groupName, n);
        CString text;
        text.Format(u"%d. ", n);
        return text + prefix + name + (editor.Out.ruleOn ? u"" : u"  OFF");
    };
    // A rule number other than 0 means an existing rule was edited. It keeps its number and its
    // place, so a new text for its item is enough; with no current item the tree is left alone.
    if (m_breakpoint.rule != 0) {
        if (m_currentTreeItem)
            tree.SetItemText(m_currentTreeItem, label(m_breakpoint.rule));
        return;
    }
    // A new rule goes under the group the editor was opened from.
    HTREEITEM groupItem = m_currentTreeItem;
    if (!groupItem)
        return;
    // The count of the group also serves as the number of the new rule, which relies on new rules
    // being added as the last of their group.
    const int n = m_doc->CountRulesInGroup(ruleType, category, groupName, TRUE, CString());
    // Only a rule the store now holds gets an item: a save that failed
    // leaves the group's count as the tree shows it.
    int shown = 0;
    // The children are counted by walking them. If the tree shows 4 rules and the store counts 5,
    // the new item becomes number 5; after a failed save the count is still 4, and 4 <= 4 adds
    // nothing.
    for (HTREEITEM child = tree.GetChildItem(groupItem); child; child = tree.GetNextSiblingItem(child))
        ++shown;
    if (n <= shown || n > 999)
        return;
    // The category index stored in the item depends on the rule type: 0 for type 13, 1 for the six
    // types listed next, and the category's own index for the others.
    const int index = ruleType == 13 ? 0 : ruleType == 9 || ruleType == 5 || ruleType == 7 || ruleType == 10 ||
                                                    ruleType == 12 || ruleType == 15
                                                ? 1
                                                : TreeCategoryIndex(category);
    HTREEITEM item = tree.InsertItem(label(n), groupItem, TVI_LAST);
    // The item data carries type, category index, group and number, and must be made from the same
    // n as the label, or the item would show one rule and refer to another.
    tree.SetItemData(item, GrammarTreeItemData::Make(ruleType, index, m_breakpoint.group, n));
    tree.SetFocus();
}

namespace {

CString SpelloutKindLabel(int kind)
{
    // The position in this table is the kind number, so the order must not change: kind 3 gives
    // "Table:  ". The two spaces at the end separate the prefix from the rule name. A kind outside
    // 0 to 5 gives an empty prefix.
    static const LPCTSTR labels[] = {u"Simple:  ",  u"Morphophonemic:  ", u"Form Selection:  ",
                                     u"Table:  ",   u"Phrase Builder:  ", u"Suppletive Forms:  "};
    return kind >= 0 && kind < static_cast<int>(std::size(labels)) ? CString(labels[kind]) : CString();
}

}  // namespace

// The common close of the rule editors: tree item, comment, notices.
#define DV_RULE_EDITOR_CLOSED(handler, member, tool, ruleTypeExpr, categoryExpr, prefixExpr, noticesExpr)             \
    LRESULT CSystemDevelopmentView::handler(WPARAM wParam, LPARAM)                                              \
    {                                                                                                           \
        RestoreEditorOrigin(OpenerWindow::tool);                                                                 \
        return AfterToolClosed(member, m_doc, [&](COpenedWindow* editor) {                             \
            if (wParam != 2 && editor) {                                                                        \
                const int ruleType = (ruleTypeExpr);                                                            \
                const int category = (categoryExpr);                                                            \
                UpdateSavedRuleItem(*editor, ruleType, category, (prefixExpr));                                 \
                m_breakpoint.category = category;                                                               \
                AskRuleChangeComment();                                                                         \
                ForEachNotice((noticesExpr), [this](const CString& n) { OfferConstituentToPhraseRule(n); });    \
            }                                                                                                   \
            ResetSelection();                                                                                   \
        });                                                                                                     \
    }

// The arguments of this macro are pasted into the lambda, so they may use `editor`, and they are
// evaluated only when wParam is not 2 and the window exists. The tree item is updated before the
// category is written to m_breakpoint, and the selection is reset in either case. A new spellout
// rule passes "*" to let the store name its kind; an edited one uses the kind from the editor, and
// its notices count only for rule type 4.
DV_RULE_EDITOR_CLOSED(OnAgreementRuleDlgClosed, m_agreementRuleDlg, AgreementRule, 1, m_breakpoint.category, CString(), CString())
DV_RULE_EDITOR_CLOSED(OnSpelloutRuleDlgClosed, m_spelloutRuleDlg, SpelloutRule, m_breakpoint.ruleType, m_breakpoint.category,
                      m_breakpoint.rule == 0 ? CString(u"*") : SpelloutKindLabel(editor->Out.kind),
                      m_breakpoint.ruleType == 4 ? editor->Out.notices : CString())
DV_RULE_EDITOR_CLOSED(OnCliticRuleDlgClosed, m_cliticRuleDlg, CliticRule, 6, m_breakpoint.category, CString(), CString())
DV_RULE_EDITOR_CLOSED(OnConstituentMovementRuleDlgClosed, m_movementRuleDlg, MovementRule, 7,
                      editor->Out.category >= 101 && editor->Out.category <= 105 ? editor->Out.category
                                                                                  : m_breakpoint.category,
                      CString(), editor->Out.notices)
DV_RULE_EDITOR_CLOSED(OnPhraseStructureRuleDlgClosed, m_phraseStructureRuleDlg, PhraseStructureRule, 8, m_breakpoint.category, CString(),
                      CString())
DV_RULE_EDITOR_CLOSED(OnIdiomRuleDlgClosed, m_findReplaceRuleDlg, FindReplaceRule, 9, 1, CString(), CString())
DV_RULE_EDITOR_CLOSED(OnWordMorphophonemicRuleDlgClosed, m_morphophonemicRuleDlg, MorphophonemicRule, 5, m_breakpoint.category,
                      CString(), CString())
DV_RULE_EDITOR_CLOSED(OnLexicalFormSelectionRuleDlgClosed, m_lexicalFormSelectionRuleDlg, LexicalFormSelectionRule, 11, m_breakpoint.category,
                      CString(u"*"), CString())

#undef DV_RULE_EDITOR_CLOSED

LRESULT CSystemDevelopmentView::OnRestructuringRuleDlgClosed(WPARAM wParam, LPARAM)
{
    // Emptied on every close of this editor, also when wParam is 2 or no document is open, so that
    // library text does not stay behind for the next use.
    m_librarySourceText.Empty();
    RestoreEditorOrigin(OpenerWindow::RestructuringRule);
    return AfterToolClosed(m_restructuringRuleDlg, m_doc, [&](COpenedWindow* editor) {
        if (wParam != 2 && editor) {
            const OpenerResults& out = editor->Out;
            // The kind the editor reports chooses the catch-up: 3 is a library rule, 2 only shows
            // the verse again, and anything else is a rule of the grammar tree, with 8 also
            // regenerating.
            if (out.kind == 3) {
                // a library rule: the shared library's tree, for the maintainer only
                if (m_accessCode == MaintainerAccessCode() && m_currentTreeItem) {
                    CTreeCtrl& library = *m_libraryTreePtr;
                    // The library rules are reached with rule type 10, category 1 and FALSE as the
                    // last argument, where UpdateSavedRuleItem passes TRUE for the grammar's own
                    // rules. Mixing the two would read names and counts from the wrong set.
                    const CString groupName = m_doc->GetRuleGroupName(10, 1, m_libraryGroup, FALSE);
                    const CString name = RuleTreeNameText(out.ruleName, TRUE);
                    // Same layout as the label in UpdateSavedRuleItem, but the source language
                    // part is read with FALSE, from the library.
                    auto label = [&](int n) {
                        CString text;
                        text.Format(u"%d. ", n);
                        return text + m_doc->GetRuleSourceLanguageLabel(10, groupName, n, FALSE) + name +
                               (out.ruleOn ? u"" : u"  OFF");
                    };
                    // As with m_breakpoint.rule, 0 means a new rule. Its number is the group's
                    // count, and it is added under the item selected in the library tree, not
                    // under m_currentTreeItem.
                    if (m_libraryRule == 0) {
                        const int n = m_doc->CountRulesInGroup(10, 1, groupName, FALSE, CString());
                        if (HTREEITEM groupItem = library.GetSelectedItem(); groupItem && n > 0 && n <= 999) {
                            HTREEITEM item = library.InsertItem(label(n), groupItem, TVI_LAST);
                            // The kLibrary offset and the rule type 0 make the data of library
                            // items differ from those of the grammar tree, so code that reads item
                            // data can tell them apart.
                            library.SetItemData(item, GrammarTreeItemData::kLibrary +
                                                          GrammarTreeItemData::Make(0, 1, m_libraryGroup, n));
                            library.SetFocus();
                        }
                    } else {
                        // For an edited library rule m_currentTreeItem is an item of the library
                        // tree, not of the grammar tree.
                        library.SetItemText(m_currentTreeItem, label(m_libraryRule));
                    }
                }
            } else if (out.kind == 2) {
                ShowVerseAfresh();
            } else {
                if (out.kind == 8)
                    RegenerateAfterEdit();
                if (out.reloadVerse)
                    ShowVerseAfresh();
                // An edited rule that was not opened from the tree, as
                // OpenThetaGridRuleForMappings does it, has a number but no tree item, and is
                // skipped here. A new rule is passed on even without an item, and
                // UpdateSavedRuleItem then returns by itself.
                if (m_currentTreeItem || m_breakpoint.rule == 0)
                    UpdateSavedRuleItem(*editor, m_breakpoint.ruleType, m_breakpoint.category, u"*");
                AskRuleChangeComment();
                ForEachNotice(out.notices, [this](const CString& n) { OfferConstituentToPhraseRule(n); });
            }
        }
        ResetSelection();
        // The results are read again here because this step has to wait until the selection has
        // been reset. It covers all kinds of rule, and is left out when wParam is 2.
        if (editor && wParam != 2 && (editor->Out.reloadVerse || editor->Out.reinitialize))
            OnInitialize();
        // Runs on every close with an open document, even when nothing was saved.
        ApplyDisplayColors();
    });
}

LRESULT CSystemDevelopmentView::OnLexicalRulesDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_lexicalRulesDlg, m_doc, [&](COpenedWindow* w) {
        // The two flags are independent. When both are set, the tree is rebuilt before the text is
        // regenerated.
        if (w && w->Out.grammarChanged)
            BuildGrammarTree();
        if (w && w->Out.regenerate)
            RegenerateAfterEdit();
    });
}

LRESULT CSystemDevelopmentView::OnEditDeepFeatureValuesDlgClosed(WPARAM, LPARAM)
{
    // This window leaves nothing for the view to catch up with; the empty function still gets it
    // destroyed and the help topic set back.
    return AfterToolClosed(m_editDeepFeatureValuesDlg, m_doc, [](COpenedWindow*) {});
}

LRESULT CSystemDevelopmentView::OnSearchForStructuresDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_searchForStructuresDlg, m_doc, [&](COpenedWindow*) {
        // The source text type is taken from the document first, because the reference on the next
        // line is asked for that type. With the old type the view could show the reference of
        // another text.
        m_sourceTextType = m_doc->CurrentSourceTextType;
        m_doc->GetDevelopmentReference(&m_book, &m_chapter, &m_verse, m_sourceTextType);
        m_referenceText = CReferenceUtils::FormatReferenceWithPart(m_book, m_chapter, m_verse, m_sentenceIndex,
                                                                   m_sourceTextType, m_singleSentence, m_doc);
        // UpdateData(FALSE) copies the members to the controls, so the reference text has to be
        // complete before this call.
        UpdateData(FALSE);
        ReloadVerse();
        // The scroll reset has to fall between the reload and the display, which is why the steps
        // of ShowVerseAfresh are written out here.
        ResetGridScroll();
        m_doc->GeneratedText.Empty();
        ShowTargetText();
        ShowSavedTranslation();
    });
}

LRESULT CSystemDevelopmentView::OnGrammarWizardDlgClosed(WPARAM wParam, LPARAM)
{
    return AfterToolClosed(m_grammarWizardDlg, m_doc, [&](COpenedWindow* w) {
        if (wParam != 2 && w) {
            // The offer comes before the rebuild, so that a phrase structure rule changed by the
            // offer is already in its new state when the tree is filled.
            OfferConstituentToPhraseRule(w->Out.notices);
            BuildGrammarTree();
        }
    });
}

LRESULT CSystemDevelopmentView::OnAnalysisNotesDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_analysisNotesDlg, m_doc, [&](COpenedWindow* w) {
        // Only a changed reference moves the view to another verse. Type, reference, reference
        // text and controls are updated in that order, since each step uses the one before it.
        if (w && w->Out.referenceChanged) {
            m_sourceTextType = m_doc->CurrentSourceTextType;
            m_doc->GetDevelopmentReference(&m_book, &m_chapter, &m_verse, m_sourceTextType);
            m_referenceText = CReferenceUtils::FormatReferenceWithPart(m_book, m_chapter, m_verse, m_sentenceIndex,
                                                                       m_sourceTextType, m_singleSentence, m_doc);
            UpdateData(FALSE);
            ShowVerseAfresh();
            m_doc->LoadedRuleType = 0;
        }
        if (w && w->Out.topicsChanged)
            BuildGrammarTree();
        // The focus goes to the grammar tree on every close, whether or not the notes changed
        // something.
        m_grammarTreePtr->SetFocus();
    });
}

LRESULT CSystemDevelopmentView::OnRelativeClauseDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_relativeClauseDlg, m_doc, [&](COpenedWindow*) {
        // While m_generated is not 0 the view is left as it stands; a reload would throw away the
        // generated text being shown. The other handlers that test m_generated follow the same
        // rule.
        if (m_generated == 0) {
            ReloadVerse();
            ClearWordHighlights();
            ApplyDisplayColors();
            m_doc->GeneratedText.Empty();
            ShowTargetText();
        }
    });
}

LRESULT CSystemDevelopmentView::OnAlternateAnalysesDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_alternateAnalysesDlg, m_doc, [&](COpenedWindow*) {
        if (m_generated == 0) {
            // In single sentence mode the sentence index is set to -1 in the view and in the
            // document together, before the verse is reloaded, so that the two do not disagree
            // about the current sentence.
            if (m_singleSentence) {
                m_sentenceIndex = -1;
                m_doc->CurrentSentence = -1;
            }
            ShowVerseAfresh();
        }
    });
}

LRESULT CSystemDevelopmentView::OnGrammarBuilderHideFeaturesDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_hideFeaturesDlg, m_doc, [&](COpenedWindow*) {
        if (m_generated == 0)
            ShowVerseAfresh();
    });
}

LRESULT CSystemDevelopmentView::OnGrammarBuilderSpeechStylesDlgClosed(WPARAM, LPARAM)
{
    // Unlike its neighbours this handler does not look at m_generated: the verse is shown afresh
    // even when generated text is on display.
    return AfterToolClosed(m_speechStylesDlg, m_doc, [&](COpenedWindow*) { ShowVerseAfresh(); });
}

LRESULT CSystemDevelopmentView::OnGrammarBuilderTenseAspectMoodDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_tenseAspectMoodDlg, m_doc, [&](COpenedWindow* w) {
        // All three conditions are needed: no generated text on display, a window to ask, and a
        // change reported by it.
        if (m_generated == 0 && w && w->Out.changed)
            ShowVerseAfresh();
    });
}

LRESULT CSystemDevelopmentView::OnThingThingRelationshipsDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_thingThingRelationshipsDlg, m_doc, [&](COpenedWindow*) {
        if (m_generated == 0)
            ShowVerseAfresh();
    });
}

LRESULT CSystemDevelopmentView::OnTranslationSetupClosed(WPARAM, LPARAM)
{
    COpenedWindow* sheet = Closed(m_setupSheet);
    // ApplySetup reads the sheet's results after its window is destroyed, which works because the
    // object itself is kept.
    if (sheet && m_doc)
        ApplySetup(*sheet);
    if (m_doc)
        m_doc->CurrentHelpTopic = kDevelopmentHelpTopic;
    return 0;
}

LRESULT CSystemDevelopmentView::OnTranslationSetupApplied(WPARAM, LPARAM)
{
    // Here the sheet stays open, so ApplySetup can run several times for one sheet and once more
    // when it closes. It must therefore give the same result when it is repeated with the same
    // settings.
    if (m_setupSheet && m_doc)
        ApplySetup(*m_setupSheet);
    if (m_doc)
        m_doc->CurrentHelpTopic = kDevelopmentHelpTopic;
    return 0;
}

void CSystemDevelopmentView::ApplySetup(COpenedWindow& sheet)
{
    const OpenerResults& out = sheet.Out;
    // Kept before ReadDevelopmentSetup runs, so that the comparison further down can tell whether
    // the new setup changed the brief glosses.
    const int briefGlosses = m_showBriefGlosses;
    m_doc->SetTranslationColors(out.resultText);
    // The document stores both parts as one string with "#" between them: digits "102" and rest
    // "x" are stored as "102#x". The view itself reads only the digits, on the next line.
    m_doc->SetDevelopmentSetup(out.setupDigits + u"#" + out.setupRest);
    ReadDevelopmentSetup(out.setupDigits);
    CreateDisplayFonts();
    ComputeGridLayout();
    m_embedGlosses = m_doc->DisplayGlossesInGeneratedText;
    m_showThetaGridAdjustmentRule = m_doc->ShowThetaGridAdjustmentRule;
    // Single sentence mode and whole verse mode have separate grid font sizes, property 3 and
    // property 4, so the comparison must use the one for the current mode.
    const int size = m_doc->GetIntProperty(m_singleSentence ? 3 : 4);
    // The controls are arranged again only when the arrangement, the embedded glosses, the grid
    // font size or the brief glosses differ from before.
    if (m_screenArrangement != m_savedScreenArrangement || m_embedGlosses != m_savedEmbedGlosses ||
        size != m_savedGridFontSize || m_showBriefGlosses != briefGlosses)
        ArrangeControls();
    // The lexicons are loaded before OnInitialize, so that the view is set up again with the new
    // ones.
    if (out.reloadLexicons) {
        m_doc->LoadSourceLexicons();
        m_doc->LoadTargetLexicon();
    }
    OnInitialize();
    if (out.rebuildTree)
        BuildGrammarTree();
    // Remembered only at the end. Set before the comparison above, it would hide a change of
    // arrangement and the controls would stay where they were.
    m_savedScreenArrangement = m_screenArrangement;
}

LRESULT CSystemDevelopmentView::OnSemanticDomainNamesDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_semanticDomainNamesDlg, m_doc, [&](COpenedWindow* w) {
        if (w && w->Out.changed) {
            BuildGrammarTree();
            // Set to 0 before the regeneration, so RegenerateAfterEdit does not start with the
            // rule type that was noted before the names changed.
            m_doc->LoadedRuleType = 0;
            RegenerateAfterEdit();
        }
    });
}

LRESULT CSystemDevelopmentView::OnSearchGrammarDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_searchGrammarDlg, m_doc, [&](COpenedWindow* w) {
        if (w)
            RefreshRuleTreeLabels(w->Out.resultText);
    });
}

LRESULT CSystemDevelopmentView::OnWordListDlgClosed(WPARAM wParam, LPARAM)
{
    return AfterToolClosed(m_wordListDlg, m_doc, [&](COpenedWindow* w) {
        // A wParam of 1 counts as a change even when the window reports none. Otherwise the verse
        // stays, and only the highlight of the word under the mouse is renewed.
        if ((w && w->Out.changed) || wParam == 1) {
            ReloadVerse();
            ClearWordHighlights();
            ApplyDisplayColors();
            m_doc->GeneratedText.Empty();
            ShowTargetText();
        } else if (const int word = HitTestWord(); word >= 0) {
            // The word is drawn with 0 first; if it is also the selected word, the second call
            // with 1 follows, so the selection has the last word. A negative hit means no word and
            // changes nothing.
            HighlightWord(word, 0, TRUE);
            if (word == m_selectedWord)
                HighlightWord(word, 1, FALSE);
        }
        ClearStructureGrid();
    });
}

LRESULT CSystemDevelopmentView::OnMappingsDlgClosed(WPARAM, LPARAM)
{
    return AfterToolClosed(m_mappingsDlg, m_doc, [&](COpenedWindow* w) {
        // The verse is brought up to date before the rule is looked for, since
        // OpenThetaGridRuleForMappings may open another editor.
        if (m_generated == 0)
            ShowVerseAfresh();
        if (w)
            OpenThetaGridRuleForMappings(w->Out.category);
    });
}

// After a verb's or adjective's mappings changed: the theta grid
// adjustment rule that names the concept, in the transfer editor.
void CSystemDevelopmentView::OpenThetaGridRuleForMappings(int category)
{
    // Goes on only for categories 2 and 3, with the setting at 1 and a selected word inside the
    // feature list. The index is checked here because GetAt is called with it right after.
    if ((category != 2 && category != 3) || m_showThetaGridAdjustmentRule != 1 || m_savedSelectedWord < 0 ||
        m_savedSelectedWord >= m_doc->TranslationFeatures.GetSize())
        return;
    const CString label = m_doc->TranslationFeatures.GetAt(m_savedSelectedWord);
    // The sense letter stands two places after the first dash. In "x-1B" the dash is at 1, the
    // letter at 3 is B, and the sense is 1; an A gives 0. A label too short to hold the letter
    // ends the method.
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + 2 >= label.GetLength())
        return;
    const int sense = label[dash + 2] - u'A';
    const CString conceptName = m_doc->TranslationSourceWords.GetAt(m_savedSelectedWord);
    const int index = m_doc->FindConceptIndex(category, conceptName, sense);
    const CString info = GetInformationText(5, category, index);
    if (info.IsEmpty())
        return;
    // Only the first line of the information text is used, so when several rules are listed the
    // first one is opened.
    const int lineEnd = info.Find(u"\r\n");
    const CString line = lineEnd < 0 ? info : info.Left(lineEnd);
    CStringArray fields;
    // Splits the line at each "@". The loop also runs when `from` equals the length, so a line
    // ending in "@" gives one empty last field.
    for (int from = 0; from <= line.GetLength();) {
        int at = line.Find(u'@', from);
        if (at < 0)
            at = line.GetLength();
        fields.Add(line.Mid(from, at - from));
        from = at + 1;
    }
    // fields 3 to 6: rule type, category, group name, rule number
    if (fields.GetSize() < 6 || _wtoi(fields.GetAt(2).GetString()) != 12 ||
        _wtoi(fields.GetAt(3).GetString()) != category)
        return;
    const CString groupName = fields.GetAt(4);
    const int rule = _wtoi(fields.GetAt(5).GetString());
    // The text gives the group by name, but the editor needs its number, so the groups of type 12
    // are searched from 1 up to the first match. The value stays -1 when no name matches.
    int group = -1;
    const int groups = m_doc->GetRuleGroupCount(12, 1, TRUE);
    for (int g = 1; g <= groups && group < 0; ++g)
        if (m_doc->GetRuleGroupName(12, 1, g, TRUE) == groupName)
            group = g;
    // Set before the editor opens, because its close handler and UpdateSavedRuleItem take the
    // type, group and rule from m_breakpoint. The category is carried over unchanged.
    m_breakpoint = {12, m_breakpoint.category, group, rule};
    const BOOL shown = OpenTool(OpenerWindow::RestructuringRule, 3, [&](OpenerInputs& in) {
        in.ruleType = 12;
        in.category = group;
        in.group = group;
        in.rule = rule;
        in.kind = 6;
        in.inputStructure.Empty();
        in.librarySourceText.Empty();
    });
    // The rule was not opened from the tree, so the current item must not receive its label when
    // the editor closes. If the editor did not open, the item is kept.
    if (shown)
        m_currentTreeItem = nullptr;
}
