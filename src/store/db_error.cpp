/*
 * Holds the program's one current error and turns it into a message for the user. Err_Raise,
 * Err_FromDao and DbError::raise overwrite that shared state, and DbError_Report reads it back, so
 * the error must be set before the report is called. Reporting also sets or clears WorkAbort and
 * counts the messages shown.
 */
#include "store/db_error.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "platform/dao/dao_error.h"

namespace lm
{

namespace
{

const QString kSilentSource = QStringLiteral("****");

// The bare database name of an error source: no folder, no ".mdb".
QString bareName(const QString& source)
{
    QString name = source;
    // Both separators are looked for, so a path in either style works: D:\data\x.mdb gives x.
    // Without a folder both searches give -1 and the name stays whole.
    const int cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    if (cut >= 0)
        name = name.mid(cut + 1);
    if (name.right(4).compare(QLatin1String(".MDB"), Qt::CaseInsensitive) == 0)
        name.chop(4);
    return name;
}

} // namespace

ErrState& currentError()
{
    static ErrState err;
    return err;
}

DbError::DbError(int number, QString source, QString description)
    : number_(number), source_(std::move(source)), description_(std::move(description))
{
}

DbError DbError::fromResult(DbResult result, const QString& source, const QString& description)
{
    return DbError(ErrBase + result, source, description);
}

void DbError::raise() const
{
    currentError() = ErrState{number_, source_, description_};
}

void Err_Raise(DbResult result, const QString& source, const QString& description)
{
    // Nothing is thrown here: control returns to the caller, which has to leave its own work by
    // itself.
    currentError() = ErrState{ErrBase + result, source, description};
}

void Err_FromDao(const dao::DaoError& e, const QString& source)
{
    currentError() = ErrState{e.number(), source, e.description()};
}

QString DbError_Text(const ErrState& err)
{
    const QString name = bareName(err.source);
    // ErrBase + 4 gives 4 and so the DbNotFound text. An engine number such as 3008 lands far from
    // these codes and falls to the default, which shows its own description.
    switch (err.number - ErrBase) {
    case DbNotOpened:
        return QStringLiteral("ﾌｧｲﾙ[") + name + QStringLiteral(".mdb]が開けません｡");
    case DbTableError:
        return QStringLiteral("ﾃｰﾌﾞﾙ[") + err.description + QStringLiteral("]が開けません｡");
    case DbSqlError:
        return QStringLiteral("ﾃｰﾌﾞﾙ[") + err.description + QStringLiteral("]のSQL文が不正です｡");
    case DbNotFound:
        return QStringLiteral("ﾃｰﾌﾞﾙ[") + err.description + QStringLiteral("]に指定ﾚｺｰﾄﾞがありません｡");
    case DbLocked:
        return QStringLiteral("他の処理で[") + err.description +
               QStringLiteral("]が使用されているため開けません｡");
    case DbNoVehicle:
        return name + QStringLiteral("に登録されている車両はありません｡");
    case DbAbort:
        return QString();
    default:
        return err.description;
    }
}

namespace
{

int& reportCount()
{
    static int count = 0;
    return count;
}

} // namespace

void DbError_Report(const QString& title)
{
    const ErrState& err = currentError();
    QString text = DbError_Text(err);
    // The abort line is added even to an empty text, so a DbAbort from an ordinary source still
    // shows that line. With the silent source the text stays empty and no message appears.
    if (err.source != kSilentSource) {
        text += QStringLiteral("\r\n作業を中断します｡");
        runState().WorkAbort = true;
    } else {
        runState().WorkAbort = false;
    }
    if (!text.isEmpty()) {
        // Counted before the message opens, so code that runs while it is on screen already sees
        // it in DbError_ReportCount.
        ++reportCount();
        Msg_Exclamation(text, title, 0);
    }
}

int DbError_ReportCount()
{
    return reportCount();
}

} // namespace lm
