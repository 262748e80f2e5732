/*
 * Works out where the message window sits and how big it is from the main window and the line
 * count, and ends an error-box text with a full stop when it lacks final punctuation.
 */
#include "core/layout.h"

namespace tornavel {

MessageFormGeometry MessageFormLayout(int mainLeft, int mainTop, int mainWidth, int lines)
{
    MessageFormGeometry g;
    g.width = MessageFormWidth;
    g.top = mainTop + 100;
    g.left = mainLeft + (mainWidth - MessageFormWidth) / 2;
    g.height = 63;
    g.buttonTop = 26;
    // Each line after the first adds 12 pixels to both the height and the button top, so three
    // lines give height 87 and button top 50; zero or one line keeps 63 and 26.
    for (int line = 2; line <= lines; ++line) {
        g.height += 12;
        g.buttonTop += 12;
    }
    return g;
}

QString ErrorBoxText(const QString& message)
{
    if (message.isEmpty())
        return message;
    const QChar last = message.back();
    if (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?'))
        return message;
    return message + QLatin1Char('.');
}

} // namespace tornavel
