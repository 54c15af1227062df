/*
 * Loads one visit into a BookJob and refuses it when something the record book needs is missing.
 * BookJob_Read sets up the context, reads the records, checks the style and offers the eco import,
 * then runs a callback in which the calling screen does its own reads. Kirokubo_OpenJob is such a
 * caller: its callback adds parts, dates, mileages and name lists, and only after a successful
 * read are the brakes judged and the style chosen. The helpers share the job's context, so none of
 * them may run before the records are in it. Record faults travel as exceptions as far as
 * BookJob_Read, which turns them into a message and a false result.
 */
#include "recordbook/book_load.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "measure/preprint_check.h"
#include "measure/result_view.h"
#include "platform/dao/dao.h"
#include "print/eco_import.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "recordbook/book_dates.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/sagyo_buhin_table.h"

namespace lm::recordbook
{

// Names are compared without surrounding blanks, but entries keep the text they came with. The
// index is taken just before the name is appended, so the hand-written entry is already counted:
// names A and B with stored "B " and handWritten give three items and mark 2. With duplicate names
// the first row wins.
NameList NameList_Build(const QStringList& names, const QString& stored, bool handWritten, bool showStored)
{
    NameList list;
    if (handWritten)
        list.items << QStringLiteral("手書き記入");
    int marked = -1;
    for (const QString& name : names) {
        if (marked < 0 && !stored.trimmed().isEmpty() && name.trimmed() == stored.trimmed())
            marked = int(list.items.size());
        list.items << name;
    }
    // A name that has left the master still gets an entry, so an older visit keeps its mechanic or
    // inspector.
    if (!stored.isEmpty() && marked < 0) {
        marked = int(list.items.size());
        list.items << stored;
    }
    // Without showStored the stored name stays in the list but selected remains -1, so text() is
    // empty.
    if (showStored)
        list.selected = marked;
    return list;
}

// Opening the file and reading the table are caught separately because they are reported as
// different DbError results.
QStringList NameList_Read(const QString& dbDir, const QString& table)
{
    const QString file = QStringLiteral("各種マスター");
    const QString path = cfgpath::join(dbDir, file + QStringLiteral(".mdb"));
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::openKept(path, true);
    } catch (const dao::DaoError&) {
        throw DbError(DbNotOpened, file, table);
    }
    QStringList names;
    try {
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
        for (; !rs.eof(); rs.moveNext())
            names << rs.value(QStringLiteral("名称")).toString();
    } catch (const dao::DaoError& e) {
        // Three DAO error numbers count as a lock; every other DAO fault while opening or walking
        // the table becomes DbTableError.
        const int n = e.number();
        throw DbError(n == 3008 || n == 3027 || n == 3262 ? DbLocked : DbTableError, file, table);
    }
    return names;
}

namespace
{

// The call modes in which Kirokubo_OpenJob judges the brakes: 1, 3 and 8 to 12. Modes 2 and 7, for
// example, leave the verdicts and lock colours at their initial values.
bool completionOrAll(int m)
{
    return m == 1 || m == 3 || (m >= 8 && m <= 12);
}

[[noreturn]] void fail(DbResult r, const QString& table)
{
    throw DbError(r, QStringLiteral("記録簿印字"), table);
}

// Collects stored dates, vehicle dates and print settings into one input, so that Dates_Initial
// alone decides which date each field starts with. It reads the context, so the records must be
// loaded first.
void fillDates(BookJob& job, const QDate& today)
{
    const RecordBookContext& c = job.ctx;
    InitialDateInputs in;
    in.kensaCheck = fieldDate(c.kensa.点検日);
    in.kensaMaint = fieldDate(c.kensa.整備日);
    in.kensaCompletion = fieldDate(c.kensa.完成検査日);
    in.hokenCompletion = fieldDate(c.hoken.完成検査日);
    in.hokenExpiry = fieldDate(c.hoken.車検満了日);
    in.sharyoExpiry = fieldDate(c.sharyo.車検満了日);
    in.sharyoNext = fieldDate(c.sharyo.次回点検);
    in.bookKind = c.sharyo.記録簿;
    in.HhcType = c.settings.HhcType;
    in.workDateCheck = settings::prt1Number(settings::prtinit::c1::kWorkDateCheck);
    in.workDateMaint = settings::prt1Number(settings::prtinit::c1::kWorkDateMaint);
    in.workDateInspect = settings::prt1Number(settings::prtinit::c1::kWorkDateInspect);
    in.expiryMode = c.settings.ExpiryMode;
    in.nextBase = settings::prt1Number(settings::prtinit::c1::kNextInspectBase);
    job.dates = Dates_Initial(in, today);
}

} // namespace

