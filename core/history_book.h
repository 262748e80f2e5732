#pragma once

// The history of calculations and the file that keeps it between runs (CLS.dat).

#include "core/description.h"
#include "core/history.h"
#include "core/key_state.h"
#include "platform/journal.h"

namespace tornavel {

class HistoryBook {
public:
    explicit HistoryBook(const CalculatorRegistry& descriptions) : descriptions_(descriptions) {}
    HistoryBook(const HistoryBook&) = delete;
    HistoryBook& operator=(const HistoryBook&) = delete;

    const History& Values() const { return history_; }
    // Name of the file, in the current directory unless set otherwise.
    const QString& FilePath() const { return filePath_; }
    void SetFilePath(const QString& path) { filePath_ = path; }

    // Adds a finished calculation of calculator `number` (one of the descriptions; any
    // other number adds nothing) as AppendEntry does. The text keeps its first 107
    // characters; the inputs up to the term index are kept when the calculator's row says
    // so, and `keyCode` goes into the input where the row keeps the function chosen. It
    // counts as new (see History::NewEntryCount).
    void Add(int number, const QString& text, const std::array<double, MaxInputs>& inputs, int termIndex,
             int unitScale, int keyCode);
    // A calculation of this run, recorded as Add does with the last key code as the
    // keys stand before its result; a replay or a re-run records nothing.
    void Record(int number, const QString& text, const std::array<double, MaxInputs>& inputs, int termIndex,
                int unitScale, const KeyState& keys)
    {
        if (!keys.RecomputingFlag())
            Add(number, text, inputs, termIndex, unitScale, keys.LastKeyCode());
    }

    // Reads the history file and, after its entries, what the journals beside it hold that
    // closes left unfolded, as the next close will fold them. False when the file is
    // missing or could not be read; one that is there but unreadable is kept as it is.
    bool Load(const QString& path);
    // Writes this run's new entries, and no other, to a journal of its own (WriteJournal),
    // then folds every journal into the file (FoldJournals): the history is then what was
    // placed. Without the lock the journal waits for the next close; a success too. False,
    // with the reason, when this run's entries could not be made safe, or, with none, when
    // the fold failed; `reason` is empty on success.
    bool Save(const QString& path, QString* reason = nullptr);

    // Runs at the steps of each close. For tests that make a close stall or end at one.
    void SetSaveStepHook(JournalStepHook hook) { if (hook) saveStepHook_ = std::move(hook); }

private:
    const CalculatorRegistry& descriptions_;
    History history_;
    QString filePath_ = QStringLiteral("CLS.dat");
    JournalStepHook saveStepHook_ = [](JournalStep) {};
};

} // namespace tornavel
