/*
 * Keeps a radio group's Tab stop on its checked button, and makes a push button answer Return and
 * Enter for its whole window. Each does this by hooking Qt signals once, at set-up.
 */
#include "ui/option_groups.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace tornavel {

namespace {

void PlaceTabStop(const QList<QPointer<QAbstractButton>>& group)
{
    const auto checked = std::find_if(group.begin(), group.end(),
                                      [](const QPointer<QAbstractButton>& b) { return b && b->isChecked(); });
    for (const QPointer<QAbstractButton>& button : group) {
        if (!button)
            continue;
        const bool stop = checked == group.end() || *checked == button;
        const int policy = button->focusPolicy();
        // Only the TabFocus bit changes, so a button still takes clicks: StrongFocus on an
        // unchecked button becomes ClickFocus.
        button->setFocusPolicy(static_cast<Qt::FocusPolicy>(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

} // namespace

void TabStopOnCheckedOption(const QList<QAbstractButton*>& group)
{
    // Guarded pointers, copied into each lambda, let a destroyed button be skipped rather than
    // touched.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : group)
        buttons.append(button);
    for (QAbstractButton* button : group) {
        QObject::connect(button, &QAbstractButton::toggled, button, [buttons] { PlaceTabStop(buttons); });
    }
    PlaceTabStop(buttons);
}

void MakeDefaultButton(QPushButton* button)
{
    button->setDefault(true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), button->window());
        // Holding Return presses the button once, not on each repeat.
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
}

} // namespace tornavel
