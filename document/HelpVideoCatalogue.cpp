/*
 * Holds the table of help videos and decides what happens when one is chosen: a web link, a local
 * file or a message. TargetFor is the centre. It looks the topic up with FindTopic, answers with
 * MessageFor when the topic is unknown or belongs to series 2 or 3, and otherwise reads the
 * setting through Location and Folder. Series and ListText serve the lists a user picks from; the
 * topic number in a list line leads back to the entry. All data is constant, so no call depends on
 * an earlier one.
 */
#include "document/HelpVideoCatalogue.h"

namespace {

// Rows of one series must stay together and in series order, because Series cuts this table by
// index. Adding or removing a row means moving the later values in kSeriesStart. Within a series
// the second value counts from 0 in row order. Topic numbers are independent of it: position 2 of
// series 0 has topic 10, and topic 153 stands before 152. They must be unique, since FindTopic
// stops at the first match. The last text goes into a file name, so "Find/Replace Rules" is
// spelled "Find-Replace Rules" there; series 2 and 3 leave it empty.
const HelpVideoEntry kEntries[] = {
    {0, 0, 0, u"Introduction to Zarn (1:49)", 0, u"Intro to Zarn"},
    {0, 1, 0, u"Introduction to Zarn's Help Videos (2:05)", 1, u"Intro to Zarn's Help System"},
    {0, 2, 1, u"Lexicon Overview (2:30)", 10, u"Intro to the Lexicon"},
    {0, 3, 0, u"Lexicon Setup (2:58)", 11, u"Lexicon Setup"},
    {0, 4, 0, u"Setting up your alphabet (1:37)", 12, u"The Alphabetical Sorting Sequence Dialog"},
    {0, 5, 0, u"Setting up phonetic features (2:13)", 13, u"Setting up phonetic features"},
    {0, 6, 0, u"Setting up capital letters (1:27)", 14, u"Setting up capital letters"},
    {0, 7, 0, u"Lexicon - the Stems view (4:02)", 15, u"Lexicon - the Stems view"},
    {0, 8, 0, u"Lexicon - the Features view (3:42)", 16, u"Lexicon - the Features view"},
    {0, 9, 0, u"Lexicon - the Forms view (4:20)", 17, u"Lexicon - the Forms view"},
    {0, 10, 0, u"Lexicon - the Form Rules dialog (2:58)", 18, u"Lexicon - the Form Rules dialog"},
    {0, 11, 0, u"Lexical Spellout Rules - Simple (7:24)", 19, u"Lexical Spellout Rules - Simple"},
    {0, 12, 0, u"Lexical Spellout Rules - Simple with Reduplication (4:03)", 20, u"Lexical Spellout Rules - Simple with Reduplication"},
    {0, 13, 0, u"Lexical Spellout Rules - Form Selection (1:34)", 21, u"Lexical Spellout Rules - Form Selection"},
    {0, 14, 0, u"Lexical Spellout Rules - Table (5:25)", 22, u"Lexical Spellout Rules - Table"},
    {0, 15, 0, u"Lexical Spellout Rules - Table with Reduplication (3:32)", 23, u"Lexical Spellout Rules - Table with Reduplication"},
    {0, 16, 0, u"Lexical Spellout Rules - Suppletive Forms (2:25)", 24, u"Lexical Spellout Rules - Suppletive Forms"},
    {0, 17, 0, u"Lexical Spellout Rules - Morphophonemic Rules using Phonetic Features for the Environment (4:44)", 25, u"Lexical Spellout Rules - Morphophonemic Rules using Phonetic Features for the Environment"},
    {0, 18, 0, u"Lexical Spellout Rules - Morphophonemic Rules that Perform Reduplication (3:09)", 26, u"Lexical Spellout Rules - Morphophonemic Rules that Perform Reduplication"},
    {0, 19, 0, u"Lexical Spellout Rules - Morphophonemic Rules that Perform Epenthesis (1:29)", 27, u"Lexical Spellout Rules - Morphophonemic Rules that Perform Epenthesis"},
    {0, 20, 0, u"Lexical Spellout Rules - Morphophonemic Rules for Suffixes (3:17)", 28, u"Lexical Spellout Rules - Morphophonemic Rules for Suffixes"},
    {0, 21, 0, u"Lexical Spellout Rules - Morphophonemic Rules for Infixes (5:17)", 29, u"Lexical Spellout Rules - Morphophonemic Rules for Infixes"},
    {0, 22, 0, u"Lexical Spellout Rules - Morphophonemic Rules for Circumfixes (4:18)", 30, u"Lexical Spellout Rules - Morphophonemic Rules for Circumfixes"},
    {0, 23, 1, u"Lexical Spellout Rules - Morphophonemic Rules that Apply to Multiple Affixes with the Same Tag (2:34)", 31, u"Lexical Spellout Rules - Morphophonemic Rules that Apply to Multiple Affixes with the Same Tag"},
    {0, 24, 0, u"Lexicon - the Semantic Domains View (2:21)", 32, u"Lexicon - the Semantic Domains View"},
    {0, 25, 0, u"Ontology Overview (5:40)", 50, u"Ontology Overview"},
    {0, 26, 0, u"Lexicon and Ontology Setup (3:45)", 51, u"Lexicon and Ontology Setup"},
    {0, 27, 0, u"Entering a Set of Target Words (3:43)", 52, u"Entering a Set of Target Words"},
    {0, 28, 0, u"Lexicon and Grammar Development Overview (5:20)", 61, u"Lexicon and Grammar Development Overview"},
    {0, 29, 1, u"An Overview of the Semantic Representational System (4:05)", 62, u"An Overview of the Semantic Representational System"},
    {0, 30, 0, u"The Features Associated with Propositions (12:20)", 63, u"The Features Associated with Propositions"},
    {0, 31, 0, u"The Features Associated with Phrases (6:27)", 64, u"The Features Associated with Phrases"},
    {0, 32, 0, u"The Features Associated with Nouns (11:32)", 65, u"The Features Associated with Nouns"},
    {0, 33, 0, u"The Features Associated with Verbs (7:10)", 66, u"The Features Associated with Verbs"},
    {0, 34, 0, u"The Features Associated with Adjectives to Particles (3:00)", 67, u"The Features Associated with Adjectives to Particles"},
    {0, 35, 0, u"Lexicon and Grammar Development Setup - the 'Fonts' Tab (5:36)", 70, u"The Font Tab of the Lexicon and Grammar Setup Dialog"},
    {0, 36, 0, u"Lexicon and Grammar Development Setup - the 'Grammar' Tab (14:26)", 71, u"Lexicon and Grammar Development Setup - the 'Grammar' Tab"},
    {0, 37, 0, u"Lexicon and Grammar Development Setup - the 'Word Documents and Source Databases' Tab (3:46)", 72, u"Lexicon and Grammar Development Setup - the 'Word Documents and Source Databases' Tab"},
    {0, 38, 0, u"Lexicon and Grammar Development Setup - the 'Views' Tab (5:59)", 73, u"Lexicon and Grammar Development Setup - the 'Views' Tab"},
    {0, 39, 0, u"Lexicon and Grammar Development Setup - the 'Colors' Tab (2:59)", 74, u"Lexicon and Grammar Development Setup - the 'Colors' Tab"},
    {0, 40, 0, u"Lexicon and Grammar Development Setup - the 'Hide Features' Tab (1:45)", 75, u"Lexicon and Grammar Development Setup - the 'Hide Features' Tab"},
    {0, 41, 0, u"Transfer Grammar Overview (13:22)", 80, u"Transfer Grammar Overview"},
    {0, 42, 0, u"Copying Rules from the Grammar Library (3:04)", 81, u"Copying Rules from the Grammar Library"},
    {0, 43, 0, u"Complex Concept Insertion Rules (4:21)", 82, u"Complex Concept Insertion Rules"},
    {0, 44, 1, u"My Complex Concepts and Expressions (1:15)", 83, u"My Complex Concepts and Expressions"},
    {0, 45, 0, u"Converting Adjectives to Verbs (4:30)", 84, u"Converting Adjectives to Verbs"},
    {0, 46, 0, u"The Feature Adjustment Rules (12:39)", 85, u"The Feature Adjustment Rules"},
    {0, 47, 0, u"The Styles of Direct Speech Rules (10:43)", 86, u"The Styles of Direct Speech Rules"},
    {0, 48, 0, u"The Target Tense/Aspect/Mood Rules (11:37)", 87, u"The Target Tense-Aspect-Mood Rules"},
    {0, 49, 0, u"Relativization Structures (8:29)", 88, u"Relativization Structures"},
    {0, 50, 0, u"Relativization Heirarchy and Strategies (8:35)", 89, u"Relativization Heirarchy and Strategies"},
    {0, 51, 0, u"Relativization Restructuring Rule (3:30)", 90, u"Relativization Restructuring Rule"},
    {0, 52, 0, u"Collocation Correction Rules (8:33)", 95, u"Collocation Correction Rules"},
    {0, 53, 0, u"Noun-Noun Relationship Rules (7:03)", 96, u"Noun-Noun Relationship Rules"},
    {0, 54, 0, u"Theta Grid Adjustment Rules - Introduction (7:19)", 100, u"Theta Grid Adjustment Rules - Introduction"},
    {0, 55, 1, u"Theta Grid Adjustment Rules - Verbs that take Nominal Arguments (10:12)", 101, u"Theta Grid Adjustment Rules - Verbs that take Nominal Arguments"},
    {0, 56, 1, u"Theta Grid Adjustment Rules - Verbs that take Clausal Arguments (10:01)", 102, u"Theta Grid Adjustment Rules - Verbs that take Clausal Arguments"},
    {0, 57, 1, u"Theta Grid Adjustment Rules - A Simple Example (5:19)", 103, u"Theta Grid Adjustment Rules - A Simple Example"},
    {0, 58, 0, u"Structural Adjustment Rules - Introduction (11:37)", 110, u"Structural Adjustment Rules - Introduction"},
    {0, 59, 0, u"Structural Adjustment Rules - Building Input Structures (4:07)", 111, u"Structural Adjustment Rules - Building Input Structures"},
    {0, 60, 0, u"Structural Adjustment Rules - the 'Add Word' and 'Add Words' Buttons (3:49)", 112, u"Structural Adjustment Rules - the 'Add Word' and 'Add Words' Buttons"},
    {0, 61, 0, u"Structural Adjustment Rules - the 'Set Nominal Indices' Button (3:19)", 113, u"Structural Adjustment Rules - the 'Set Nominal Indices' Button"},
    {0, 62, 0, u"Structural Adjustment Rules - the 'Not Present' Button (4:20)", 114, u"Structural Adjustment Rules - the 'Not Present' Button"},
    {0, 63, 0, u"Structural Adjustment Rules - the 'Optional' Button (4:07)", 115, u"Structural Adjustment Rules - the 'Optional' Button"},
    {0, 64, 0, u"Structural Adjustment Rules - the 'Features' Button (3:42)", 116, u"Structural Adjustment Rules - the 'Features' Button"},
    {0, 65, 0, u"Structural Adjustment Rules - the 'Copy Features' Button (6:54)", 117, u"Structural Adjustment Rules - the 'Copy Features' Button"},
    {0, 66, 0, u"Structural Adjustment Rules - the 'New Translation' Button (1:23)", 118, u"Structural Adjustment Rules - the 'New Translation' Button"},
    {0, 67, 0, u"Structural Adjustment Rules - the 'Move' Button (4:23)", 119, u"Structural Adjustment Rules - the 'Move' Button"},
    {0, 68, 0, u"Structural Adjustment Rules - the 'Copy' Button (5:12)", 120, u"Structural Adjustment Rules - the 'Copy' Button"},
    {0, 69, 0, u"Structural Adjustment Rules - the 'Delete' Button (3:48)", 121, u"Structural Adjustment Rules - the 'Delete' Button"},
    {0, 70, 1, u"Structural Adjustment Rules - Setting Up a Table of New Translations (8:29)", 122, u"Structural Adjustment Rules - Setting Up a Table of New Translations"},
    {0, 71, 1, u"Structural Adjustment Rules - Setting Up a Table of Features (5:36)", 123, u"Structural Adjustment Rules - Setting Up a Table of Features"},
    {0, 72, 1, u"Structural Adjustment Rules - the 'Main Clause' Button (8:22)", 124, u"Structural Adjustment Rules - the 'Main Clause' Button"},
    {0, 73, 1, u"Structural Adjustment Rules - Copying, Moving, and Deleting Structures (2:23)", 125, u"Structural Adjustment Rules - Copying, Moving, and Deleting Structures"},
    {0, 74, 1, u"Structural Adjustment Rules - the 'References' Button (6:09)", 126, u"Structural Adjustment Rules - the 'References' Button"},
    {0, 75, 1, u"Structural Adjustment Rules - the 'Topics' Button (1:56)", 127, u"Structural Adjustment Rules - the 'Topics' Button"},
    {0, 76, 1, u"Structural Adjustment Rules - Activating and Deactivating Individual Structures (1:57)", 128, u"Structural Adjustment Rules - Activating and Deactivating Individual Structures"},
    {0, 77, 0, u"Synthesizing Grammar Overview (9:20)", 140, u"Synthesizing Grammar Overview"},
    {0, 78, 0, u"Feature Copying Rules (5:45)", 141, u"Feature Copying Rules"},
    {0, 79, 0, u"Feature Setting Rules (6:06)", 142, u"Feature Setting Rules"},
    {0, 80, 1, u"An Overview of the Spellout Rules in the Synthesizing Grammar (7:50)", 145, u"An Overview of the Spellout Rules in the Synthesizing Grammar"},
    {0, 81, 0, u"Spellout Rule - Simple (adding one affix) (6:11)", 146, u"Spellout Rule - Simple (adding one affix)"},
    {0, 82, 0, u"Spellout Rule - Adding a Structure (5:56)", 147, u"Spellout Rule - Adding a Structure"},
    {0, 83, 0, u"Spellout Rule - Morphophonemic Operations (3:15)", 148, u"Spellout Rule - Morphophonemic Operations"},
    {0, 84, 1, u"Spellout Rule - Morphophonemic Rules with Multiple Environments (6:35)", 149, u"Spellout Rule - Morphophonemic Rules with Multiple Environments"},
    {0, 85, 0, u"Spellout Rule - Selecting Lexical Forms (3:19)", 150, u"Spellout Rule - Selecting Lexical Forms"},
    {0, 86, 0, u"Spellout Rule - Table (adding multiple affixes) (10:39)", 151, u"Spellout Rule - Table (adding multiple affixes)"},
    {0, 87, 0, u"Spellout Rule - Phrase Builder Rules (18:06)", 153, u"A Phrase Builder Rule"},
    {0, 88, 0, u"Spellout Rule - Suppletive Forms (6:37)", 152, u"A Suppletive Forms Rule"},
    {0, 89, 0, u"Clitic Rules (10:07)", 170, u"Clitic Rules"},
    {0, 90, 0, u"Movement Rules (6:45)", 180, u"Movement Rules"},
    {0, 91, 0, u"Phrase Structure Rules (6:29)", 190, u"Phrase Structure Rules"},
    {0, 92, 0, u"Pronoun Rules (14:08)", 200, u"Pronoun Rules"},
    {0, 93, 0, u"Word Morphophonemic Rules (4:35)", 220, u"Word Morphophonemic Rules"},
    {0, 94, 1, u"Building Word Morphophonemic Rules with Multiple Environments (5:30)", 221, u"Building Word Morphophonemic Rules with Multiple Environments"},
    {0, 95, 0, u"Find/Replace Rules (2:15)", 230, u"Find-Replace Rules"},
    {0, 96, 1, u"The Grammar Debugger (8:07)", 240, u"The Grammar Debugger"},
    {0, 97, 0, u"The Grammar Wizard (3:52)", 241, u"The Grammar Wizard"},
    {0, 98, 0, u"Searching the Grammar (10:37)", 260, u"Searching the Grammar"},
    {0, 99, 0, u"Exporting the Grammar (2:54)", 270, u"Exporting the Grammar"},
    {0, 100, 0, u"Searching the Semantic Representations (3:21)", 271, u"Searching the Semantic Representations"},
    {0, 101, 0, u"The 'Feature Set' Dialog (3:49)", 272, u"The 'Feature Set' Dialog"},
    {0, 102, 0, u"The 'Complex Concepts' Dialog (9:21)", 273, u"The 'Complex Concepts' Dialog"},
    {0, 103, 0, u"The 'Other Grammars' Dialog (2:11)", 274, u"The 'Other Grammars' Dialog"},
    {0, 104, 0, u"Mapping Source Concepts to Target Words (3:12)", 280, u"Mapping Source Concepts to Target Words"},
    {0, 105, 1, u"Editing a Target Word (1:22)", 281, u"Editing a Target Word"},
    {0, 106, 1, u"Displaying the Rules that Applied to a Target Word during the Generation Process (3:20)", 282, u"Displaying the Rules that Applied to a Target Word during the Generation Process"},
    {0, 107, 1, u"Editing the Theta Grid Rules (0:55)", 283, u"Editing the Theta Grid Rules"},
    {0, 108, 1, u"Building Input Structures by Copying and Pasting (2:31)", 284, u"Building Input Structures by Copying and Pasting"},
    {0, 109, 0, u"Generate Text Overview (2:17)", 320, u"Generate Text Overview"},
    {0, 110, 0, u"Specifying Multiple Passages (6:30)", 321, u"Specifying Multiple Passages"},
    {0, 111, 1, u"The 'Generate' and 'Cancel' Buttons (1:19)", 322, u"The 'Generate' and 'Cancel' Buttons"},
    {0, 112, 0, u"Generate Text - Setup (8:50)", 323, u"Generate Text - Setup"},
    {0, 113, 1, u"Scanning a Passage for Unlinked Concepts (5:09)", 324, u"Scanning a Passage for Unlinked Concepts"},
    {0, 114, 1, u"The 'Analysis Notes', 'Translation Notes', and 'Edit Grammar' Buttons (1:46)", 325, u"The 'Analysis Notes', 'Translation Notes', and 'Edit Grammar' Buttons"},
    {0, 115, 1, u"Inspecting Verses with Differences and Verses marked as Residue (6:54)", 326, u"Inspecting Verses with Differences and Verses marked as Residue"},
    {0, 116, 1, u"Generate Text - The 'Export-Import' Button (2:18)", 327, u"Generate Text - The 'Export-Import' Button"},
    {0, 117, 0, u"Export/Edit/Search Texts Overview (5:35)", 330, u"Export-Edit-Search Texts Overview"},
    {0, 118, 1, u"Export/Edit/Search Texts Popup Menu (3:47)", 331, u"Export-Edit-Search Texts Popup Menu"},
    {0, 119, 0, u"Adding a New Target Language (8:13)", 350, u"Adding a New Target Language"},
    {0, 120, 0, u"Defining Audiences (14:47)", 351, u"Defining Audiences"},
    {0, 121, 1, u"The 'Source Notes' and 'Target Notes' Buttons (2:55)", 352, u"The 'Source Notes' and 'Target Notes' Buttons"},
    {0, 122, 1, u"Zarn's Launch Dialog (6:00)", 360, u"Zarn's Launch Dialog"},
    {1, 0, 0, u"Step 1: Starting a New Language Project (11:26)", 1000, u"Starting a New Language Project"},
    {1, 1, 0, u"Step 2: The Lexicon and Grammar Builder Documents (8:03)", 1001, u"The Lexicon and Grammar Builder Documents"},
    {1, 2, 0, u"Step 3: Linking Zarn to the Grammar Introduction Document (4:21)", 1002, u"Linking Zarn to the Grammar Introduction Document"},
    {1, 3, 0, u"Step 4: Importing the Lexicon Setup Document (10:48)", 1003, u"Importing the Lexicon Setup Document"},
    {1, 4, 0, u"Step 5: Adding Features and Forms in the Lexicon Manually (15:38)", 1004, u"Adding Features and Forms in the Lexicon Manually"},
    {1, 5, 0, u"Step 6: Entering Target Words and Grammar Rules Manually (5:25)", 1005, u"Entering Target Words and Grammar Rules Manually"},
    {1, 6, 0, u"Step 7: The Feature Adjustment Rules (22:48)", 1006, u"The Feature Adjustment Rules"},
    {1, 7, 0, u"Step 8: Importing the Vocabulary for the Grammar Introduction Sentences (4:13)", 1007, u"Importing the Vocabulary for the Grammar Introduction Sentences"},
    {1, 8, 0, u"Step 9: Adding the Plural Form for Nouns (10:09)", 1008, u"Adding the Plural Form for Nouns"},
    {1, 9, 0, u"Step 10: Importing the Phrase Builder Rule for Nouns (18:48)", 1009, u"Importing the Phrase Builder Rule for Nouns"},
    {1, 10, 0, u"Step 11: Adding the Forms for Verbs (17:26)", 1010, u"Adding the Forms for Verbs"},
    {1, 11, 0, u"Step 12: Importing the Phrase Builder Rule for Verbs (5:49)", 1011, u"Importing the Phrase Builder Rule for Verbs"},
    {1, 12, 0, u"Step 13: Generating Nouns 1:1 to Verbs 1:27 (15:46)", 1012, u"Generating Nouns 1-1 to Verbs 1-27"},
    {1, 13, 0, u"Step 14: Generating a Passive in Verbs 1:27 (8:05)", 1013, u"Generating a Passive in Verbs 1-27"},
    {1, 14, 0, u"Step 15: Generating the Flashback Auxiliary in Verbs 1:25 (4:28)", 1014, u"Generating the Flashback Auxiliary in Verbs 1-25"},
    {1, 15, 0, u"Step 16: Generating Fronted Temporal Noun Phrases (6:09)", 1015, u"Generating Fronted Temporal Noun Phrases"},
    {1, 16, 0, u"Step 17: Setting up the Adjectives in the Lexicon (22:02)", 1016, u"Setting up the Adjectives in the Lexicon"},
    {1, 17, 0, u"Step 18: Generating Adjectives 1:1 to 1:19 (22:44)", 1017, u"Generating Adjectives 1-1 to 1-19"},
    {1, 18, 0, u"Step 19: Developing more Grammar Rules for Adjectives 1:1 to 1:19 (17:36)", 1018, u"Developing more Grammar Rules for Adjectives 1-1 to 1-19"},
    {1, 19, 0, u"Step 20: Setting up the Adverbs in the Lexicon and Generating Adverbs 1:1 through 1:7 (10:54)", 1019, u"Setting up the Adverbs in the Lexicon and Generating Adverbs 1-1 through 1-7"},
    {1, 20, 0, u"Step 21: Noun-Noun Relationships (10:10)", 1020, u"Noun-Noun Relationships"},
    {1, 21, 0, u"Step 22: Tasks that were performed by Importing the Noun-Noun Relationships Table (8:01)", 1021, u"Tasks that were performed by Importing the Noun-Noun Relationships Table"},
    {1, 22, 0, u"Step 23: Generating the Clitic for Saxon Genitives (9:21)", 1022, u"Generating the Clitic for Saxon Genitives"},
    {1, 23, 0, u"Step 24: Working with Generic Genitives (13:35)", 1023, u"Working with Generic Genitives"},
    {1, 24, 0, u"Step 25: Generating Adpositions 1:7 through 1:15 (13:50)", 1024, u"Generating Adpositions 1-7 through 1-15"},
    {1, 25, 0, u"Step 26: Generating Adpositions 1:16 through 1:21 (12:32)", 1025, u"Generating Adpositions 1-16 through 1-21"},
    {1, 26, 0, u"Step 27: Generating Pronouns 1:1 through 1:27 (22:46)", 1026, u"Generating Pronouns 1-1 through 1-27"},
    {1, 27, 0, u"Step 28: Generating Noun Phrases 1:1 through 1:26 (15:56)", 1027, u"Generating Noun Phrases 1-1 through 1-26"},
    {1, 28, 0, u"Step 29: Generating Clauses 1:1 through 1:23 (10:43)", 1028, u"Generating Clauses 1-1 through 1-23"},
    {1, 29, 0, u"Step 30: Generating Clauses 1:4 and 1:14 (12:33)", 1029, u"Generating Clauses 1-4 and 1-14"},
    {1, 30, 0, u"Step 31: Generating Relative Clauses (18:05)", 1030, u"Generating Relative Clauses"},
    {1, 31, 0, u"Step 32: Generating the Last Three Sentences with Relative Clauses (11:28)", 1031, u"Generating the Last Three Sentences with Relative Clauses"},
    {1, 32, 0, u"Step 33: Generating Sentences with Adjectival Object Complements (8:34)", 1032, u"Generating Sentences with Adjectival Object Complements"},
    {1, 33, 0, u"Step 34: Generating the Sentences with Verbal Object Complements (16:38)", 1033, u"Generating the Sentences with Verbal Object Complements"},
    {1, 34, 0, u"Step 35: Finishing the Sentences with Verbal Object Complements (11:23)", 1034, u"Finishing the Sentences with Verbal Object Complements"},
    {1, 35, 0, u"Step 36: Generating the Sentences with Subject Complements (7:01)", 1035, u"Generating the Sentences with Subject Complements"},
    {1, 36, 0, u"Step 37: Correcting the Pronoun Identification Rule (5:10)", 1036, u"Correcting the Pronoun Identification Rule"},
    {1, 37, 0, u"Step 38: Generating the Adverbial Clauses (18:03)", 1037, u"Generating the Adverbial Clauses"},
    {1, 38, 0, u"Step 39: Generating the Questions in Clauses 1:90 to 1:97 (16:29)", 1038, u"Generating the Questions in Clauses 1-90 to 1-97"},
    {1, 39, 0, u"Step 40: Generating the Questions in Clauses 1:98 to 1:103 (18:14)", 1039, u"Generating the Questions in Clauses 1-98 to 1-103"},
    {1, 40, 0, u"Step 41: Generating a Direct Quote and a Cleft Construction (8:20)", 1040, u"Generating a Direct Quote and a Cleft Construction"},
    {1, 41, 0, u"Step 42: Importing the Vocabulary for the David and Goliath Story (14:14)", 1041, u"Importing the Vocabulary for the David and Goliath Story"},
    {1, 42, 0, u"Step 43: Generating Discourse 1:1 (15:36)", 1042, u"Generating Discourse 1-1"},
    {1, 43, 0, u"Step 44: Generating Discourse 1:2 (14:15)", 1043, u"Generating Discourse 1-2"},
    {1, 44, 0, u"Step 45: Converting Metric Units to US Units for Discourse 1:2 (11:32)", 1044, u"Converting Metric Units to US Units for Discourse 1-2"},
    {1, 45, 0, u"Step 46: Generating Discourse 1:3 (23:53)", 1045, u"Generating Discourse 1-3"},
    {1, 46, 0, u"Step 47: Solving the Pronoun Issues in Discourse 1:3 (8:46)", 1046, u"Solving the Pronoun Issues in Discourse 1-3"},
    {1, 47, 0, u"Step 48: Generating Discourse 1:4 (5:37)", 1047, u"Generating Discourse 1-4"},
    {1, 48, 0, u"Step 49: Generating Discourse 1:5 (9:53)", 1048, u"Generating Discourse 1-5"},
    {1, 49, 0, u"Step 50: Generating Discourse 1:6 (10:15)", 1049, u"Generating Discourse 1-6"},
    {1, 50, 0, u"Step 51: Generating Discourse 1:7 (10:11)", 1050, u"Generating Discourse 1-7"},
    {1, 51, 0, u"Step 52: Generating Discourse 1:8 (14:55)", 1051, u"Generating Discourse 1-8"},
    {1, 52, 0, u"Step 53: Generating Discourse 1:9 (8:06)", 1052, u"Generating Discourse 1-9"},
    {1, 53, 0, u"Step 54: Generating Discourse 1:10 (3:25)", 1053, u"Generating Discourse 1-10"},
    {1, 54, 0, u"Step 55: Generating Discourse 1:11 (16:45)", 1054, u"Generating Discourse 1-11"},
    {1, 55, 0, u"Step 56: Setting up the Audiences (3:07)", 1055, u"Setting up the Audiences"},
    {1, 56, 0, u"Step 57: Importing the Lexical Data for Ruth Chapter 1 from a Word Document (19:48)", 1056, u"Importing the Lexical Data for Ruth Chapter 1 from a Word Document"},
    {1, 57, 0, u"Step 58: Generating Ruth 1:1 (20:52)", 1057, u"Generating Ruth 1-1"},
    {1, 58, 0, u"Step 59: Generating Ruth 1:2 (10:56)", 1058, u"Generating Ruth 1-2"},
    {1, 59, 0, u"Step 60: Generating Ruth 1:3-4 (9:24)", 1059, u"Generating Ruth 1-3-4"},
    {1, 60, 0, u"Step 61: Generating Ruth 1:5-6 (8:50)", 1060, u"Generating Ruth 1-5-6"},
    {1, 61, 0, u"Step 62: Generating Ruth 1:7-8 (17:45)", 1061, u"Generating Ruth 1-7-8"},
    {1, 62, 0, u"Step 63: Generating Ruth 1:9-10 (5:59)", 1062, u"Generating Ruth 1-9-10"},
    {1, 63, 0, u"Step 64: Generating Ruth 1:11-12 (12:16)", 1063, u"Generating Ruth 1-11-12"},
    {1, 64, 0, u"Step 65: Generating Ruth 1:13-14 (8:12)", 1064, u"Generating Ruth 1-13-14"},
    {1, 65, 0, u"Step 66: Generating Ruth 1:15-16 (10:58)", 1065, u"Generating Ruth 1-15-16"},
    {1, 66, 0, u"Step 67: Generating Ruth 1:17-18 (14:44)", 1066, u"Generating Ruth 1-17-18"},
    {1, 67, 0, u"Step 68: Generating Ruth 1:19-20 (11:19)", 1067, u"Generating Ruth 1-19-20"},
    {1, 68, 0, u"Step 69: Generating Ruth 1:21-22 (12:31)", 1068, u"Generating Ruth 1-21-22"},
    {1, 69, 0, u"Step 70: Importing the Lexical Data for Ruth chapter 2 from a Word document (18:02)", 1069, u"Importing the Lexical Data for Ruth chapter 2 from a Word document"},
    {1, 70, 0, u"Step 71: Generating Ruth 2:1-2 (9:07)", 1070, u"Generating Ruth 2-1-2"},
    {1, 71, 0, u"Step 72: Generating Ruth 2:3-4 (4:31)", 1071, u"Generating Ruth 2-3-4"},
    {1, 72, 0, u"Step 73: Generating Ruth 2:5-6 (12:25)", 1072, u"Generating Ruth 2-5-6"},
    {1, 73, 0, u"Step 74: Generating Ruth 2:7-8 (13:32)", 1073, u"Generating Ruth 2-7-8"},
    {1, 74, 0, u"Step 75: Generating Ruth 2:9-10 (9:10)", 1074, u"Generating Ruth 2-9-10"},
    {1, 75, 0, u"Step 76: Generating Ruth 2:11-12 (7:34)", 1075, u"Generating Ruth 2-11-12"},
    {1, 76, 0, u"Step 77: Generating Ruth 2:13-14 (28:30)", 1076, u"Generating Ruth 2-13-14"},
    {1, 77, 0, u"Step 78: Generating Ruth 2:15-16 (11:05)", 1077, u"Generating Ruth 2-15-16"},
    {1, 78, 0, u"Step 79: Generating Ruth 2:17-18 (5:06)", 1078, u"Generating Ruth 2-17-18"},
    {1, 79, 0, u"Step 80: Generating Ruth 2:19-20 (12:18)", 1079, u"Generating Ruth 2-19-20"},
    {1, 80, 0, u"Step 81: Generating Ruth 2:21-23 (6:24)", 1080, u"Generating Ruth 2-21-23"},
    {1, 81, 0, u"Step 82: Importing the Lexical Data for Ruth chapter 3 from a Word document (6:57)", 1081, u"Importing the Lexical Data for Ruth chapter 3 from a Word document"},
    {1, 82, 0, u"Step 83: Generating Ruth 3:1-2 (9:16)", 1082, u"Generating Ruth 3-1-2"},
    {1, 83, 0, u"Step 84: Generating Ruth 3:3-4 (20:00)", 1083, u"Generating Ruth 3-3-4"},
    {1, 84, 0, u"Step 85: Generating Ruth 3:5-7 (6:16)", 1084, u"Generating Ruth 3-5-7"},
    {1, 85, 0, u"Step 86: Generating Ruth 3:8-9 (8:54)", 1085, u"Generating Ruth 3-8-9"},
    {1, 86, 0, u"Step 87: Generating Ruth 3:10-11 (20:56)", 1086, u"Generating Ruth 3-10-11"},
    {1, 87, 0, u"Step 88: Generating Ruth 3:12-13 (9:27)", 1087, u"Generating Ruth 3-12-13"},
    {1, 88, 0, u"Step 89: Generating Ruth 3:14-15 (16:25)", 1088, u"Generating Ruth 3-14-15"},
    {1, 89, 0, u"Step 90: Generating Ruth 3:16-18 (3:47)", 1089, u"Generating Ruth 3-16-18"},
    {1, 90, 0, u"Step 91: Generating Ruth 4:1-3 (10:25)", 1090, u"Generating Ruth 4-1-3"},
    {1, 91, 0, u"Step 92: Generating Ruth 4:4-5 (17:57)", 1091, u"Generating Ruth 4-4-5"},
    {1, 92, 0, u"Step 93: Generating Ruth 4:6-7 (18:46)", 1092, u"Generating Ruth 4-6-7"},
    {1, 93, 0, u"Step 94: Generating Ruth 4:8-10 (5:08)", 1093, u"Generating Ruth 4-8-10"},
    {1, 94, 0, u"Step 95: Generating Ruth 4:11-13 (5:21)", 1094, u"Generating Ruth 4-11-13"},
    {1, 95, 0, u"Step 96: Generating Ruth 4:14-16 (4:01)", 1095, u"Generating Ruth 4-14-16"},
    {1, 96, 0, u"Step 97: Generating Ruth 4:17 (9:54)", 1096, u"Generating Ruth 4-17"},
    {1, 97, 0, u"Step 98: Generating Ruth 4:18-22 (7:30)", 1097, u"Generating Ruth 4-18-22"},
    {2, 0, 0, u"1. Introduction to adapting a grammar 1", 2000, u""},
    {2, 1, 0, u"2. Introduction to adapting a grammar 2", 2001, u""},
    {2, 2, 0, u"3. Introduction to adapting a grammar 3", 2002, u""},
    {2, 3, 0, u"4. Introduction to adapting a grammar 4", 2003, u""},
    {2, 4, 0, u"5. Introduction to adapting a grammar 5", 2004, u""},
    {3, 0, 0, u"1. Introduction to Zarn's Semantic Analyzer", 3000, u""},
    {3, 1, 0, u"2. Introduction to Zarn's Semantic Analyzer", 3001, u""},
    {3, 2, 0, u"3. Zarn's Semantic Analyzer", 3002, u""},
    {3, 3, 0, u"4. Zarn's Semantic Analyzer", 3003, u""},
    {3, 4, 0, u"5. Zarn's Semantic Analyzer", 3004, u""},
    {3, 5, 0, u"6. Zarn's Semantic Analyzer", 3005, u""},
    {3, 6, 0, u"7. Zarn's Semantic Analyzer", 3006, u""},
    {3, 7, 0, u"8. Zarn's Semantic Analyzer", 3007, u""},
    {3, 8, 0, u"9. Zarn's Semantic Analyzer", 3008, u""},
    {3, 9, 0, u"10. Zarn's Semantic Analyzer", 3009, u""},
};

// Indexed by an entry's position, which starts at 0, so position 0 is "first". Series 2 uses the
// first five words and series 3, with positions 0 to 9, all ten. MessageFor does not test the
// range, so an eleventh entry in either series needs another word here first.
const LPCTSTR kOrdinals[] = {u"first", u"second", u"third", u"fourth",  u"fifth",
                             u"sixth", u"seventh", u"eighth", u"ninth", u"tenth"};

// The first entry of each series in kEntries, and one past the last.
const int kSeriesStart[] = {0, 123, 221, 226, 236};

}  // namespace

