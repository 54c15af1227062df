#pragma once
// The e-JIBAI return file: the compulsory insurance contracted through e-JIBAI for a vehicle, left in the
// return folder as <車台番号>.csv, taken into the job's insurance record and index marks when the
// certificate screen opens.

#include "base/ejibai_files.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lm
{
struct HokenRec;
}

namespace lm::certificate
{

// The fields of the return line that the import takes.
struct EJibaiReturn {
    QString insurerCode;                // field 0
    QDateTime start;                    // field 9
    QDateTime end;                      // field 9 plus fields 10 and 11
    std::optional<QDateTime> newExpiry; // field 13 when it is a date
    bool newRegistration = false;       // field 39 starts with 1 or 2
    QString holder;                     // fields 26 and 27, at most 50 characters
    QString certificateNo;              // field 57
};

// The first line of a return file: double quotes removed, split at every comma. nullopt for a line of
// fewer than 58 fields, a start that is not a date yyyymmdd, a length that is not a number or a unit
// that is not a date-interval code ("yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s", any case),
// and for values a certificate cannot hold: a start, end or new expiry outside 平成 and 令和 (era years
// of two digits), a period that does not end after its start. `refusal` then names the value that
// refused the line (empty for a line that is no return line).
std::optional<EJibaiReturn> EJibaiReturn_Parse(const QString& line, QString* refusal = nullptr);

// The return's values in the insurance record: row ② (certificate number, insurer when one was found
// for the code, holder), the insurance period, the new expiry when given, and the application kind
// 新規検査（現車提示省略） for a new registration. Other columns keep their values.
void EJibaiReturn_Fill(HokenRec& h, const EJibaiReturn& r, const std::optional<QString>& insurerName);

// 損保会社名 of the M損保 row whose 損保会社コード is `code` (nullopt when none). Throws DbError when the
// master cannot be read.
std::optional<QString> Insurer_NameOfCode(const QString& code);

// Imports the return file of the vehicle: the insurance record and the index marks (進捗状況1
// 0x4000000, 進捗状況2 0x200) in one transaction; the file is deleted once that has committed. True when
// a file was imported; False, quietly, when there was none (also for a chassis number that cannot name
// one), and False when the import failed ("e-JiBAi戻しデータを取り込めませんでした！", followed by the
// value that refused it when one did; title "e-JiBAi連携エラー！"), in which case nothing is stored and
// the file stays. No error of the layers below leaves it.
bool EJibaiReturn_Import(const QString& carIdDisp);

} // namespace lm::certificate
