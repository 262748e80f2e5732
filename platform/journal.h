#pragma once

// A file that several programs add to as they end (the history): each first makes what it
// adds durable in a journal of its own beside the file; whoever holds the lock (FolderLock)
// folds every journal into the file, places the result atomically, and only then removes
// the journals folded. Once a journal is named nothing of it is lost, wherever a program
// dies. Everything happens beside the file a link at the path leads to.

#include "platform/save_file.h"

#include <functional>
#include <vector>

namespace tornavel {

// The steps at which tests stall a close, or end it, through a hook.
enum class JournalStep {
    Writing,  // the journal is made, its bytes not written yet
    Written,  // the journal is named and synced; the lock is not asked for yet
    Locked,   // the lock is held; nothing is read yet
    Marked,   // the new file is written and the journals it holds are marked folded
    Placed,   // the new file is in place; the journals it holds are still there
    Removing, // before each removal of a journal folded
};
using JournalStepHook = std::function<void(JournalStep)>;

// What a fold makes of the file (empty when there is none) and the journals, oldest first.
using JournalFold = std::function<QByteArray(const QByteArray& file, const std::vector<QByteArray>& journals)>;

// Reads the file at `path` (at most `maxBytes`), then, the newest first, the journals that
// the next fold will take, handing each to `newer` until it says it has read enough
// (returns false): a start needs only the newest few of thousands.
FileReadStatus ReadWithJournals(const QString& path, qint64 maxBytes, QByteArray& file,
                                const std::function<bool(const QByteArray&)>& newer);

// Makes `bytes` durable as a new journal beside the file at `path`, synced with its folder.
// False, with the reason; nothing is left then.
bool WriteJournal(const QString& path, const QByteArray& bytes, QString* reason,
                  const JournalStepHook& step = [](JournalStep) {});

enum class FoldOutcome {
    Placed,    // the journals are in the file placed (`placed` holds its bytes)
    NotLocked, // another program held the lock all the wait, or files cannot be locked
               // here: the journals wait for the next fold
    Failed,    // the file could not be read or replaced; the journals stay, `reason` says why
};

// Takes the lock, waiting `waitMilliseconds` at most, then folds every journal beside the
// file at `path` that can be read into it by `fold`, places the result, and removes the
// journals folded; journals named meanwhile are folded once more. Before the file is
// placed, each journal it holds is marked with the new file's name, so that the next fold
// settles one cut short without guessing: a mark whose new file is still there is a journal
// again; one whose new file is gone is in the file. A journal that cannot be marked stays
// out of the fold. Nothing is replaced that the fold leaves as it is. The caller has
// checked that the file may be written (MayBeWritten).
FoldOutcome FoldJournals(const QString& path, qint64 maxBytes, int waitMilliseconds, const JournalFold& fold,
                         QByteArray& placed, QString* reason, const JournalStepHook& step = [](JournalStep) {});

} // namespace tornavel
