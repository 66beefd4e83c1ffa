#include "TextBoxStore.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace qv {

namespace {

bool isLineBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
}

// The box's line breaks as CR LF, in one pass over a buffer of the final size: the page's
// texts are read whole for every lookup, so this must stay cheap on long pages.
QString withCrLf(const QString &raw)
{
    qsizetype breaks = 0;
    for (QChar c : raw)
        breaks += isLineBreak(c);
    if (breaks == 0)
        return raw;
    QString out(raw.size() + breaks, Qt::Uninitialized);
    QChar *to = out.data();
    for (QChar c : raw) {
        if (isLineBreak(c)) {
            *to++ = QLatin1Char('\r');
            *to++ = QLatin1Char('\n');
        } else {
            *to++ = c;
        }
    }
    return out;
}

} // namespace

QString TextBoxStore::boxText(const QPlainTextEdit *box) { return withCrLf(box->document()->toRawText()); }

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

QString TextBoxStore::selectedText() const { return withCrLf(m_box->textCursor().selectedText()); }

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
    if (index < 0 || index >= m_list->count())
        return;
    // A list box would hand the selection on to the next entry; a removed selected entry
    // leaves none selected, so that nothing acts on an entry the user did not choose.
    const bool wasSelected = currentIndex() == index;
    const QSignalBlocker quiet(wasSelected ? m_list : nullptr);
    delete m_list->takeItem(index);
    if (wasSelected)
        m_list->setCurrentRow(-1);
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
