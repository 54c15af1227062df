#pragma once
// The program's current error (number, source, description) and its report to the user.
//
// A record accessor returns a DbResult; a caller that cannot accept it raises ErrBase + result with the
// database name as source and the table name as description (throw DbError, or set the current error),
// and its handler calls DbError_Report with a title of its own.

#include <QString>
#include <exception>

namespace lm::dao
{
class DaoError;
}

namespace lm
{

// Base of the program's own error numbers: 0x80040000 as a signed 32-bit value.
constexpr int ErrBase = int(0x80040000u);

// Result codes of the record accessors (plain ints, so code returns them and computed results alike).
using DbResult = int;
inline constexpr DbResult DbOk = 0;
inline constexpr DbResult DbNotOpened = 1; // database file not opened (also a wait the user abandoned)
inline constexpr DbResult DbTableError = 2;
inline constexpr DbResult DbSqlError = 3;
inline constexpr DbResult DbNotFound = 4;
inline constexpr DbResult DbLocked = 9; // in use or read-only (DAO 3008, 3027, 3262)
inline constexpr DbResult DbNoVehicle = 10;
inline constexpr DbResult DbAbort = 20; // abort without a text of its own
// A save refused because another workstation changed meanwhile what it changes (the refusal names it).
inline constexpr DbResult DbChangedElsewhere = 21;

// Whether a save's failure leaves the screen open with the clerk's entries: the data was in use, or another
// workstation changed meanwhile what the save changes (the refusal has named it). The clerk can then look,
// and save again or cancel; any other failure ends the screen.
inline bool Save_KeepsEntries(DbResult r)
{
    return r == DbLocked || r == DbChangedElsewhere;
}

// The current error, as one process-wide value.
struct ErrState {
    int number = 0;
    QString source;
    QString description;
    void clear() { *this = ErrState{}; }
};
ErrState& currentError();

// An error that a caller raises to abandon an operation; the handler puts it into the current error.
class DbError : public std::exception
{
public:
    DbError(int number, QString source, QString description);
    // ErrBase + result.
    static DbError fromResult(DbResult result, const QString& source, const QString& description);
    int number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return "DbError"; }
    // Makes this the current error.
    void raise() const;

private:
    int number_;
    QString source_;
    QString description_;
};

// Sets the current error to ErrBase + result with the given source and description.
void Err_Raise(DbResult result, const QString& source, const QString& description);
// Sets the current error from an engine error (its DAO number and text).
void Err_FromDao(const dao::DaoError& e, const QString& source);

// The message for the current error (without the abort line).
QString DbError_Text(const ErrState& err);

// Shows the current error with Msg_Exclamation under `title`; appends the abort line and sets WorkAbort
// unless the source is "****", which clears WorkAbort.
void DbError_Report(const QString& title);
// How many such messages were shown since the start: a save that reports a failure after its transaction
// asks whether one was shown meanwhile (the board's probe tells its own), so that it is told once.
int DbError_ReportCount();

// Runs `body`; a DbError that leaves it becomes the current error and is reported under `title`.
// False then, true when the body ended by itself.
template <typename Body> bool DbError_Catch(const QString& title, Body&& body)
{
    try {
        body();
        return true;
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(title);
        return false;
    }
}

} // namespace lm