// The vehicle and visit number are put in the record before the access because they select the
// row. A visit without a parts row is normal and ends with an empty list; any other failure
// throws.
void BookParts_Read(BookJob& job, const QString& carId, const std::array<int, 5>& limits)
{
    RecordBookContext& c = job.ctx;
    job.buhin.車両ID = carId;
    job.buhin.入庫回数 = uint8_t(c.index.入庫回数);
    int msg = 0;
    const DbResult r = Buhin_Access(ModeRead, job.buhin, msg);
    if (r != DbOk && r != DbNotFound)
        fail(r, QStringLiteral("F部品"));
    job.limits = limits;
    job.parts = PartsList{};
    // The book kind is clamped to 0 to 4 before it picks the line limit, so a kind of 6 would use
    // limits[4] and not read past the array.
    if (r == DbOk)
        job.parts = PartsList_Build(job.buhin, job.limits[size_t(qBound(0, int(c.sharyo.記録簿), 4))]);
}

void BookNames_Read(BookJob& job, int inspectors)
{
    const RecordBookContext& c = job.ctx;
    const QString dir = settings::paths().DataBaseDir;
    const bool history = settings::sysInt(settings::sysinit::kFKensa) == 1;
    // Two progress bits decide whether stored names are shown: 0x20000 for the chief mechanic,
    // 0x40000 for the inspectors. A progress value of 0x20000 shows the chief and leaves the
    // inspectors unselected.
    const auto steps = uint32_t(c.index.進捗状況1);
    const QStringList chiefs = NameList_Read(dir, QStringLiteral("M整備主任者"));
    job.names[0] = NameList_Build(chiefs, c.kensa.整備主任者, true, (steps & 0x20000u) != 0);
    const QStringList names = NameList_Read(dir, QStringLiteral("M検査員"));
    // Three stored names and slots 1 to 3 of job.names are available, so `inspectors` must not
    // exceed 3.
    const QString stored[3] = {c.kensa.検査員氏名1, c.kensa.検査員氏名2, c.kensa.検査員氏名3};
    for (int i = 0; i < inspectors; ++i)
        job.names[size_t(i + 1)] = NameList_Build(names, stored[i], history, (steps & 0x40000u) != 0);
}

// Visits 2 to 5 read array element k - 1, so visit 3 takes element 2. For any other visit number
// the two mileages keep the value they had, which is 0 in a new job.
void BookJob_FillMileages(BookJob& job)
{
    const SharyoRec& v = job.ctx.sharyo;
    const int k = job.ctx.index.入庫回数;
    job.TankCountLoaded = v.燃料タンク数;
    if (k >= 2 && k <= 5) {
        job.PrevMileage = v.走行距離[size_t(k - 1)];
        job.PrevInspMileage = v.検査時走行距離[size_t(k - 1)];
    }
}

bool BookJob_PrePrintCheck(RecordBookContext& c)
{
    const JobDbSession session;
    // The check is handed a copy of the car model, so a change made to it there does not reach the
    // context.
    CarModelRec model = c.carModel;
    return measure::Measure_PrePrintCheck(c.index, c.kensa, model, c.shashuRow, c.sharyo,
                                          QStringLiteral("記録簿の検査結果欄"), QStringLiteral("記録簿"),
                                          settings::mesIni(0), measure::ResultOptions_Current()) != 7;
}

void BookJob_JudgeBrakes(BookJob& job)
{
    // The verdicts the print starts from weigh the stored locks; the panels show each row's own
    // measurement, so their colours come from a judgement of their own. An unknown body shape is told
    // once, not once per row.
    const RecordBookContext& c = job.ctx;
    const measure::ResultOptions opt = measure::ResultOptions_Current();
    measure::BrakeVerdicts shown{};
    for (int row = 0; row < 10; ++row) {
        // A false result ends the loop for both judgements; the remaining rows get neither
        // verdicts nor colours.
        if (!measure::Brake_Judge(c.kensa, c.carModel, 1, row, job.verdicts, nullptr, settings::mesIni(0),
                                  opt))
            break;
        // The verdicts of this second call go into `shown` and are dropped; only the colours are
        // kept.
        measure::Brake_Judge(c.kensa, c.carModel, 1, row, shown, &job.lockColours, settings::mesIni(0), opt);
    }
}

