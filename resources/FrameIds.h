#pragma once
// Ids of the main frame's resources: its menu, tool bar and commands, and
// the start view's template and picture control.

// The menu, tool bar and document template of the frame.
inline constexpr unsigned IDR_MAINFRAME = 128;

// The start view and its picture.
inline constexpr unsigned IDD_QM1_FORM = 101;
inline constexpr int IDC_MAIN_PICTURE = 1459;

// Main menu and tool bar commands.
inline constexpr unsigned ID_CLOSE_VIEW = 32774;
inline constexpr unsigned ID_LEXICON_AND_GRAMMAR_DEVELOPMENT = 32784;
inline constexpr unsigned ID_GENERATE_TEXT = 32785;
inline constexpr unsigned ID_PROPOSITION_ANALYSIS = 32786;
inline constexpr unsigned ID_ONTOLOGY_NOUNS = 32787;
inline constexpr unsigned ID_ONTOLOGY_VERBS = 32788;
inline constexpr unsigned ID_ONTOLOGY_ADJECTIVES = 32789;
inline constexpr unsigned ID_ONTOLOGY_ADVERBS = 32790;
inline constexpr unsigned ID_ONTOLOGY_ADPOSITIONS = 32791;
inline constexpr unsigned ID_ONTOLOGY_CONJUNCTIONS = 32792;
inline constexpr unsigned ID_ONTOLOGY_PHRASALS = 33013;
inline constexpr unsigned ID_ONTOLOGY_PARTICLES = 32881;
inline constexpr unsigned ID_LEXICON_NOUNS = 32801;
inline constexpr unsigned ID_LEXICON_VERBS = 32802;
inline constexpr unsigned ID_LEXICON_ADJECTIVES = 32803;
inline constexpr unsigned ID_LEXICON_ADVERBS = 32804;
inline constexpr unsigned ID_LEXICON_ADPOSITIONS = 32805;
inline constexpr unsigned ID_LEXICON_CONJUNCTIONS = 32806;
inline constexpr unsigned ID_LEXICON_PHRASALS = 32807;
inline constexpr unsigned ID_LEXICON_PARTICLES = 32880;
inline constexpr unsigned ID_SELECT_TARGET_LANGUAGE = 32809;
inline constexpr unsigned ID_LEXICAL_LISTS = 32810;
inline constexpr unsigned ID_EDIT_BIBLE = 32811;
inline constexpr unsigned ID_EDIT_DUVU_ZUZODIV_TEXTS = 32871;
inline constexpr unsigned ID_TARGET_TEXT = 32879;
inline constexpr unsigned ID_PARAGRAPH_STRUCTURE = 32907;
inline constexpr unsigned ID_BOOK_ANALYSIS = 32908;
inline constexpr unsigned ID_VOCABULARY_QUIZ = 32909;
inline constexpr unsigned ID_RELATED_LANGUAGE_ADAPTATION = 33018;
inline constexpr unsigned ID_HELP_VIDEOS = 57667;  // ID_APP_ABOUT is 57664

// The document's commands on the tool bar.
inline constexpr unsigned ID_AUDIENCE_SETUP = 33010;
inline constexpr unsigned ID_HELP_VIDEO_TOPIC = 33014;
inline constexpr unsigned ID_TARGET_NOTES = 32886;
inline constexpr unsigned ID_SOURCE_NOTES = 32887;
