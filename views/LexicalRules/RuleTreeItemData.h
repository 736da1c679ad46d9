#pragma once
// The item data of the rule trees (the Lexical Rules dialog's and the
// development view's): which family, category, group and rule an item
// stands for, packed into one number.
#include "platform/afx.h"

// type x 10^8 + category index x 10^5 + group x 10^3 + rule. Category index
// 1-8 are the word categories, 9-15 the codes 101-107 (the code less 92).
struct GrammarTreeItemData {
    // The development view's library tree adds this to its items.
    static constexpr DWORD_PTR kLibrary = 1000000000;
    static DWORD_PTR Make(int ruleType, int categoryIndex, int group, int rule)
    {
        return static_cast<DWORD_PTR>(ruleType) * 100000000 + static_cast<DWORD_PTR>(categoryIndex) * 100000 +
               static_cast<DWORD_PTR>(group) * 1000 + static_cast<DWORD_PTR>(rule);
    }
    // A library item reads as a transfer rule (type 10) of category index 1.
    static int RuleType(DWORD_PTR d) { return static_cast<int>(d / 100000000); }
    static int CategoryIndex(DWORD_PTR d) { return static_cast<int>((d % 100000000) / 100000); }
    static int Group(DWORD_PTR d) { return static_cast<int>((d % 100000) / 1000); }
    static int Rule(DWORD_PTR d) { return static_cast<int>(d % 1000); }
    // The category code of an index: 1-8 as they are, 9-15 the codes 101-107.
    static int Category(DWORD_PTR d)
    {
        const int index = CategoryIndex(d);
        return index > 8 ? index + 92 : index;
    }
};

// The trees of a lexical form or transfer group: group x 100 + rule.
struct FormTreeItemData {
    static DWORD_PTR Make(int group, int rule) { return static_cast<DWORD_PTR>(group) * 100 + static_cast<DWORD_PTR>(rule); }
    static int Group(DWORD_PTR d) { return static_cast<int>(d / 100); }
    static int Rule(DWORD_PTR d) { return static_cast<int>(d % 100); }
};

// The source transfer tree: 10^8 + category x 10^5 + group x 10^3 + rule.
struct SourceTreeItemData {
    static constexpr DWORD_PTR kRoot = 100000000;
    static DWORD_PTR Make(int category, int group, int rule)
    {
        return kRoot + static_cast<DWORD_PTR>(category) * 100000 + static_cast<DWORD_PTR>(group) * 1000 +
               static_cast<DWORD_PTR>(rule);
    }
    static int Category(DWORD_PTR d) { return static_cast<int>((d % 100000000) / 100000); }
    static int Group(DWORD_PTR d) { return static_cast<int>((d % 100000) / 1000); }
    static int Rule(DWORD_PTR d) { return static_cast<int>(d % 1000); }
};
