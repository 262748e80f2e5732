#include "core/history_file.h"

#include "core/history_book.h"
#include "core/tables.h"
#include "platform/journal.h"
#include "platform/little_endian.h"
#include "platform/windows1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tornavel {

namespace {

// How long a close waits for another program on the same folder to finish folding the
// history. A fold takes milliseconds; a holder that keeps the lock this long is stuck, and
// the close ends without it rather than hold the logout up: its journal waits for the next.
constexpr int kHistoryLockWaitMs = 2000;

HistoryEntry DecodeRecord(const char* p)
{
    HistoryEntry entry;
    entry.Number = ReadInt32(p);
    const char* text = p + 4;
    const void* nul = std::memchr(text, 0, HistoryTextBytes);
    // Without a NUL the text still ends within its 108 bytes.
    const int length = nul ? static_cast<int>(static_cast<const char*>(nul) - text) : HistoryTextMaxLength;
    entry.Text = DecodeWindows1252(QByteArray(text, length));
    for (int i = 0; i < MaxInputs; ++i)
        entry.Inputs[static_cast<size_t>(i)] = ReadDouble(p + 112 + 8 * i);
    entry.TermIndex = ReadInt32(p + 160);
    entry.UnitScale = ReadInt32(p + 164);
    return entry;
}

// What an entry of a calculator holds, as its row says; without rows, its inputs up to
// its term index and nothing else.
struct EntryShape {
    bool keepsInputs = true;
    int keyCodeInput = -1;
    int firstListRows = 0;  // rows of a first input chosen in a list, 0 when typed
};

EntryShape ShapeOf(const HistoryEntry& entry, const CalculatorRegistry* rows)
{
    EntryShape shape;
    if (!rows)
        return shape;
    const CalculatorDescription& row = rows->Of(entry.Number);
    shape.keepsInputs = row.historyKeepsInputs;
    if (row.historyKeyCodeInput >= 0 && row.historyKeyCodeInput < MaxInputs)
        shape.keyCodeInput = row.historyKeyCodeInput;
    // The number of rows does not depend on the decimal separator.
    if (!row.inputs.empty() && row.inputs[0].list && row.inputs[0].rows)
        shape.firstListRows = static_cast<int>(row.inputs[0].rows(InputValues{}, QStringLiteral(",")).size());
    return shape;
}

// Inputs that carry no meaning are not checked; a value there that is not finite is
// replaced so that nothing downstream ever meets it.
void ClearMeaninglessInputs(HistoryEntry& entry, const EntryShape& shape)
{
    for (int i = 0; i < MaxInputs; ++i) {
        const bool meaningful = (shape.keepsInputs && i <= entry.TermIndex) || i == shape.keyCodeInput;
        double& value = entry.Inputs[static_cast<size_t>(i)];
        if (!meaningful && !std::isfinite(value))
            value = 0.0;
    }
}

} // namespace

bool IsUsableHistoryEntry(const HistoryEntry& entry, const CalculatorRegistry* rows)
{
    // A calculator the catalogue lacks cannot be shown; without the rows, any number.
    if (rows ? !rows->Has(entry.Number) : entry.Number < 0)
        return false;
    if (entry.TermIndex < 0 || entry.TermIndex >= MaxInputs)
        return false;
    if (!IsUnitScaleCode(entry.UnitScale))
        return false;
    const EntryShape shape = ShapeOf(entry, rows);
    if (shape.keepsInputs) {
        for (int i = 0; i <= entry.TermIndex; ++i) {
            if (!std::isfinite(entry.Inputs[static_cast<size_t>(i)]))
                return false;
        }
    }
    if (shape.keyCodeInput >= 0 && !TruncatedIndex(entry.Inputs[static_cast<size_t>(shape.keyCodeInput)]))
        return false;
    if (shape.firstListRows > 0) {
        const std::optional<int> row = TruncatedIndex(entry.Inputs[0]);
        if (!row || *row < 0 || *row >= shape.firstListRows)
            return false;
    }
    return true;
}

QByteArray EncodeHistory(const History& history)
{
    const int last = std::clamp(history.LastHistoryIndex, -1, HistoryCapacity - 1);
    QByteArray out;
    out.reserve(4 + HistoryRecordSize * (last + 1));
    AppendInt32(out, last);
    for (int k = 0; k <= last; ++k) {
        const HistoryEntry& entry = history.HistoryEntries[static_cast<size_t>(k)];
        AppendInt32(out, entry.Number);
        QByteArray text = EncodeWindows1252(entry.Text.left(HistoryTextMaxLength));
        text.resize(HistoryTextBytes, '\0');
        out.append(text);
        for (double value : entry.Inputs)
            AppendDouble(out, value);
        AppendInt32(out, entry.TermIndex);
        AppendInt32(out, entry.UnitScale);
    }
    return out;
}

