#pragma once
// What a view that opens the structure search offers it: a verse found is
// loaded into the view's structure display (the verse arrays hold it, the
// found token scrolled into sight) and its saved texts shown, so that the
// search window reaches its owner without knowing the view. The development
// view loads and shows a verse in two steps; the Proposition Analysis view
// shows it in one. Each view implements what it offers.
class CSearchHitOwner {
public:
    virtual ~CSearchHitOwner() = default;
    virtual void LoadSearchHit(int /*wordCount*/, int /*foundToken*/, int /*book*/, int /*chapter*/,
        int /*verse*/, int /*sourceTextType*/) {}
    virtual void ShowSearchHitVerse(int /*book*/, int /*chapter*/, int /*verse*/, int /*sourceTextType*/) {}
    virtual void ShowVerse(int /*tokenCount*/, int /*tokenIndex*/, int /*book*/, int /*chapter*/, int /*verse*/,
        int /*sourceTextType*/) {}
};