// Each row is read into a local record first, so a failed index read leaves the context as it was.
// A missing work row replaces the old one with the record built here, while any other fault keeps
// the old work row and still returns true.
bool BookJob_Reread(RecordBookContext& c, int msg)
{
    const JobDbSession session;
    IndexRec index = c.index;
    if (Index_Access(ModeRead, index, msg) != DbOk)
        return false;
    c.index = index;
    SagyoRec sagyo;
    sagyo.車両ID = index.車両ID;
    sagyo.入庫回数 = decltype(sagyo.入庫回数)(index.入庫回数);
    const DbResult r = Sagyo_Access(ModeRead, sagyo, msg);
    if (r == DbOk || r == DbNotFound)
        c.sagyo = sagyo;
    return true;
}

bool BookJob_Read(BookJob& job, const QString& carId, int formMode, int ecoMode, const QDate& today,
                  const BookSettings& bookSettings, const std::function<bool()>& reads)
{
    RecordBookContext& c = job.ctx;
    c.settings = bookSettings;
    c.today = today;
    c.dataDir = settings::paths().DataDir;
    c.FormMode = formMode;
    try {
        if (!Context_ReadJob(carId, c)) {
            Msg_Critical(QStringLiteral("記録簿の様式が指定されていないため実行できません｡") +
                             QStringLiteral("\r\n") +
                             QStringLiteral("同一性を開いて様式を指定するか､手書きして下さい｡"),
                         QStringLiteral("記録簿完検印字"));
            return false;
        }
        if (!print::KirokuStyle_Check(c.sharyo.記録簿, c.kensa))
            return false;
        if (!Kirokubo_ImportEco(job, ecoMode, settings::sysIni().EcoCsvOut() != 0))
            return false;
        // The callback runs inside the try block, so a DbError from BookParts_Read or
        // NameList_Read is reported here as well.
        return reads();
    } catch (const RecordBookError& e) {
        Msg_Critical(e.text(), QStringLiteral("記録簿印字"));
        AllDB_Close();
        return false;
    } catch (const DbError& e) {
        // DbError_Report is given only a title, so the error's number, source and text are raised
        // before it is called.
        Err_Raise(DbResult(e.number()), e.source(), e.description());
        DbError_Report(QStringLiteral("記録簿印字"));
        AllDB_Close();
        return false;
    }
}

bool Kirokubo_ImportEco(BookJob& job, int formMode, bool ecoLink)
{
    // Results of an earlier import are cleared before the mode test, so a call that imports
    // nothing does not leave old marks behind.
    job.EcoMarks.clear();
    job.ctx.EcoMarksImported = false;
    job.OpenMeasureKeys = false;
    if ((formMode != 1 && formMode != 8) || !ecoLink)
        return true;
    QString marks;
    switch (print::EcoDiag_ImportCsv(false, job.ctx.index, job.ctx.kensa, marks)) {
    case 6:
        job.OpenMeasureKeys = true;
        return false;
    case 7:
        return false;
    case 0:
        job.EcoMarks = marks;
        // The marks are always kept in EcoMarks, but they replace the completion marks in the
        // record only when progress bit 0x20 is set.
        if ((uint32_t(job.ctx.index.進捗状況1) & 0x20u) != 0) {
            job.ctx.EcoMarksImported = true;
            job.ctx.kensa.完検目視 = marks;
        }
        return true;
    default:
        return true;
    }
}

bool Kirokubo_OpenJob(const QString& carId, int formMode, const QDate& today, BookJob& job)
{
    const JobDbSession session;
    // The lambda captures locals by reference, which holds because BookJob_Read calls it before
    // returning. It reads the settings from the context, where BookJob_Read has stored them by
    // then.
    const bool read = BookJob_Read(job, carId, formMode, formMode, today, BookSettings_FromLoaded(), [&] {
        const BookSettings& st = job.ctx.settings;
        BookParts_Read(job, carId,
                       PartsLineLimit_For(st.KirokuboKind, st.KirokuboVersion, job.ctx.sharyo.検査,
                                          {st.SheetKind, st.OtherSheetKind}));
        fillDates(job, today);
        BookJob_FillMileages(job);
        BookNames_Read(job, 3);
        return true;
    });
    if (!read)
        return false;
    if (completionOrAll(formMode))
        BookJob_JudgeBrakes(job);
    const RecordBookContext& c = job.ctx;
    int periodic = 0;
    if (!print::Kiroku_SelectStyle(c.sharyo.記録簿, c.sharyo.検査, periodic, job.layoutName, job.pictureName,
                                   nullptr, false, formMode))
        return false;
    job.styleNo = periodic;
    return true;
}

} // namespace lm::recordbook
