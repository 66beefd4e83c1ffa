#pragma once

#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace qv {

// The help viewer: one window, beside the program, showing a topic of a help book.
// The topics live in the program's resources under :/help; each book has an index
// of "keyword|page" lines.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "help";
        static constexpr char TopicView[] = "browser";
        static constexpr char ContentsButton[] = "contents"; // "&Contents"
        static constexpr char BackButton[] = "back";         // "&Back"
    };

    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the topic of a keyword in a book; an empty or unknown keyword shows the
    // book's first page (for an unknown keyword, with a line saying so).
    void showTopic(const QString &book, const QString &keyword);
    QString currentPage() const;

    // The page of a keyword in a book, or the empty text.
    static QString pageOf(const QString &book, const QString &keyword);
    // The page of an (English) keyword in a book's folder ("…/quorvinhelp/"), in the language's subfolder
    // ("…/quorvinhelp/de/") where that has it, else the English page; empty for an unknown keyword.
    static QString pageIn(const QString &folder, const QString &language, const QString &keyword);
    // The language of the help topics: the program's language ("de", "fr"), empty for English.
    static QString language();
    // The keywords of a book, in index order.
    static QStringList keywords(const QString &book);

private:
    QTextBrowser *m_topicView = nullptr;
    QPushButton *m_contentsButton = nullptr; // the book's contents
    QPushButton *m_backButton = nullptr;     // the topic shown before
};

} // namespace qv
