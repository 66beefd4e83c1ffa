#include "TextBoxStore.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace qv {

QString TextBoxStore::boxText(const QPlainTextEdit *box)
{
    QString raw = box->document()->toRawText();
    QString out;
    out.reserve(raw.size() + raw.size() / 16);
    for (QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n'))
            out += CrLf;
        else
            out += c;
    }
    return out;
}

QString TextBoxStore::toBoxText(const QString &text)
{
    QString t = text;
    t.replace(CrLf, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString TextBoxStore::text() const { return boxText(m_box); }

void TextBoxStore::setText(const QString &text) { m_box->setPlainText(toBoxText(text)); }

int TextBoxStore::length() const
{
    const QTextDocument *doc = m_box->document();
    // The document counts one separator per block boundary and one closing character.
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int TextBoxStore::toStorePos(int boxPos) const
{
    const QTextBlock block = m_box->document()->findBlock(boxPos);
    return boxPos + (block.isValid() ? block.blockNumber() : m_box->document()->blockCount() - 1);
}

int TextBoxStore::toBoxPos(int storePos) const
{
    const QTextDocument *doc = m_box->document();
    // The last block whose start in the store text lies at or before storePos.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        const QTextBlock b = doc->findBlockByNumber(mid);
        if (b.position() + mid <= storePos)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int offset = storePos - (block.position() + lo);
    // A position between CR and LF, or past the end, stays at the end of the line.
    return block.position() + std::clamp(offset, 0, block.length() - 1);
}

int TextBoxStore::selStart() const { return toStorePos(m_box->textCursor().selectionStart()); }

int TextBoxStore::selLength() const
{
    const QTextCursor c = m_box->textCursor();
    return toStorePos(c.selectionEnd()) - toStorePos(c.selectionStart());
}

void TextBoxStore::setSelection(int start, int length)
{
    const int size = this->length();
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    QTextCursor c = m_box->textCursor();
    c.setPosition(toBoxPos(start));
    c.setPosition(toBoxPos(start + length), QTextCursor::KeepAnchor);
    m_box->setTextCursor(c);
}

QString TextBoxStore::selectedText() const
{
    const QTextCursor c = m_box->textCursor();
    QString s = c.selectedText();
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == QLatin1Char('\n'))
            out += CrLf;
        else
            out += ch;
    }
    return out;
}

void TextBoxStore::replaceSelection(const QString &replacement)
{
    QTextCursor c = m_box->textCursor();
    c.insertText(toBoxText(replacement));
    m_box->setTextCursor(c);
}

QString ListWidgetStore::entry(int index) const
{
    const QListWidgetItem *item = m_list->item(index);
    return item ? item->text() : QString();
}

void ListWidgetStore::insertEntry(int index, const QString &entry)
{
    m_list->insertItem(std::clamp(index, 0, m_list->count()), entry);
}

void ListWidgetStore::removeEntry(int index)
{
    if (index >= 0 && index < m_list->count())
        delete m_list->takeItem(index);
}

int ListWidgetStore::currentIndex() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item && item->isSelected() ? m_list->row(item) : -1;
}

void ListWidgetStore::setCurrentIndex(int index)
{
    if (index >= 0 && index < m_list->count())
        m_list->setCurrentRow(index);
    else
        m_list->setCurrentRow(-1);
}

} // namespace qv
