#include "Controls.h"

#include "Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace qv {

namespace {

class EnterAsDoubleClick : public QObject {
public:
    explicit EnterAsDoubleClick(QListWidget *list) : QObject(list), m_list(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return QObject::eventFilter(watched, event);
        if (QListWidgetItem *item = m_list->currentItem()) {
            // A double click selects the row it is on first.
            if (!item->isSelected())
                m_list->setCurrentItem(item);
            Q_EMIT m_list->itemDoubleClicked(item);
        }
        return true;
    }

private:
    QListWidget *m_list;
};

} // namespace

namespace {

// A control that shows its caption is named by it: a screen reader hears the caption as it stands
// now, so a caption changed later (a view's caption when the views change) is never heard stale.
template <class W> W *captioned(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *l = captioned(new QLabel(caption, parent), name);
    placeTw(l, left, top, width, height);
    return l;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                        int height)
{
    auto *b = captioned(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    placeTw(b, left, top, width, height);
    return b;
}

QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                     int height)
{
    auto *c = captioned(new QCheckBox(caption, parent), name);
    placeTw(c, left, top, width, height);
    return c;
}

QLineEdit *makeLineEdit(QWidget *parent, const char *name, const QString &accessible, int left, int top, int width,
                        int height)
{
    auto *t = named(new QLineEdit(parent), name, accessible);
    placeTw(t, left, top, width, height);
    return t;
}

CaptionedBox makeCaptionedBox(QWidget *parent, const CaptionedBoxPlace &place)
{
    // The rows are written in the tables of the dialog that makes them, whose class is their context.
    const char *context = parent->metaObject()->className();
    const QString accessible = QCoreApplication::translate(context, place.accessible);
    auto *caption =
        named(new QLabel(QCoreApplication::translate(context, place.caption), parent), place.captionName, accessible);
    placeTw(caption, place.captionPlace);
    auto *box = named(new QLineEdit(parent), place.boxName, accessible);
    placeTw(box, place.boxPlace);
    caption->setBuddy(box);
    return {caption, box};
}

void acceptDigitsOnly(QLineEdit *box, bool orPercent)
{
    // Only the plain digits: a digit class or an integer validator in the desktop's language
    // would also let in digits of other scripts, signs or group separators.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    static const QRegularExpression digitsOrPercent(QStringLiteral("[0-9]*%?"));
    box->setValidator(new QRegularExpressionValidator(orPercent ? digitsOrPercent : digits, box));
    box->setInputMethodHints(box->inputMethodHints() | Qt::ImhDigitsOnly);
}

QString keywordLimitNote()
{
    return QCoreApplication::translate("qv::Controls", "A defining keyword is at most %1 characters long.")
        .arg(KeywordLength);
}

void limitKeyword(QLineEdit *box)
{
    box->setMaxLength(KeywordLength);
    box->setToolTip(keywordLimitNote());
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), keywordLimitNote(), box);
    });
}

void enterActsAsDoubleClick(QListWidget *list)
{
    new EnterAsDoubleClick(list);
}

} // namespace qv
