/*
 * Moves stored visual-check marks from the item positions of one record-form edition to those of
 * another. EditionMarks_Convert takes the set patterns and then the jobs through one transaction,
 * and each value passes through convertField and Marks_ConvertValue to the relay for its use. A
 * Failure carries the user's message out of the loops into setText or jobText. Marks have meaning
 * only by position, so a value converted twice can end up out of place; a run that fails is
 * therefore rolled back as a whole.
 */
#include "setup/mark_convert.h"

#include "platform/dao/dao.h"
#include "store/job_db.h"
#include "store/master_paths.h"

namespace lm::setup
{

namespace
{

// Characters a to b of s, counted from 1 (fewer or none when s is shorter).
QString span(const QString& s, int a, int b)
{
    return s.mid(a - 1, b - a + 1);
}

const QString kBlank = QStringLiteral(" ");
const QString kThree = QStringLiteral("   ");

const QString kSetAlias = QStringLiteral("SetMaster");
const QString kSetFieldError = QStringLiteral("フィールド『受入目視記号』を変更できません！");

struct Failure {
    QString text;
};

// Converts one field of the current row; throws Failure with the field's message.
void convertField(dao::Recordset& rs, const QString& field, MarkUse use, const MarkConversion& c,
                  bool keepTail, const QString& failText)
{
    // No result means the stored text is shorter than the tail it has to end with. The exception
    // then stops this half instead of leaving one row behind in the old layout.
    const std::optional<QVariant> v =
        Marks_ConvertValue(rs.value(field), use, c.oldEdition, c.newEdition, keepTail);
    if (!v)
        throw Failure{failText};
    // A value the relay leaves alone, such as commercial marks going from edition 3 to 4, costs no
    // write.
    if (*v == rs.value(field))
        return;
    rs.edit();
    rs.setValue(field, *v);
    rs.update();
}

void convertSets(dao::Database& db, const MarkConversion& c)
{
    // 2 selects the commercial patterns and 4 the trailer ones, which are touched only when
    // trailers is set.
    for (int kind : {2, 4}) {
        if (kind == 4 && !c.trailers)
            break;
        dao::Recordset rs;
        try {
            rs = db.openRecordset(QStringLiteral("Mセット"), 0, {{QStringLiteral("種別"), kind}});
        } catch (const dao::DaoError&) {
            throw Failure{QStringLiteral("テーブル『Mセット』が開けません！")};
        }
        try {
            for (; !rs.eof(); rs.moveNext())
                convertField(rs, QStringLiteral("受入目視記号"),
                             kind == 2 ? MarkUse::Commercial : MarkUse::Trailer, c, false, kSetFieldError);
        } catch (const dao::DaoError&) {
            throw Failure{kSetFieldError};
        }
    }
}

void convertJobs(dao::Database& db, const MarkConversion& c)
{
    auto open = [&db](const QString& table, const QString& failText, const dao::Criteria& where = {}) {
        try {
            return db.openRecordset(table, 0, where);
        } catch (const dao::DaoError&) {
            throw Failure{failText};
        }
    };
    dao::Recordset index =
        open(QStringLiteral("Fインデックス"), QStringLiteral("テーブル『インデックス』が開けません！"));
    dao::Recordset kensa = open(QStringLiteral("F検査"), QStringLiteral("テーブル『F検査』が開けません！"));
    QString field;
    // field is captured by reference, so the message names the field being converted when the
    // error came.
    auto fieldError = [&field] {
        return QStringLiteral("フィールド『") + field + QStringLiteral("』を変更できません！");
    };
    for (int kind : {2, 4}) {
        if (kind == 4 && !c.trailers)
            break;
        const QString failOpen = kind == 2 ? QStringLiteral("テーブル『F車両』が開けません！") : fieldError();
        dao::Recordset cars = open(QStringLiteral("F車両"), failOpen, {{QStringLiteral("記録簿"), kind}});
        const MarkUse use = kind == 2 ? MarkUse::Commercial : MarkUse::Trailer;
        try {
            for (; !cars.eof(); cars.moveNext()) {
                const QString id = cars.value(QStringLiteral("車両ID")).toString();
                // A car without an index row, or below without a record for its visit, is passed
                // over and is not an error.
                if (!index.findFirst(QStringLiteral("車両ID"), id))
                    continue;
                // Only jobs whose intake visual check is done hold marks to re-lay.
                if ((index.value(QStringLiteral("進捗状況1")).toLongLong() & 0x20) == 0)
                    continue;
                // F検査 is searched by the car's ID with the visit count appended: ID 00012 on visit
                // 3 is looked up as 000123.
                const QString visit = id + QString::number(index.value(QStringLiteral("入庫回数")).toInt());
                if (!kensa.findFirst(QStringLiteral("車両ID"), visit))
                    continue;
                for (const QString& f : {QStringLiteral("入検目視"), QStringLiteral("整備結果")}) {
                    field = f;
                    convertField(kensa, f, use, c, true, fieldError());
                }
            }
        } catch (const dao::DaoError&) {
            throw Failure{fieldError()};
        }
    }
}

} // namespace

bool MarkEdition_HasLayout(int edition)
{
    return edition >= 0 && edition <= 4;
}

// Editions 0 to 2 have 123 places, and 3 and 4 have 126, with three more at 116 to 118. The pieces
// of each return must add up to the length of the new layout, or the marks behind the error shift.
QString Marks_RelayCommercial(const QString& s, int oldEdition, int newEdition)
{
    const bool toLarge = newEdition >= 3;
    // Place 46 of the later layouts is new to these marks, and their places 111 and 113 have no
    // successor. Old 46 therefore lands on 47, 112 stays and 114 becomes 113.
    if (oldEdition <= 1) {
        if (toLarge)
            return span(s, 1, 45) + kBlank + span(s, 46, 110) + span(s, 112, 112) + span(s, 114, 116) +
                   kThree + span(s, 117, 123) + kBlank;
        return span(s, 1, 45) + kBlank + span(s, 46, 110) + span(s, 112, 112) + span(s, 114, 123) + kBlank;
    }
    if (oldEdition == 2) {
        if (toLarge)
            return span(s, 1, 115) + kThree + span(s, 116, 123);
        // The way back drops 46 and the last place and puts blanks at 111 and 113, so old 113
        // becomes 114 again.
        return span(s, 1, 45) + span(s, 47, 111) + kBlank + span(s, 112, 112) + kBlank + span(s, 113, 122);
    }
    if (toLarge)
        return s;
    if (newEdition == 2)
        return span(s, 1, 115) + span(s, 119, 126);
    // As from edition 2, but the three extra places 116 to 118 are left out too, and the last
    // place dropped is 126.
    return span(s, 1, 45) + span(s, 47, 111) + kBlank + span(s, 112, 112) + kBlank + span(s, 113, 115) +
           span(s, 119, 125);
}

// The direction follows from the old edition alone. Up to edition 2, 40 places grow to 43 with
// blanks at 39 to 41, so old 39 becomes 42; from edition 3 on, those three places are cut out
// again.
QString Marks_RelayTrailer(const QString& s, int oldEdition)
{
    if (oldEdition <= 2)
        return span(s, 1, 38) + kThree + span(s, 39, 40);
    return span(s, 1, 38) + span(s, 42, 43);
}

std::optional<QVariant> Marks_ConvertValue(const QVariant& stored, MarkUse use, int oldEdition,
                                           int newEdition, bool keepTail)
{
    // Empty marks stay empty; a relay would turn them into a few blanks.
    if (stored.isNull() || stored.toString().isEmpty())
        return stored;
    const QString s = stored.toString();
    // Job fields carry extra characters behind the marks that must stay at the end, 6 for
    // commercial and 1 for trailer. Going from edition 2 to 3, a commercial value of 129
    // characters is split into 123 and 6 and comes back as 126 and 6.
    const int tailLength = keepTail ? (use == MarkUse::Commercial ? 6 : 1) : 0;
    if (s.size() < tailLength)
        return std::nullopt;
    const QString items = s.left(s.size() - tailLength);
    const QString tail = s.right(tailLength);
    const QString p = use == MarkUse::Commercial ? Marks_RelayCommercial(items, oldEdition, newEdition)
                                                 : Marks_RelayTrailer(items, oldEdition);
    return QVariant(p + tail);
}

MarkConvertResult EditionMarks_Convert(const MarkConversion& c)
{
    MarkConvertResult r;
    // Tested before any database is opened, so an unknown edition changes nothing.
    if (!MarkEdition_HasLayout(c.oldEdition) || !MarkEdition_HasLayout(c.newEdition)) {
        r.setText = QStringLiteral("記録簿バージョン[") + QString::number(c.oldEdition) +
                    QStringLiteral("]から[") + QString::number(c.newEdition) +
                    QStringLiteral("]への項目配置がありません｡");
        return r;
    }
    AllDB_Close();
    std::shared_ptr<dao::Database> sets;
    {
        dao::Transaction t = DaoWs().beginTrans();
        // The set master joins the workspace for this one transaction, so the patterns and the jobs
        // change together or not at all.
        try {
            sets = DaoWs().openDatabase(Master_FilePath(QStringLiteral("セットマスター.mdb")), kSetAlias);
            convertSets(*sets, c);
            r.setsOk = true;
        } catch (const Failure& f) {
            r.setText = f.text;
        } catch (const std::exception&) {
            r.setText =
                sets ? kSetFieldError : QStringLiteral("データベース『セットマスター』が開けません！");
        }
        // The jobs are tried even when the set patterns failed, so one run can report both
        // problems.
        try {
            int show = 0;
            if (IndexDB_Open(show) != 0)
                throw Failure{QStringLiteral("データベース『インデックス』が開けません！")};
            convertJobs(*storeState().IndexDb, c);
            r.jobsOk = true;
        } catch (const Failure& f) {
            r.jobText = f.text;
        } catch (const std::exception&) {
            r.jobText = QStringLiteral("フィールド『』を変更できません！");
        }
        if (r.ok()) {
            try {
                t.commit();
            } catch (const std::exception&) {
                // A failed commit counts against the jobs and leaves setText empty, so
                // EditionMarks_ConvertWithRetry does not repeat the run for it.
                r.jobsOk = false;
                r.jobText = QStringLiteral("データベース『インデックス』が開けません！");
            }
        } else {
            t.rollback();
        }
    }
    // Nothing was kept, so a half that ran through must not report success either.
    if (!r.ok())
        r.setsOk = r.jobsOk = false;
    // The set master is closed only after the block above has ended the transaction it takes part
    // in.
    if (sets) {
        try {
            sets->close();
        } catch (const std::exception&) {
            // detaching never fails the run
        }
    }
    AllDB_Close();
    return r;
}

MarkConvertResult EditionMarks_ConvertWithRetry(const MarkConversion& c,
                                                const std::function<void()>& reRegister)
{
    MarkConvertResult r = EditionMarks_Convert(c);
    // Only trouble with the set patterns is tried again, once, after reRegister. A missing layout
    // also fills setText but would fail the same way. The rollback left the marks in the old
    // layout, so the second run starts from the same values.
    if (!r.setText.isEmpty() && MarkEdition_HasLayout(c.oldEdition) && MarkEdition_HasLayout(c.newEdition)) {
        reRegister();
        r = EditionMarks_Convert(c);
    }
    return r;
}

QString MarkConvert_Warning(const MarkConvertResult& r, int oldEdition, bool trailerTicked)
{
    const QString crlf = QStringLiteral("\r\n");
    // The form named is the one the marks are still laid out for, hence the old edition decides.
    const QString form = oldEdition == 2 ? QStringLiteral("F-530") : QStringLiteral("F-510/520");
    QString text1, text2;
    if (!r.setText.isEmpty())
        text1 = r.setText + crlf + QStringLiteral("事業用セットパターンは記録簿") + form +
                QStringLiteral("用のままです｡") + crlf +
                QStringLiteral("作業進捗から『マスター』⇒『セット』でセットマスター保守を開き") + crlf +
                QStringLiteral("事業用セットパターンを確認･修正して下さい｡");
    if (!r.jobText.isEmpty())
        text2 = r.jobText + crlf + QStringLiteral("入庫中車両の目視記号は記録簿") + form +
                QStringLiteral("用のままです｡") + crlf +
                QStringLiteral("事業用の記録簿を使う全ての車両の目視検査または整備結果を開き") + crlf +
                QStringLiteral("入力済みの記号を確認･修正して下さい｡");
    const QString body = !text1.isEmpty() && !text2.isEmpty() ? text1 + crlf + crlf + text2
                         : !text1.isEmpty()                   ? text1
                                                              : text2;
    // The closing sentence on the restored check box follows in every case, after one message or
    // both.
    return body + crlf + crlf + QStringLiteral("チェックを") +
           (trailerTicked ? QStringLiteral("付けた") : QStringLiteral("外した")) +
           QStringLiteral("設定『トレーラー様式の…』もしくは『大型の定期点検…』は元に戻します｡");
}

} // namespace lm::setup
