#pragma once
// A main view whose grid the document scrolls back to its first row and
// column after it has set the view up again for another audience.
class CGridScrollTarget {
public:
    virtual ~CGridScrollTarget() = default;
    virtual void ResetGridScroll() = 0;
};
