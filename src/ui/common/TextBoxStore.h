#pragma once

#include "TextStore.h"

#include <QPlainTextEdit>

namespace qv {

// A store held by a multi-line text box. The box keeps "\n" alone; the store
// speaks CR LF and maps positions: a position in the CR LF text is the position
// in the box plus the line breaks before it.
class TextBoxStore : public TextStore {
public:
    explicit TextBoxStore(QPlainTextEdit *box);
    ~TextBoxStore() override;
    TextBoxStore(const TextBoxStore &) = delete;
    TextBoxStore &operator=(const TextBoxStore &) = delete;

    QString text() const override;
    void setText(const QString &text) override;
    int length() const override;
    int selStart() const override;
    int selLength() const override;
    void setSelection(int start, int length) override;
    QString selectedText() const override;
    void replaceSelection(const QString &replacement) override;

    QPlainTextEdit *box() const { return m_box; }

    // Raw text of a box with CR LF line ends; no-break spaces are kept.
    static QString boxText(const QPlainTextEdit *box);
    // Text as a box holds it: CR LF (and a lone CR) become "\n".
    static QString toBoxText(const QString &text);

private:
    int toStorePos(int boxPos) const;
    int toBoxPos(int storePos) const;
    QPlainTextEdit *m_box;
    // The box's text with CR LF, kept until the box changes: lookups read a long page many times between edits.
    mutable QString m_text;
    mutable bool m_textValid = false;
    QMetaObject::Connection m_watch;
};

} // namespace qv
