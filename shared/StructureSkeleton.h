#pragma once
// The input structure of a new feature-copying rule written from two
// categories alone: the category whose word the feature is copied from and
// the category that receives it. The result is one structure in the text
// form of Rules_FeatureCopying: "source**destination**", the lines (source
// word, features, target word joined by "~|", each ended by CR LF) of a
// minimal clause holding both, and ">|<".
//
// It reads no project data and keeps nothing, so that both the Grammar
// Wizard and the importer of agreement tables from Word documents write the
// same skeleton.
#include "platform/afx.h"

// Destination codes beside the syntactic categories: the wizard's
// "complement clauses" and "relative clauses".
inline constexpr int SkeletonComplementClauses = 106;
inline constexpr int SkeletonRelativeClauses = 107;

// Lines are numbered from 0, the clause's opening line. A source category
// without a row of its own (7 Pronoun, or a number no category has) writes
// no line and gives the source line 0, the clause; a destination without a
// row gives the source's line.
CString BuildStructureSkeleton(int sourceCategory, int destinationCategory);
