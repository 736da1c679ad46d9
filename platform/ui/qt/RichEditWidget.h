#pragma once
// The widget of a rich edit control: a QTextEdit taking plain text only,
// which offers keyboard and mouse input to the parent (EN_MSGFILTER) before
// it takes it, and keeps the control's default format with the faces the
// program named.
#include "platform/ui/RichEditTypes.h"

#include <QTextCharFormat>
#include <QTextEdit>

class AfxRichEditWidget : public QTextEdit {
public:
    AfxRichEditWidget(QWidget* parent, DWORD style);

    DWORD eventMask = 0;
    long limit = 32767;
    bool multiLine = true;
    // ES_PASSWORD: the control shows one bullet per character and keeps the
    // typed text here; every reader of the text reads this.
    bool password = false;
    QString secret;
    // The text as the program reads it ("\n" for each line break).
    QString PlainText() const;
    // The default format, face as named (never the face shown for it).
    CHARFORMAT2 defaultFormat;

    // The face a format names (the default's when it names none).
    QString FaceOf(const QTextCharFormat& f) const;
    // Shows the default format as the document's font.
    void ApplyDefaultFormat();

    // The property of a character format that holds the face as named.
    static constexpr int kFaceProperty = QTextFormat::UserProperty + 1;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    // The control has no menu of its own: WM_CONTEXTMENU goes on to the parent.
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // TRUE when the parent keeps the message from the control.
    bool Filter(QWidget* target, QEvent* e);
    // Keeps `secret` in step with a change of the shown text and masks it.
    void PasswordChanged(int position, int removed, int added);
    bool m_masking = false;
    long m_selStart = -1;
    long m_selEnd = -1;
    friend void AfxRichEditSelectionMoved(AfxRichEditWidget* w);
};

// Reports a moved selection (EN_SELCHANGE) when the event mask asks for it.
void AfxRichEditSelectionMoved(AfxRichEditWidget* w);
