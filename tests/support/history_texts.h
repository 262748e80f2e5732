#pragma once

// The texts of a history's entries, the way the history tests compare them.

#include "core/history.h"

#include <QStringList>

namespace tornavel::testing {

inline QStringList Texts(const History& history)
{
    QStringList texts;
    for (int k = 0; k <= history.LastHistoryIndex; ++k)
        texts << history.HistoryEntries[static_cast<size_t>(k)].Text;
    return texts;
}

// "prefix<from>" to "prefix<to>".
inline QStringList Numbered(const char* prefix, int from, int to)
{
    QStringList texts;
    for (int k = from; k <= to; ++k)
        texts << QLatin1String(prefix) + QString::number(k);
    return texts;
}

} // namespace tornavel::testing
