#include "ButtonKeys.h"

#include "DesktopServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QShortcut>
#include <QVariant>

namespace qv {

namespace {

const QKeySequence HelpKey(Qt::Key_F1);
// The window's property that holds the object name of its Help button.
constexpr char HelpButtonProperty[] = "helpButton";

// The button's caption as a tooltip shows it: no mnemonic, no trailing dots.
QString plainCaption(const QAbstractButton *button)
{
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

QShortcut *addButtonKey(QAbstractButton *button, const QKeySequence &keys, std::function<void()> action)
{
    auto *shortcut = new QShortcut(keys, button->window());
    shortcut->setContext(Qt::WindowShortcut);
    if (action)
        QObject::connect(shortcut, &QShortcut::activated, button, std::move(action));
    else
        // A button that can't be pressed now (Save before the page has a file) ignores its key too.
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled() && button->isVisibleTo(button->window()))
                button->click();
        });
    button->setToolTip(plainCaption(button) + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                       QLatin1Char(')'));
    return shortcut;
}

void setHelpButtonName(QWidget *window, const char *objectName)
{
    window->setProperty(HelpButtonProperty, QString::fromLatin1(objectName));
}

QAbstractButton *helpButtonOf(QWidget *window)
{
    const QString name = window->property(HelpButtonProperty).toString();
    return name.isEmpty() ? nullptr : window->findChild<QAbstractButton *>(name);
}

void addHelpKey(QWidget *window, DesktopServices &services)
{
    const auto shortcuts = window->findChildren<QShortcut *>();
    for (const QShortcut *s : shortcuts)
        if (s->key() == HelpKey)
            return;
    const auto actions = window->findChildren<QAction *>();
    for (const QAction *a : actions)
        if (a->shortcuts().contains(HelpKey))
            return;
    if (QAbstractButton *help = helpButtonOf(window)) {
        addButtonKey(help, HelpKey);
        return;
    }
    auto *shortcut = new QShortcut(HelpKey, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [&services] { services.showHelpTopic(QStringLiteral("Contents")); });
}

} // namespace qv
