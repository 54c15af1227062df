#include "store/job_answers.h"

#include "base/messages.h"
#include "platform/dao/dao_error.h"
#include "platform/env/prompter.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QCryptographicHash>
#include <QStringList>
#include <functional>
#include <optional>

namespace lm
{

namespace
{

const QString kAnswersTable = QStringLiteral("Fインデックス");

// The text's digest: the same question about the same values has the same one.
QString digestOf(const QString& prompt)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(prompt.toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
}

std::optional<int> answerIn(const QString& kept, const QString& digest)
{
    for (const QString& token : kept.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = token.indexOf(u':');
        if (colon > 0 && token.left(colon) == digest) {
            bool ok = false;
            const int answer = token.mid(colon + 1).toInt(&ok);
            if (ok && (answer == AnsYes || answer == AnsOk))
                return answer;
        }
    }
    return std::nullopt;
}

// The kept answers of the job's row as stored now; nothing when the row or its column cannot be read.
std::optional<QString> storedAnswers(dao::Database& d, const QString& carIdDb)
{
    dao::Recordset rs = d.openQuery(QStringLiteral("SELECT ") + dao::quoteIdent(kJobAnswersColumn) +
                                        QStringLiteral(" FROM ") + d.qualified(kAnswersTable) +
                                        QStringLiteral(" WHERE \"車両ID\" = ?"),
                                    {carIdDb});
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toString();
}

// Runs `work` on the index database, silently; false when the database, the row or the column could not
// be reached (the caller keeps the answer for the run instead).
bool onIndex(const std::function<bool(dao::Database&)>& work)
{
    JobDbSession session;
    int quiet = 0;
    bool done = false;
    const DbResult r = Frame_Run(JobDb::Index, kAnswersTable, quiet, [&](dao::Database& d) -> DbResult {
        done = work(d);
        return DbOk;
    });
    return r == DbOk && done;
}

int askOnce(const QString& jobId, const QString& same, const std::function<int()>& ask,
            const std::function<int()>& askForTheRun)
{
    // No job named: nothing to keep the answer with.
    if (jobId.trimmed().isEmpty())
        return ask();
    const QString carIdDb = RegNo_Convert(jobId, 1);
    const QString digest = digestOf(same);
    std::optional<int> kept;
    const bool readable = onIndex([&](dao::Database& d) {
        const std::optional<QString> stored = storedAnswers(d, carIdDb);
        if (stored)
            kept = answerIn(*stored, digest);
        return stored.has_value();
    });
    if (!readable)
        return askForTheRun();
    if (kept)
        return *kept;
    const int answer = ask();
    if (answer != AnsYes && answer != AnsOk)
        return answer;
    // The answer joins the answers as the row holds them now, read again inside the write's own
    // transaction: another workstation's kept answers stay.
    const QString token = digest + u':' + QString::number(answer);
    onIndex([&](dao::Database& d) {
        dao::Transaction tr = DaoWs().beginTrans();
        const std::optional<QString> stored = storedAnswers(d, carIdDb);
        if (!stored)
            return false;
        if (answerIn(*stored, digest))
            return true;
        const QString joined = stored->trimmed().isEmpty() ? token : stored->trimmed() + u' ' + token;
        d.execute(QStringLiteral("UPDATE ") + d.qualified(kAnswersTable) + QStringLiteral(" SET ") +
                      dao::quoteIdent(kJobAnswersColumn) + QStringLiteral(" = ? WHERE \"車両ID\" = ?"),
                  {joined, carIdDb});
        tr.commit();
        return true;
    });
    return answer;
}

} // namespace

bool JobAnswer_Kept(const QString& jobId, const QString& same)
{
    if (jobId.trimmed().isEmpty())
        return false;
    const QString carIdDb = RegNo_Convert(jobId, 1);
    std::optional<int> kept;
    onIndex([&](dao::Database& d) {
        const std::optional<QString> stored = storedAnswers(d, carIdDb);
        if (stored)
            kept = answerIn(*stored, digestOf(same));
        return stored.has_value();
    });
    return kept.has_value();
}

int JobQuestion_Once(const QString& jobId, const QString& prompt, const QString& title, int& buttons,
                     const QString& same)
{
    // A kept answer still hands the caller the button set the question would have had.
    if ((buttons & 0xF) == 0)
        buttons += 4;
    return askOnce(
        jobId, same.isEmpty() ? prompt : same, [&] { return Msg_Question(prompt, title, buttons); },
        [&] { return Msg_QuestionOnce(jobId, prompt, title, buttons); });
}

int JobNotice_Once(const QString& jobId, const QString& prompt, const QString& title, int buttons,
                   const QString& same)
{
    return askOnce(
        jobId, same.isEmpty() ? prompt : same, [&] { return Msg_Exclamation(prompt, title, buttons); },
        [&] { return Msg_ExclamationOnce(jobId, prompt, title, buttons); });
}

} // namespace lm
