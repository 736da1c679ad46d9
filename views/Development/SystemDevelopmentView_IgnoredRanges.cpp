// The stretches of the generated text and of the Word document's translation
// that the comparison of the two leaves out: tidying a list after a range was
// added, and cutting the ranges out of a text before comparing.
#include "views/Development/SystemDevelopmentView.h"

namespace {

using Slots = std::array<int, CSystemDevelopmentView::kIgnoreSlots>;

void Drop(Slots& starts, Slots& ends, int i)
{
    starts[i] = -1;
    ends[i] = -1;
}

// Runs `compare` for every pair p in use and every later pair r in use; p's
// values are those it had when its own pass began.
template <typename Compare>
void ForEachLaterPair(Slots& starts, Slots& ends, Compare compare)
{
    const int n = static_cast<int>(starts.size());
    for (int p = 0; p < n; ++p) {
        if (starts[p] == -1)
            continue;
        const int sp = starts[p];
        const int ep = ends[p];
        for (int r = p + 1; r < n; ++r) {
            if (starts[r] != -1)
                compare(p, sp, ep, r);
        }
    }
}

CString CutRanges(CString text, const Slots& starts, const Slots& ends, int offset)
{
    for (int i = static_cast<int>(starts.size()) - 1; i >= 0; --i) {
        if (starts[i] == -1)
            continue;
        const int s = std::max(starts[i] - offset, 0);
        const int e = ends[i] - offset;
        // A reversed range cuts nothing rather than doubling the text.
        if (e > s)
            text = text.Left(s) + text.Mid(e);
    }
    return text;
}

}  // namespace

void CSystemDevelopmentView::NormalizeIgnoredRanges(int list)
{
    Slots& listStarts = list == 1 ? m_ignoredTargetStarts : m_ignoredSavedStarts;
    Slots& listEnds = list == 1 ? m_ignoredTargetEnds : m_ignoredSavedEnds;
    Slots s = listStarts;
    Slots e = listEnds;
    listStarts.fill(-1);
    listEnds.fill(-1);

    // Equal starts: the shorter goes; of two equal ranges the earlier.
    ForEachLaterPair(s, e, [&](int p, int sp, int ep, int r) {
        if (s[r] != sp)
            return;
        if (e[r] == ep || e[r] - s[r] > ep - sp)
            Drop(s, e, p);
        else
            Drop(s, e, r);
    });
    // Equal ends: the one that starts later is the shorter.
    ForEachLaterPair(s, e, [&](int p, int sp, int ep, int r) {
        if (e[r] != ep)
            return;
        if (s[r] >= sp)
            Drop(s, e, r);
        else
            Drop(s, e, p);
    });
    // Nesting: the inner range goes.
    ForEachLaterPair(s, e, [&](int p, int sp, int ep, int r) {
        if (sp < s[r] && e[r] < ep)
            Drop(s, e, r);
        else if (s[r] < sp && ep < e[r])
            Drop(s, e, p);
    });
    // Overlap: p takes in r.
    ForEachLaterPair(s, e, [&](int p, int sp, int ep, int r) {
        if (sp < s[r] && s[r] < ep && ep < e[r]) {
            e[p] = e[r];
            Drop(s, e, r);
        } else if (s[r] < sp && sp < e[r] && e[r] < ep) {
            s[p] = s[r];
            Drop(s, e, r);
        }
    });
    // Sort by start: swap with the first later pair that starts earlier, then
    // begin again from the front.
    const int n = static_cast<int>(s.size());
    for (int p = 0; p < n;) {
        int later = -1;
        if (s[p] != -1) {
            for (int r = p + 1; r < n && later < 0; ++r) {
                if (s[r] != -1 && s[r] < s[p])
                    later = r;
            }
        }
        if (later >= 0) {
            std::swap(s[p], s[later]);
            std::swap(e[p], e[later]);
            p = 0;
        } else {
            ++p;
        }
    }
    // Pack.
    int k = 0;
    for (int p = 0; p < n; ++p) {
        if (s[p] == -1)
            continue;
        listStarts[k] = s[p];
        listEnds[k] = e[p];
        ++k;
    }
}

CString CSystemDevelopmentView::RemoveIgnoredGeneratedRanges(const CString& text)
{
    return CutRanges(text, m_ignoredTargetStarts, m_ignoredTargetEnds, 0);
}

CString CSystemDevelopmentView::RemoveIgnoredSavedRanges(const CString& text, int offset)
{
    return CutRanges(text, m_ignoredSavedStarts, m_ignoredSavedEnds, offset);
}
