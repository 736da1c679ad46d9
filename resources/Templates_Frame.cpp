// The main frame's menu, tool bar and command prompts, and the start view's
// template.
#include "platform/ui.h"
#include "resources/FrameIds.h"

// Command ids tie the parts together: an id in the menu or tool bar finds its prompt through the
// same id in the string table. The tool bar's buttons and labels are parallel lists matched by
// position, so the separator needs its empty label. Index 5 is ID_SEPARATOR with u"", which keeps
// index 6, ID_CONTEXT_HELP, on "What's This?"; a button added or removed must change both lists at
// the same place. The start view has WS_CHILD because a form lives inside the frame, and its
// picture leaves a border of 1 unit: 1 + 527 = 528 of 529 across, 1 + 293 = 294 of 295 down.
void RegisterFrameTemplates()
{
    // The letter after & is the item's access key and has to be unique within its own popup, since
    // with a duplicate the key only moves between the matching items instead of running one. That
    // is why Adverbs uses d (Adjectives has A), and Particles uses r (Phrasals has P). The same
    // letter may recur in another popup. The Ontology ids are named after the target part of
    // speech, not the source term: "Source Objects and Target Nouns" is ID_ONTOLOGY_NOUNS, and
    // "Source Event Attributes and Target Adverbs" is ID_ONTOLOGY_ADVERBS. Both submenus list the
    // eight categories in the same order.
    AfxRegisterMenu({.id = IDR_MAINFRAME,
        .items = {
            rc::Popup(u"&Ontology and Lexicon",
                {
                    rc::Popup(u"&Lexicon",
                        {
                            rc::MenuItem(u"&Nouns", ID_LEXICON_NOUNS),
                            rc::MenuItem(u"&Verbs", ID_LEXICON_VERBS),
                            rc::MenuItem(u"&Adjectives", ID_LEXICON_ADJECTIVES),
                            rc::MenuItem(u"A&dverbs", ID_LEXICON_ADVERBS),
                            rc::MenuItem(u"Adp&ositions", ID_LEXICON_ADPOSITIONS),
                            rc::MenuItem(u"&Conjunctions", ID_LEXICON_CONJUNCTIONS),
                            rc::MenuItem(u"&Phrasals", ID_LEXICON_PHRASALS),
                            rc::MenuItem(u"Pa&rticles", ID_LEXICON_PARTICLES),
                        }),
                    rc::Popup(u"&Ontology",
                        {
                            rc::MenuItem(u"Source &Objects and Target Nouns", ID_ONTOLOGY_NOUNS),
                            rc::MenuItem(u"Source &Events and Target Verbs", ID_ONTOLOGY_VERBS),
                            rc::MenuItem(u"Source O&bject Attributes and Target Adjectives", ID_ONTOLOGY_ADJECTIVES),
                            rc::MenuItem(u"Source E&vent Attributes and Target Adverbs", ID_ONTOLOGY_ADVERBS),
                            rc::MenuItem(u"Source &Relations and Target Adpositions", ID_ONTOLOGY_ADPOSITIONS),
                            rc::MenuItem(u"Source &Conjunctions and Target Conjunctions", ID_ONTOLOGY_CONJUNCTIONS),
                            rc::MenuItem(u"Source P&hrasals and Target Phrasals", ID_ONTOLOGY_PHRASALS),
                            rc::MenuItem(u"Source &Particles and Target Particles", ID_ONTOLOGY_PARTICLES),
                        }),
                }),
            rc::Popup(u"&Generator",
                {
                    rc::MenuItem(u"&Lexicon and Grammar Development", ID_LEXICON_AND_GRAMMAR_DEVELOPMENT),
                    rc::MenuItem(u"&Generate Text", ID_GENERATE_TEXT),
                    rc::MenuItem(u"&Export / Edit / Search Target Text", ID_TARGET_TEXT),
                }),
            rc::Popup(u"&Utilities",
                {
                    rc::MenuItem(u"&Select / Add a Target Language", ID_SELECT_TARGET_LANGUAGE),
                    rc::MenuItem(u"&Proposition Analysis", ID_PROPOSITION_ANALYSIS),
                    rc::MenuItem(u"&Related Language Adaptation", ID_RELATED_LANGUAGE_ADAPTATION),
                    rc::MenuItem(u"&Vocabulary Quiz", ID_VOCABULARY_QUIZ),
                    rc::MenuItem(u"Edit Duvu Zuzodiv &Texts", ID_EDIT_DUVU_ZUZODIV_TEXTS),
                    rc::MenuItem(u"&Book Analysis", ID_BOOK_ANALYSIS, MF_GRAYED),
                    rc::MenuItem(u"&Lexical Lists", ID_LEXICAL_LISTS),
                    rc::MenuItem(u"&Edit Bible and Lists of Concepts", ID_EDIT_BIBLE),
                }),
            rc::Popup(u"&Help",
                {
                    rc::Separator(),
                    rc::MenuItem(u"&Help Videos", ID_HELP_VIDEOS),
                    rc::MenuItem(u"&About ZARN...", ID_APP_ABOUT),
                }),
        }});

    // Each button's image is its words: 86 x 16 pixels.
    AfxRegisterToolBar({.id = IDR_MAINFRAME,
        .cx = 86,
        .cy = 16,
        .buttons = {ID_AUDIENCE_SETUP, ID_HELP_VIDEO_TOPIC, ID_SOURCE_NOTES, ID_TARGET_NOTES, ID_CLOSE_VIEW,
            ID_SEPARATOR, ID_CONTEXT_HELP},
        .labels = {u"Audience", u"Help Video", u"Source Notes", u"Target Notes", u"Main View", u"", u"What's This?"}});

    // Status bar prompts ("prompt\ntip"; a prompt alone is the tip as well).
    AfxRegisterStrings({
        {ID_INDICATOR_CAPS, u"CAP"},
        {ID_INDICATOR_NUM, u"NUM"},
        {ID_INDICATOR_SCRL, u"SCRL"},
        {ID_CLOSE_VIEW, u"Close the current view that is open and return to the main view."},
        {ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, u"Watch each step of the translation process for one verse."},
        {ID_GENERATE_TEXT, u"See the results of the translation process."},
        {ID_PROPOSITION_ANALYSIS, u"Enter and analyze Target Language text"},
        {ID_ONTOLOGY_NOUNS, u"See lists of the source and target Nouns."},
        {ID_ONTOLOGY_VERBS, u"See lists of the source and target Verbs."},
        {ID_ONTOLOGY_ADJECTIVES, u"See lists of the source and target Adjectives."},
        {ID_ONTOLOGY_ADVERBS, u"See lists of the source and target Adverbs."},
        {ID_ONTOLOGY_ADPOSITIONS, u"See lists of the source and target Adpositions."},
        {ID_ONTOLOGY_CONJUNCTIONS, u"See lists of the source and target Conjunctions."},
        {ID_SELECT_TARGET_LANGUAGE, u"Select an existing Target language or add a new Target language."},
        {ID_PARAGRAPH_STRUCTURE, u"Watch the Paragraph Structure rules execute as one paragraph is translated."},
        {ID_AUDIENCE_SETUP, u"Select an audience, and specify audience properties."},
        {ID_HELP_VIDEO_TOPIC, u"Watch a video on the web about the current topic."},
        {ID_TARGET_NOTES, u"Display and enter notes on topics that are relevant to the target language."},
        {ID_SOURCE_NOTES, u"Display notes on topics that are relevant to the analyzed source texts."},
    });

    // The start view: one white-framed picture control filling the form.
    AfxRegisterTemplate({.id = IDD_QM1_FORM,
        .caption = u"",
        .cx = 529,
        .cy = 295,
        .fontName = u"MS Shell Dlg",
        .fontSize = 8,
        .style = WS_CHILD,
        .controls = {
            rc::Control(u"", IDC_MAIN_PICTURE, CtlClass::Static, SS_WHITEFRAME, 1, 1, 527, 293),
        }});
}
