#include "TextBoxStore.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace qv {

QString TextBoxStore::boxText(const QPlainTextEdit *box)
{
    QString raw = box->document()->toRawText();
    // Blocks end in paragraph separators; a line separator (Shift+Enter) is a line end too.
    // The library's own searches run far faster over a long page than a loop of ours.
    if (raw.contains(QChar::LineSeparator))
        raw.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    if (raw.contains(QLatin1Char('\n')))
        raw.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    raw.replace(QChar::ParagraphSeparator, CrLf);
    return raw;
}

QString TextBoxStore::toBoxText(const QString &text)
{
    QString t = text;
    t.replace(CrLf, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

TextBoxStore::TextBoxStore(QPlainTextEdit *box) : m_box(box)
{
    // Connected first, so that the text is stale before anyone else hears of a change.
    m_watch = QObject::connect(box->document(), &QTextDocument::contentsChange, box, [this] { m_textValid = false; });
}

TextBoxStore::~TextBoxStore()
{
    QObject::disconnect(m_watch);
}

QString TextBoxStore::text() const
{
    if (!m_textValid) {
        m_text = boxText(m_box);
        m_textValid = true;
    }
    return m_text;
}

void TextBoxStore::setText(const QString &text)
{
    m_box->setPlainText(toBoxText(text));
}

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

int TextBoxStore::selStart() const
{
    return toStorePos(m_box->textCursor().selectionStart());
}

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

} // namespace qv
