/*
 * Derives button tooltips from commands and binds a button to a QAction. Both functions go through
 * plainCaption, which drops every '&' and all trailing dots, so a tooltip built here and the check
 * for an action's default tooltip compare the same caption form: "&Save As..." becomes "Save As".
 */
#include "ActionButton.h"

#include <QAbstractButton>
#include <QAction>

namespace qv {

namespace {

QString plainCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

QString commandToolTip(const QString &caption, const QList<QKeySequence> &keys)
{
    QStringList named;
    for (const QKeySequence &k : keys)
        named << k.toString(QKeySequence::NativeText);
    return plainCaption(caption) + QStringLiteral(" (") + named.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void showAction(QAbstractButton *button, QAction *action)
{
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        // An action's tooltip is its caption unless it was given one.
        if (action->toolTip() != plainCaption(action->text()))
            button->setToolTip(action->toolTip());
    };
    QObject::connect(action, &QAction::changed, button, follow);
    // Sets the button's state now, since the connection above only fires on later changes.
    follow();
}

} // namespace qv
