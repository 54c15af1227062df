#pragma once
// The last error that the engine itself raised on this thread: SQLite's extended result code and its
// message, kept where a DAO number ("reserved") no longer tells which of the engine's errors it was.

#include <QString>

namespace lm::dao
{

struct EngineError {
    int extended = 0; // SQLite's extended result code; 0 when none was raised yet
    QString message;
};
const EngineError& lastEngineError();

} // namespace lm::dao
