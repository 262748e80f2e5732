#pragma once

#include "core/history.h"

#include <QByteArray>

#include <vector>

namespace tornavel {

// The history file CLS.dat: a little-endian signed 32-bit index of the newest entry
// (-1 for an empty history), then that many entries plus one, oldest first, 168 bytes
// each:
//   0   Number      int32
//   4   Text        108 bytes of Windows-1252, NUL-terminated (at most 107 characters)
//   112 Inputs      six IEEE-754 doubles
//   160 TermIndex   int32
//   164 UnitScale   int32
inline constexpr int HistoryRecordSize = 168;
inline constexpr int HistoryTextBytes = 108;
inline constexpr int HistoryTextMaxLength = HistoryTextBytes - 1;
// A history file is at most 3364 bytes; a longer one is read no further than this.
inline constexpr qint64 kMaxHistoryFileBytes = 1 << 20;

QByteArray EncodeHistory(const History& history);

class CalculatorRegistry;

// Reads the bytes of a history file. A count below -1, or above the records there, is
// damaged: the records there are read. A record cut short by the end of the file is
// dropped, and so is every record that could not be replayed safely (see
// IsUsableHistoryEntry); of the rest, the newest twenty are kept. What each calculator's
// entries hold is read from its row in `rows`; without rows, every entry holds its inputs
// up to its term index.
History DecodeHistory(const QByteArray& bytes, const CalculatorRegistry* rows = nullptr);

// Puts `entry` after the newest entry of `history`; when twenty are there, the oldest goes.
void AppendEntry(History& history, const HistoryEntry& entry);

// The history file `file` with the entries of each journal (a history file of a close's new
// entries) appended by AppendEntry, the oldest journal first.
History FoldHistory(const QByteArray& file, const std::vector<QByteArray>& journals,
                    const CalculatorRegistry* rows = nullptr);

// True when an entry read from a file can be shown and replayed: a calculator of the rows,
// term index 0-5, one of the four unit codes, finite inputs where they carry meaning
// (a calculator that keeps a key code in an input needs a whole number there), and,
// for the calculators whose first input is a list choice, a choice inside its list
// (the entry names it in the history menu).
bool IsUsableHistoryEntry(const HistoryEntry& entry, const CalculatorRegistry* rows = nullptr);

} // namespace tornavel
