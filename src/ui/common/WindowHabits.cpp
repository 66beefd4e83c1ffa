#include "WindowHabits.h"

#include "ButtonKeys.h"
#include "Mnemonics.h"
#include "TextFit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

// Puts the focus on a dialog's first field each time the dialog is shown.
class FirstFieldFocus : public QObject {
public:
    explicit FirstFieldFocus(QWidget *dialog) : QObject(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            if (QWidget *field = firstField(static_cast<QWidget *>(watched)))
                field->setFocus(Qt::TabFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }
};

bool takesFocus(const QWidget *w, const QWidget *window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy();
}

// The option of a group that the keys reach the group by: the chosen one, where one is chosen.
QWidget *chosenOption(QRadioButton *option)
{
    if (QButtonGroup *group = option->group())
        return group->checkedButton() ? group->checkedButton() : option;
    if (option->autoExclusive() && option->parentWidget()) {
        const auto options = option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
        for (QRadioButton *other : options)
            if (other->autoExclusive() && other->isChecked())
                return other;
    }
    return option;
}

// The box a user types into inside a combo box is read by a screen reader as a control of its own: it carries
// its combo box's name, or else the name of the caption that stands for the combo box.
void nameComboBoxEditors(QWidget *window)
{
    const QList<QComboBox *> combos = window->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        QLineEdit *editor = combo->lineEdit();
        if (!editor || !editor->accessibleName().isEmpty())
            continue;
        QString name = combo->accessibleName();
        if (name.isEmpty()) {
            const QList<QLabel *> labels = window->findChildren<QLabel *>();
            for (const QLabel *label : labels)
                if (label->buddy() == combo)
                    name = label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
            combo->setAccessibleName(name);
        }
        editor->setAccessibleName(name);
    }
}

} // namespace

QWidget *firstField(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !takesFocus(w, window))
            continue;
        if (auto *option = qobject_cast<QRadioButton *>(w))
            return chosenOption(option);
        if (!qobject_cast<QPushButton *>(w))
            return w;
    }
    return nullptr;
}

void setUpWindowHabits(QWidget *window, DesktopServices &services)
{
    giveMnemonics(window);
    addHelpKey(window, services);
    if (window->minimumSize() == window->maximumSize()) {
        Qt::WindowFlags flags = window->windowFlags();
        // Qt's own buttons for a plain dialog: a title and a close box, and no more.
        if (!(flags & Qt::CustomizeWindowHint))
            flags |=
                Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        flags &= ~Qt::WindowMaximizeButtonHint;
        window->setWindowFlags(flags);
    }
    if (qobject_cast<QDialog *>(window))
        new FirstFieldFocus(window);
    nameComboBoxEditors(window);
    keepTextsWhole(window);
}

} // namespace qv
