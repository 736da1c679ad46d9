#pragma once
// A main view that the document refreshes itself when the current audience
// changes: it lets go of its fonts, runs its initial update again and then
// shows its text again at once.
class CAudienceChangeTarget {
public:
    virtual ~CAudienceChangeTarget() = default;
    virtual void DeleteFonts() = 0;
    virtual void RefreshText() = 0;
};