History DecodeHistory(const QByteArray& bytes, const CalculatorRegistry* rows)
{
    History history;
    if (bytes.size() < 4)
        return history;
    const qint64 present = (bytes.size() - 4) / HistoryRecordSize;
    // A count below -1 is damaged: the records present are read, as when it counts too many.
    const qint64 header = ReadInt32(bytes.constData());
    const qint64 count = header < -1 ? present : header + 1;
    for (qint64 k = 0; k < std::min(count, present); ++k) {
        HistoryEntry entry = DecodeRecord(bytes.constData() + 4 + HistoryRecordSize * k);
        if (!IsUsableHistoryEntry(entry, rows))
            continue;
        ClearMeaninglessInputs(entry, ShapeOf(entry, rows));
        AppendEntry(history, entry);
    }
    return history;
}
void AppendEntry(History& history, const HistoryEntry& entry)
{
    auto& entries = history.HistoryEntries;
    if (history.LastHistoryIndex < HistoryCapacity - 1) {
        entries[static_cast<size_t>(++history.LastHistoryIndex)] = entry;
        return;
    }
    // Full: the oldest entry drops off and the others move down one place.
    std::move(entries.begin() + 1, entries.end(), entries.begin());
    entries.back() = entry;
}

History FoldHistory(const QByteArray& file, const std::vector<QByteArray>& journals, const CalculatorRegistry* rows)
{
    History history = DecodeHistory(file, rows);
    for (const QByteArray& journal : journals) {
        const History added = DecodeHistory(journal, rows);
        for (int k = 0; k <= added.LastHistoryIndex; ++k)
            AppendEntry(history, added.HistoryEntries[static_cast<size_t>(k)]);
    }
    return history;
}

void HistoryBook::Add(int number, const QString& text, const std::array<double, MaxInputs>& inputs, int termIndex,
                      int unitScale, int keyCode)
{
    if (!descriptions_.Has(number))
        return;
    HistoryEntry entry;
    const int term = std::clamp(termIndex, 0, MaxInputs - 1);
    entry.Number = number;
    entry.Text = text.left(HistoryTextMaxLength);
    const CalculatorDescription& row = descriptions_.Of(number);
    if (row.historyKeepsInputs) {
        for (int i = 0; i <= term; ++i)
            entry.Inputs[static_cast<size_t>(i)] = inputs[static_cast<size_t>(i)];
    }
    // The function chosen goes with the entry, so that a replay finds it.
    if (row.historyKeyCodeInput >= 0 && row.historyKeyCodeInput < MaxInputs)
        entry.Inputs[static_cast<size_t>(row.historyKeyCodeInput)] = keyCode;
    entry.TermIndex = term;
    entry.UnitScale = unitScale;
    AppendEntry(history_, entry);
    history_.NewEntryCount = std::min(history_.NewEntryCount + 1, HistoryCapacity);
}

bool HistoryBook::Load(const QString& path)
{
    history_ = History{};
    QByteArray bytes;
    // What closes that could not fold left is shown as the next close will fold it: of
    // the journals, only the newest that hold the last twenty entries count.
    std::vector<QByteArray> newest;
    int entries = 0;
    const FileReadStatus status = ReadWithJournals(path, kMaxHistoryFileBytes, bytes, [&](const QByteArray& journal) {
        entries += DecodeHistory(journal, &descriptions_).LastHistoryIndex + 1;
        newest.push_back(journal);
        return entries < HistoryCapacity;
    });
    if (status == FileReadStatus::Unreadable) {
        history_.FileUnreadable = true;
        return false;
    }
    history_ = FoldHistory(bytes, {newest.rbegin(), newest.rend()}, &descriptions_);
    return status == FileReadStatus::Read;
}

bool HistoryBook::Save(const QString& path, QString* reason)
{
    // A file that could not be read at the start keeps what it holds.
    if (history_.FileUnreadable) {
        if (reason)
            *reason = UnreadableFileKeptReason();
        return false;
    }
    // A journal beside a file that cannot be replaced would never be folded.
    if (!MayBeWritten(SaveTarget(path), reason))
        return false;
    // First this run's calculations alone, in a journal of their own: from then on they
    // are safe, whatever happens to this program or the others.
    const int own = std::clamp(history_.NewEntryCount, 0, history_.LastHistoryIndex + 1);
    if (own > 0) {
        History added;
        for (int k = history_.LastHistoryIndex + 1 - own; k <= history_.LastHistoryIndex; ++k)
            AppendEntry(added, history_.HistoryEntries[static_cast<size_t>(k)]);
        if (!WriteJournal(path, EncodeHistory(added), reason, saveStepHook_))
            return false;
        history_.NewEntryCount = 0;
    }
    QByteArray placed;
    const FoldOutcome outcome = FoldJournals(
        path, kMaxHistoryFileBytes, kHistoryLockWaitMs,
        [this](const QByteArray& file, const std::vector<QByteArray>& journals) {
            return EncodeHistory(FoldHistory(file, journals, &descriptions_));
        },
        placed, reason, saveStepHook_);
    if (outcome == FoldOutcome::Placed)
        history_ = DecodeHistory(placed, &descriptions_);
    // Without the lock, or should the fold fail, the journal waits for the next close.
    if (outcome == FoldOutcome::Failed && own == 0)
        return false;
    if (reason)
        reason->clear();
    return true;
}

} // namespace tornavel