// A view of the table, not a copy. The table lasts as long as the program, so the span and
// pointers to its entries stay valid.
std::span<const HelpVideoEntry> HelpVideoCatalogue::Entries() { return kEntries; }

// Gives the rows of one series as a view into the same table, in the order in which they are
// listed there. Nothing is searched: the bounds come from kSeriesStart, so they are right only
// while that array matches the table.
std::span<const HelpVideoEntry> HelpVideoCatalogue::Series(int series)
{
    // A number outside the range gives an empty span, so a loop over the result simply does
    // nothing. The test also protects the two reads of kSeriesStart below.
    if (series < 0 || series >= SeriesCount)
        return {};
    // The length is the next series' start less this one's: series 1 starts at 123 and has 221 -
    // 123 = 98 rows. The last series needs a next start too, which is why kSeriesStart ends with
    // 236, one past the last row.
    return std::span<const HelpVideoEntry>(kEntries).subspan(kSeriesStart[series],
                                                              kSeriesStart[series + 1] - kSeriesStart[series]);
}

// Names a series for display; a number outside the range gives an empty text and not null, so the
// result can be used as a string without a test.
LPCTSTR HelpVideoCatalogue::SeriesName(int series)
{
    // Indexed by series number, so the order must follow the first value of the table's rows, and
    // a new series needs a name here as well as a start in kSeriesStart.
    static const LPCTSTR names[] = {u"Generator Tutorials", u"Starting a New Language Project - English",
                                    u"Adapting a Gateway Language Project to a Related Language",
                                    u"Semantic Analyzer Tutorials"};
    return series >= 0 && series < SeriesCount ? names[series] : u"";
}

