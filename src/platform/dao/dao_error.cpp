/*
 * Builds the UTF-8 text of what() at construction and picks out the lock-like numbers.
 */
#include "platform/dao/dao_error.h"

namespace lm::dao
{

// what_ reads the member, the parameter being moved from already, so description_ must stay
// declared before what_.
DaoError::DaoError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("DAO %1: %2").arg(number).arg(description_).toUtf8())
{
}

bool DaoError::isLockError() const
{
    return number_ == ErrTableLocked || number_ == ErrReadOnly || number_ == ErrCannotLock ||
           number_ == ErrDataChanged;
}

} // namespace lm::dao
