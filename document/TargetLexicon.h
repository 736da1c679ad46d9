#pragma once
// CTargetLexicon: the target lexicon of the open project in memory. Per word
// category (1 Noun ... 8 Particle) eleven parallel lists of a fixed capacity,
// entry i being slot i of every list and row i (in ID order) of the
// category's table; beside them the 500-slot list of a user-defined word list
// (categories above 8). The lists are sized once and never grow: every writer
// keeps its index below the capacity.
#include "platform/afx.h"

#include <array>

class CTargetLexicon {
public:
    struct Category {
        // The stem string: stem "|" deep form "|" and each lexical form "|".
        CStringArray Roots;
        CStringArray Glosses;
        CStringArray Comments;
        CStringArray Features;
        CStringArray Constituents;
        CStringArray EntryID;
        CStringArray GlossFonts;
        CStringArray CommentFonts;
        CStringArray SemanticDomains;
        CStringArray DeepForms;
        CStringArray SampleSentences;
        int Count = 0;
        int Capacity = 0;
        int HighestEntryID = 0;

        // The lists in the order of a category's fields.
        std::array<CStringArray*, 11> Lists()
        {
            return {&Roots, &Glosses, &Comments, &Features, &Constituents, &EntryID,
                    &GlossFonts, &CommentFonts, &SemanticDomains, &DeepForms, &SampleSentences};
        }
        std::array<const CStringArray*, 11> Lists() const
        {
            return {&Roots, &Glosses, &Comments, &Features, &Constituents, &EntryID,
                    &GlossFonts, &CommentFonts, &SemanticDomains, &DeepForms, &SampleSentences};
        }
        // TRUE when every list has a slot at the index (a list whose sizing
        // failed has none).
        BOOL HasSlot(int index) const;
    };

    static constexpr int CategoryCount = 8;
    static constexpr int UserDefinedCapacity = 500;
    static constexpr int Capacities[CategoryCount] = {5000, 2000, 1000, 1000, 500, 200, 100, 100};

    // The lists of a category 1-8; nullptr for any other code.
    Category* Get(int category)
    {
        return category >= 1 && category <= CategoryCount ? &m_categories[category - 1] : nullptr;
    }
    const Category* Get(int category) const
    {
        return category >= 1 && category <= CategoryCount ? &m_categories[category - 1] : nullptr;
    }

    // The words of a user-defined word list, one slot each.
    CStringArray UserDefinedCategoryList;

    // The stem of a stem string: the text before its first "|" (all of it
    // when it has none).
    static CString StemOf(const CString& stemString);
    // Segment n (0 the stem) of a stem string whose segments end in "|";
    // empty past the last "|".
    static CString SegmentOf(const CString& stemString, int n);

private:
    std::array<Category, CategoryCount> m_categories;
};
