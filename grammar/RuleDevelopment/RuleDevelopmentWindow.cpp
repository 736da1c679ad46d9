// The automatic rule development page's template, and the sheet the opener
// table shows it in (no command of the program opens it).
#include <memory>

#include "grammar/PageSheetWindow.h"
#include "grammar/RuleDevelopment/GrammarBuilderAnalyzerDlg.h"
#include "openers/WindowOpeners.h"

// WS_CHILD makes this a page to be placed inside a parent window, not a window that stands alone.
void RegisterRuleDevelopmentTemplate()
{
    // The English pair shows text the user can't edit; without WS_TABSTOP, Tab passes over it.
    const DWORD readOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
    // The target pair takes typing, so it is a tab stop and lacks ES_READONLY.
    const DWORD typing = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    // The description and the two headings have IDs of their own, which lets code replace their
    // starting texts; the fixed labels share IDC_STATIC.
    AfxRegisterTemplate({.id = IDD_RULE_DEVELOPMENT,
        .caption = u"Automatic Rule Development",
        .cx = 445,
        .cy = 186,
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = {
            rc::LText(u"Syntactic Category:", IDC_STATIC, 7, 9, 66, 8),
            rc::ComboBox(IDC_RD_CATEGORY, 76, 7, 90, 80),
            rc::LText(u"Feature:", IDC_STATIC, 180, 9, 32, 8),
            rc::ComboBox(IDC_RD_FEATURE, 214, 7, 120, 80),
            rc::LText(u"Feature Value:", IDC_STATIC, 7, 27, 66, 8),
            rc::ComboBox(IDC_RD_VALUE, 76, 25, 160, 100),
            rc::LText(u"Static", IDC_RD_DESCRIPTION, 7, 45, 431, 10),
            rc::CText(u"Stem", IDC_RD_INPUT_HEADING, 76, 62, 150, 8),
            rc::CText(u"Singular Form", IDC_RD_OUTPUT_HEADING, 236, 62, 200, 8),
            rc::LText(u"English example:", IDC_STATIC, 7, 75, 66, 8),
            rc::Control(u"", IDC_RD_ENGLISH_INPUT, CtlClass::RichEdit, readOnly, 76, 72, 150, 16),
            rc::Control(u"", IDC_RD_ENGLISH_OUTPUT, CtlClass::RichEdit, readOnly, 236, 72, 200, 16),
            rc::LText(u"Sample sentence:", IDC_STATIC, 7, 95, 66, 8),
            rc::LText(u"", IDC_RD_SAMPLE_SENTENCE, 76, 95, 362, 18),
            rc::LText(u"Target:", IDC_STATIC, 7, 123, 66, 8),
            rc::Control(u"", IDC_RD_TARGET_INPUT, CtlClass::RichEdit, typing, 76, 120, 150, 16),
            rc::Control(u"", IDC_RD_TARGET_OUTPUT, CtlClass::RichEdit, typing, 236, 120, 200, 16),
            rc::DefPushButton(u"Suggest Rule", IDC_RD_SUGGEST_RULE, 186, 150, 70, 14),
        }});
}

// The template is registered first, so it is in place before the opener can make a window from it.
void RegisterRuleDevelopmentWindow()
{
    RegisterRuleDevelopmentTemplate();
    // No window is created here: the lambda runs when the opener is used, and makes a new window
    // at each call.
    CWindowOpeners::Register(OpenerWindow::RuleDevelopment,
        [] {
            // Naming the base type fixes the lambda's return type; the caller receives ownership.
            return std::unique_ptr<COpenedWindow>(
                std::make_unique<CPageSheetWindow<CGrammarBuilderAnalyzerDlg>>(u"Automatic Rule Development"));
        });
}
