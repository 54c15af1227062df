#pragma once
// Errors of the database layer, numbered as the DAO engine numbered them, so that callers can keep
// testing the numbers they always tested (3008, 3027, 3262 mean "in use or read-only").

#include <QString>
#include <exception>

namespace lm::dao
{

enum DaoErrorNumber : int {
    ErrReserved = 3000,          // any engine error without a closer DAO number
    ErrTableLocked = 3008,       // table opened exclusively by another user
    ErrUpdateWithoutEdit = 3020, // update without addNew or edit
    ErrNoCurrentRecord = 3021,
    ErrDuplicateKey = 3022, // a unique index refused the value
    ErrFileNotFound = 3024,
    ErrReadOnly = 3027,      // database or object read-only
    ErrNoTransaction = 3034, // commit or rollback without a transaction
    ErrPathNotFound = 3044,
    ErrTooManyDatabases = 3048,
    ErrCannotOpenDatabase = 3049, // damaged or not a database
    ErrSyntax = 3075,
    ErrTableNotFound = 3078,
    ErrFieldTooSmall = 3163,
    ErrRecordDeleted = 3167,
    ErrDataChanged = 3197, // the row was changed or deleted by another user since it was read
    ErrDatabaseExists = 3204,
    ErrCannotLock = 3262,   // held lock: table cannot be locked, in use
    ErrItemNotFound = 3265, // no such column
    ErrConversion = 3421,   // a value that the column's type cannot hold
    ErrNullNotAllowed = 3314,
    ErrNumericOverflow = 3349,
};

class DaoError : public std::exception
{
public:
    DaoError(int number, QString description);
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }
    // 3008, 3027 and 3262: another user holds the table, or it cannot be written; 3197: another user
    // changed the row under an edit.
    bool isLockError() const;

private:
    int number_;
    QString description_;
    QByteArray what_;
};

} // namespace lm::dao
