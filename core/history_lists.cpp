/*
 * Reads from a calculator's row what history replay and the history menu need of its lists: the
 * rows to refill with the row to select, the name of a first-input choice, and the stored text
 * with its number separators adapted. Every stored choice goes through RowOf, so a value naming no
 * row gives -1 or no name, never an out-of-range index.
 */
#include "core/history_lists.h"

#include "core/tables.h"

namespace tornavel {

namespace {

// A stored choice as a row of a list of `rows` rows, -1 outside it.
int RowOf(double stored, qsizetype rows)
{
    // Example: a stored 3 in a list of 3 rows is outside and gives -1.
    const std::optional<int> index = TruncatedIndex(stored);
    if (!index || *index < 0 || *index >= rows)
        return -1;
    return *index;
}

} // namespace

std::optional<HistoryListRefill> HistoryListRefillOf(const CalculatorDescription& row, const HistoryEntry& entry,
                                                     const QString& separator)
{
    // A damaged term index gives no refill, so the read of Inputs at the term index below stays in
    // bounds.
    if (entry.TermIndex < 0 || entry.TermIndex >= static_cast<int>(entry.Inputs.size()))
        return std::nullopt;
    const int input = row.replayList();
    if (input < 0)
        return std::nullopt;
    const InputDescription& list = row.inputs[static_cast<size_t>(input)];
    HistoryListRefill refill;
    // Without a rows function the list refills empty, and the selection is then -1, as RowOf
    // accepts nothing against 0 rows.
    if (list.rows)
        refill.rows = list.rows(entry.Inputs, separator);
    // A list of the first input selects the stored first input; any other the value
    // stored last.
    if (row.replaySelects) {
        // Example: a list on input 1 with term index 2 reads Inputs[2].
        const double stored = entry.Inputs[static_cast<size_t>(input == 0 ? 0 : entry.TermIndex)];
        refill.selection = RowOf(stored, refill.rows.size());
    }
    return refill;
}

std::optional<QString> HistoryChoiceName(const CalculatorDescription& row, const HistoryEntry& entry,
                                         const QString& separator)
{
    if (row.inputs.empty() || !row.inputs[0].list || !row.inputs[0].rows)
        return std::nullopt;
    const QStringList names = row.inputs[0].rows(entry.Inputs, separator);
    const int index = RowOf(entry.Inputs[0], names.size());
    if (index < 0)
        return std::nullopt;
    return names[index];
}

QString HistoryTextIn(const CalculatorDescription& row, const QString& text, const QString& separator)
{
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QStringList terms = text.split(u'&');
    for (qsizetype t = 0; t < terms.size(); ++t) {
        QString& term = terms[t];
        // Terms split on "&" line up with the inputs by position; any term past the inputs counts
        // as typed.
        if (t < row.inputCount() && row.inputs[static_cast<size_t>(t)].list)
            continue;
        // The scan runs backward, so a multi-character separator put in never shifts a place still
        // to be checked; it stops at 1 so c - 1 stays valid. Example: "10,5" with "." becomes
        // "10.5".
        for (qsizetype c = term.size() - 1; c >= 1; --c) {
            if ((term[c] == u'.' || term[c] == u',') && digit(term[c - 1]))
                term.replace(c, 1, separator);
        }
    }
    return terms.join(u'&');
}

} // namespace tornavel