// Searches the whole table, whatever the series, because a topic number alone identifies a video.
// The pointer refers to the table itself: callers do not own it, and it is null for an unknown
// topic.
const HelpVideoEntry* HelpVideoCatalogue::FindTopic(int topic)
{
    // A plain scan from the start; the topics are not in ascending order throughout, so a binary
    // search would not work on this table.
    for (const HelpVideoEntry& e : kEntries)
        if (e.topic == topic)
            return &e;
    return nullptr;
}

// Packs one entry into a single list line that carries more than the title: a leading highlight
// number and, after "^", the topic. Code that shows the line has to take both off again.
CString HelpVideoCatalogue::ListText(const HelpVideoEntry& entry)
{
    CString text;
    // The row for topic 10 becomes "1Lexicon Overview (2:30)^10". There is no separator after the
    // highlight, so it has to stay one digit; a title could otherwise not be told from it. The "^"
    // marks where the title ends, so no title may contain one.
    text.Format(u"%d%s^%d", entry.highlight, entry.title, entry.topic);
    return text;
}

// Words the message from the entry's series and position. It accepts any topic: an unknown one, or
// one of series 0 or 1, gets the default text at the end.
CString HelpVideoCatalogue::MessageFor(int topic)
{
    // May be null, so each test below checks the pointer before it reads the series.
    const HelpVideoEntry* e = FindTopic(topic);
    // Topic 2002 is at position 2 of its series, so the text says "third". The ordinal comes from
    // the position and not from the topic number.
    if (e && e->series == 2)
        return CString(u"This is the ") + kOrdinals[e->position] + u" video in the Grammar Adaptation Tutorial series";
    // Same wording for series 3; topic 3009 is at position 9 and reads "tenth", the last word
    // available.
    if (e && e->series == 3)
        return CString(u"This is the ") + kOrdinals[e->position] + u" video in the Semantic Analyzer Tutorial series";
    return u"This is the Default Help video";
}

