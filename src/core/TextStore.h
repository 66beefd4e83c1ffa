#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Line end of every text the program writes: CR LF, counted as two characters.
inline const QString CrLf = QStringLiteral("\r\n");

// A text with a selection, as the page's text boxes hold it. Positions count
// from 0 and count CR LF as two characters, whatever holds the text.
class TextStore {
public:
    virtual ~TextStore() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual int length() const { return text().size(); }

    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    // Clamped to the text; a start inside a CR LF pair may be moved to its end.
    virtual void setSelection(int start, int length) = 0;
    virtual QString selectedText() const { return text().mid(selStart(), selLength()); }
    // Replaces the selection (or inserts at the caret) and leaves the caret behind the new text.
    virtual void replaceSelection(const QString &replacement) = 0;

    void caretToEnd() { setSelection(length(), 0); }
    // Selects a range and replaces it: the building block of every in-place edit.
    void replaceRange(int start, int length, const QString &replacement)
    {
        setSelection(start, length);
        replaceSelection(replacement);
    }
};

// A store held in a plain string: tests, scratch work.
class StringStore : public TextStore {
public:
    StringStore() = default;
    explicit StringStore(const QString &text) : m_text(text) {}

    QString text() const override { return m_text; }
    void setText(const QString &text) override;
    int length() const override { return m_text.size(); }
    int selStart() const override { return m_start; }
    int selLength() const override { return m_length; }
    void setSelection(int start, int length) override;
    QString selectedText() const override { return m_text.mid(m_start, m_length); }
    void replaceSelection(const QString &replacement) override;

private:
    QString m_text;
    int m_start = 0;
    int m_length = 0;
};

// The element list: one entry a line, in insertion order, with a current entry.
class ListStore {
public:
    virtual ~ListStore() = default;

    virtual int count() const = 0;
    virtual QString entry(int index) const = 0;
    virtual void insertEntry(int index, const QString &entry) = 0;
    virtual void removeEntry(int index) = 0;
    virtual void clear() = 0;
    // -1 when no entry is selected.
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;

    void append(const QString &entry) { insertEntry(count(), entry); }
    QString currentEntry() const
    {
        const int i = currentIndex();
        return i >= 0 ? entry(i) : QString();
    }
    QStringList entries() const;
};

class StringListStore : public ListStore {
public:
    int count() const override { return int(m_entries.size()); }
    QString entry(int index) const override { return m_entries.value(index); }
    void insertEntry(int index, const QString &entry) override;
    void removeEntry(int index) override;
    void clear() override;
    int currentIndex() const override { return m_current; }
    void setCurrentIndex(int index) override;

private:
    QStringList m_entries;
    int m_current = -1;
};

} // namespace qv