// Reads where videos are played from out of the first character of the setting. TargetFor gives a
// meaning to 0, the web, and to 1, a local folder.
int HelpVideoCatalogue::Location(const CString& setting)
{
    // Needed before setting[0] is read. A setting that was not stored yet therefore means the web.
    if (setting.IsEmpty())
        return 0;
    const TCHAR c = setting[0];
    // A character that is not a digit also falls back to 0. The code is a single digit, so "12"
    // would read as 1.
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

// Takes the folder from behind the location digit and the character after it, up to the next "|".
// For "1|/home/videos|" the result is "/home/videos".
CString HelpVideoCatalogue::Folder(const CString& setting)
{
    // Skips two characters without looking at them: the location digit and its separator. The
    // search for the closing bar must start after them, or it would find the separator.
    const CString rest = setting.Mid(2);
    const int bar = rest.Find(u'|');
    // The folder counts only when its closing "|" is there; otherwise the result is empty, which
    // TargetFor treats as no folder chosen. The first bar ends it, so a folder name cannot contain
    // one.
    return bar >= 0 ? rest.Left(bar) : CString();
}

// Builds the name under which a video is expected on disk. Video files have to carry this exact
// name, so a change to the pattern or to a file title in the table means that existing files are
// no longer found.
CString HelpVideoCatalogue::LocalFileName(const HelpVideoEntry& entry)
{
    CString name;
    // Positions start at 0 and file numbers at 1: position 57 of series 1 gives "Tutorial 58 -
    // Generating Ruth 1-1.mp4", matching the "Step 58" of its title. Series 0 numbers its files
    // from 1 as well, so the number alone does not identify a video; the file title does.
    name.Format(u"Tutorial %d - %s.mp4", entry.position + 1, entry.fileTitle);
    return name;
}

// Joins the folder and the file name without looking at the disk. Expects a folder that TargetFor
// has accepted, since an empty one would give a path at the top of the file system.
CString HelpVideoCatalogue::LocalFile(const CString& folder, const HelpVideoEntry& entry)
{
    return folder + u"/" + LocalFileName(entry);
}

// The text for a file that is not found. It names the folder as well, so that the user can tell a
// wrong folder from a missing or renamed file. TargetFor does not use it, because it does not look
// whether the file exists.
CString HelpVideoCatalogue::MissingFileMessage(const CString& folder, const HelpVideoEntry& entry)
{
    // The file's name is not the title the list shows, so both are named.
    return u"The video \"" + CString(entry.title) + u"\" is the file \"" + LocalFileName(entry) +
           u"\", which is not in the folder \"" + folder + u"\".";
}

// Decides what opening a topic leads to and returns it as a kind and a text: an address, a path or
// a message to show. It opens nothing itself, so the caller must look at the kind before using the
// text. Each case that cannot be played returns early with a message explaining why.
HelpVideoTarget HelpVideoCatalogue::TargetFor(const CString& setting, int topic)
{
    HelpVideoTarget target;
    const HelpVideoEntry* e = FindTopic(topic);
    // The null test must come first, as the second half reads through the pointer. Series 2 and 3
    // are answered here whatever the setting says, so their empty file titles never reach
    // LocalFileName.
    if (!e || e->series >= 2) {
        target.kind = HelpVideoTarget::Message;
        // MessageFor looks the topic up again, so it also copes with the unknown topic that brings
        // us here.
        target.text = MessageFor(topic);
        return target;
    }
    // Read only now, because the choice between web and folder matters just for series 0 and 1.
    const int location = Location(setting);
    if (location == 0) {
        // Held as a CString so that its beginning can be compared below.
        const CString link = e->webLink;
        if (link.Left(8) != u"https://") {
            // No address is shipped for the videos; say so rather than open nothing.
            target.kind = HelpVideoTarget::Message;
            target.text = u"No web address is known for this video yet.  Choose \"Offline\" in the Help Videos "
                          u"window to play it from a folder of video files.";
            return target;
        }
        target.kind = HelpVideoTarget::WebLink;
        target.text = link;
    } else if (location == 1) {
        // Empty when the setting has no closing "|"; the test below then refuses it, since an
        // empty text does not start with "/".
        const CString folder = Folder(setting);
        // Without an absolute folder the file would be looked for at the top
        // of the file system or wherever the program happens to run.
        if (folder.Left(1) != u"/" || folder.Find(u"/../") >= 0 || folder.Right(3) == u"/..") {
            // The same kind as for a missing web address, so the caller needs one way of showing
            // both.
            target.kind = HelpVideoTarget::Message;
            target.text = u"No folder of help videos has been chosen.  Choose \"Offline\" in the Help Videos window "
                          u"and then one of the video files with \"Browse ...\".";
            return target;
        }
        // The path is ready, but nothing has tested that the file is there. A caller that finds it
        // missing can show MissingFileMessage for the same folder and entry.
        target.kind = HelpVideoTarget::LocalFile;
        target.text = LocalFile(folder, *e);
    }
    // Shared end of the web and folder branches. A location digit from 2 to 9 enters neither, so
    // the target then goes back just as it was constructed.
    return target;
}
