/*
 * Loads the job index into the board's table and answers the grid's questions about its rows.
 * Grid_Load opens the index database, reads the jobs in the order Grid_OrderClause gives, fills a
 * fresh table row by row with data from the vehicle, model, customer and inspection tables, and
 * puts it in place of the shown one when the whole load has succeeded. The grid then reaches cells
 * through bookmarks, which are row indexes held as text. Flags in boardShared outlive a load and
 * steer the next one.
 */
#include "jobs/board/board_grid.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "vehicle/period_rules.h"
#include "vehicle/vehicle_id.h"

#include <QProcess>
#include <cmath>

namespace lm::jobs
{

// Built at the first call and kept until the program ends, so the flags Grid_Load leaves here are
// seen by the next load. Access to the members takes no lock.
BoardShared& boardShared()
{
    static BoardShared s;
    return s;
}

QString BoardRow_CarId(const BoardRow& row)
{
    // Where cell 28 is 1, fillRow stored the ID in its rearranged form, and the call with `true`
    // turns it back. Code that needs the vehicle's ID must come through here and not read cell 1
    // itself.
    const QString shown = row[1].toString();
    return row[28].toInt() == 1 ? FixedField_Rearrange(shown, true) : shown;
}

bool Oss_RunPending(std::optional<OssCommand>& pending, int issuerOtherPc)
{
    bool started = false;
    // The argument is one list element, so blanks in it do not split it. A true result means the
    // process started, not that it has finished.
    if (pending && !pending->Program.isEmpty() && issuerOtherPc != 1)
        started = QProcess::startDetached(pending->Program, {pending->Argument});
    // The command is dropped whether it ran, failed or was held back by `issuerOtherPc`, so it is
    // not tried again.
    pending.reset();
    return started;
}

namespace
{

const QString kSource = QStringLiteral("インデックス");
const QString kTable = QStringLiteral("Fインデックス");
const QString kIndexDbTitle = QStringLiteral("インデックス") + QStringLiteral(" データベース");

// A load stopped by something other than an engine error (the 251st row).
struct LoadStop {
    DbResult code;
};

// A planned date read as no date: Null (an invalid date) or the zero date.
bool isEmptyDate(const QDateTime& dt)
{
    return !dt.isValid() || dt == dao::zeroDate();
}

QString narrow(const QString& text)
{
    return vb::StrConv(text, vb::vbNarrow);
}

QString indexMissingQuestion()
{
    const settings::Paths& p = settings::paths();
    QStringList lines{QStringLiteral("考えられる原因は次の通りです｡ 設定などを確認して下さい｡"),
                      QStringLiteral("　※ 他の端末によるデータベースの読み書き中で処理が完了していない"),
                      QStringLiteral("　※ データベース用フォルダを指定するレジストリ設定が間違っている"),
                      QStringLiteral("　※ データベース用フォルダに『インデックス.MDB』が存在していない"),
                      QStringLiteral("　※ データベース用フォルダが読込専用(書込禁止)に設定されている")};
    if (p.DevFolderRun)
        lines << (p.ProgramDir.toUpper().contains(QStringLiteral("DEV"))
                      ? QStringLiteral("　※ 開発用アプリに対して配布用DataBaseフォルダを指定している")
                      : QStringLiteral("　※ 配布用アプリに対して開発用DataBaseフォルダを指定している"));
    lines << QString() << QStringLiteral("レジストリ設定『") + p.DataBaseDir + QStringLiteral("』")
          << QString() << QStringLiteral("今すぐルメスタシステムの起動を中止しますか？");
    return lines.join(QStringLiteral("\r\n"));
}

// Fills one row from its index row.
void fillRow(BoardRow& row, int number, const IndexListRow& job, const GridLoadInput& in,
             const BoardSettings& s, GridLoadOutcome& out, dao::Database& db, bool stickerConfirmNow)
{
    // Each cell starts as empty text, so those whose record is not read or not found below show
    // blank.
    row.fill(QString());
    row[0] = number + 1;
    const QString& carIdDb = job.車両ID;
    const uint32_t f1 = uint32_t(job.進捗状況1);
    uint32_t f2 = uint32_t(job.進捗状況2);
    if ((f2 & print::prog2::StickerUnconfirmed) && stickerConfirmNow) {
        // The sticker bit alone, on the word as stored now.
        Index_ClearStep2Bits(db, carIdDb, print::prog2::StickerUnconfirmed);
        // The local copy must lose the bit too: Progress_Mark below works from `f2`, not from the
        // stored word.
        f2 &= ~print::prog2::StickerUnconfirmed;
    }
    const QString idDisp = RegNo_Convert(carIdDb, 0);
    int msg = 0;
    SharyoRec car;
    car.車両ID = idDisp;
    const bool carFound = Sharyo_Access(ModeRead, car, msg) == DbOk;
    if (carFound) {
        row[28] = int(car.旧ナンバープレート);
        row[1] = car.旧ナンバープレート == 1 ? FixedField_Rearrange(idDisp, false) : idDisp;
    } else {
        row[1] = idDisp;
        // 0 tells BoardRow_CarId to take cell 1 as it stands.
        row[28] = 0;
    }
    // DispType packs its choices in four-bit fields: 0x132 gives date 2, second 3 and lamps 1.
    // Second 2-4 shows customer or model text, so both records are read; otherwise the model is
    // read just for lamps 1, where its kind still feeds YearMonth_Range.
    const int second = (in.DispType >> 4) & 0xF, lamps = (in.DispType >> 8) & 0xF;
    ShashuRec model;
    KokyakuRec customer;
    bool modelFound = false, customerFound = false;
    if (second >= 2 && second <= 4) {
        model.車両ID = idDisp;
        modelFound = Shashu_Access(ModeRead, model, msg) == DbOk;
        customer.車両ID = idDisp;
        customerFound = Kokyaku_Access(ModeRead, customer, msg) == DbOk;
    } else if (lamps == 1) {
        model.車両ID = idDisp;
        modelFound = Shashu_Access(ModeRead, model, msg) == DbOk;
    }
    const print::ProgressMarks marks = print::Progress_Mark(f1, f2, s.marks);
    for (int c = 2; c <= 17; ++c)
        row[size_t(c)] = marks.cell(c);
    if (marks.stickerUnconfirmed) {
        out.stickerUnconfirmed = true;
        out.stickerJobs << idDisp;
    }
    if (marks.reserved)
        ++(marks.line2 ? out.line2Reserve : out.line1Reserve);
    const QDateTime& planned = job.完成予定;
    if (!isEmptyDate(planned)) {
        // The format is fixed at load time, so going from one of these two date forms to the other
        // needs a new load. Another value leaves cell 18 empty.
        if ((in.DispType & 0xF) == 0)
            row[18] = vb::FormatDate(planned, QStringLiteral("mm/dd hh:mm"));
        else if ((in.DispType & 0xF) == 1)
            row[18] = vb::FormatDate(planned, QStringLiteral("mm/dd"));
    }
    row[19] = job.受付日 ? vb::FormatDate(*job.受付日, QStringLiteral("mm/dd")) : QString();
    row[20] = narrow(job.受付店舗);
    row[21] = narrow(job.受付者);
    if (customerFound) {
        row[22] = narrow(customer.依頼者);
        row[23] = narrow(customer.使用者);
    }
    if (modelFound)
        row[24] = narrow(model.通称名);
    row[25] = job.受注番号;
    const QString c2 = marks.cell(2);
    // The first work item's mark sorts the job into kind 1, 2 or 0; YearMonth_Range takes it, and
    // kind 1 also skips the inspection lookup below.
    const int kind = c2 == QStringLiteral(" ト●") || c2 == QStringLiteral(" ト★") ? 1
                     : c2 == QStringLiteral("二●") || c2 == QStringLiteral("二★") ? 2
                                                                                  : 0;
    BeamRecord beam;
    beam.firstRegistration = car.初度登録 == dao::zeroDate() ? QDate() : car.初度登録.date();
    beam.firstRegMonthUnknown = car.初度登録月無効;
    row[26] = YearMonth_Range(beam, modelFound ? model.・種別 : 0, kind);
    if (kind == 1) {
        row[27] = QStringLiteral("－");
    } else if (!marks.cell(9).isEmpty()) {
        // A job without a visit slot has no inspection row to read.
        if (job.入庫回数 && *job.入庫回数 > 0) {
            KensaRec k;
            k.車両ID = idDisp;
            k.VisitSlot = uint8_t(*job.入庫回数);
            if (Kensa_Access(ModeRead, k, msg) == DbOk) {
                const uint32_t word = uint32_t(k.判定[1]);
                // Bits 12-13 hold the lamp choice and the top bit picks Lo: 0x80001000 gives Lo,
                // 0x00002000 gives Hi, and a choice of 0 or 3 leaves the cell empty.
                const uint32_t lamp = (word >> 12) & 0x3;
                if (lamp == 1 || lamp == 2)
                    row[27] = (word & 0x80000000u) ? QStringLiteral("Lo") : QStringLiteral("Hi");
            }
        }
    }
}

} // namespace

QString Grid_OrderClause(int sortType, int sortSeq)
{
    const QString dir = sortSeq == 0 ? QString() : QStringLiteral("DESC");
    static const char16_t* columns[] = {u"車両ID", u"完成予定", u"受付日", u"受付店舗", u"受付者"};
    // An out-of-range sort type falls back to the vehicle ID, which keeps the index inside the
    // array.
    const int t = sortType >= 0 && sortType <= 4 ? sortType : 0;
    QString clause = QStringLiteral(" \"") + QString::fromUtf16(columns[t]) + QStringLiteral("\" ") + dir;
    // The vehicle ID settles ties in the same direction: type 1 with a sequence other than 0 gives
    // "完成予定" DESC, "車両ID" DESC.
    if (t != 0)
        clause += QStringLiteral(", \"車両ID\" ") + dir;
    return clause;
}

GridLoadOutcome Grid_Load(BoardTable& table, const GridLoadInput& in, const BoardSettings& s)
{
    GridLoadOutcome out;
    BoardShared& shared = boardShared();
    int msg = 0;
    if (IndexDB_Open(msg) != 0) {
        // The question whether to end the program is asked on the first load only; a No, or a
        // failure in a later load, goes to the error report instead.
        if (shared.BoardFirstLoad &&
            Msg_Question(indexMissingQuestion(),
                         QStringLiteral("データベース『インデックス.MDB』を開けません！")) == AnsYes)
            out.endProgram = true;
        if (!out.endProgram) {
            Err_Raise(DbNotOpened, kSource, kTable);
            DbError_Report(kIndexDbTitle);
        }
        AllDB_Close();
        shared.BoardFirstLoad = false;
        return out;
    }
    // A fresh table: the rows shown stay as they are unless the whole load succeeds.
    auto fresh = std::make_unique<BoardTable>();
    int count = 0;
    try {
        dao::Database& db = *storeState().IndexDb;
        const QString orderBy = QStringLiteral(" ORDER BY") + Grid_OrderClause(in.SortType, in.SortSeq);
        // The index rows in one pass, before any row is filled: a row's fill reads and writes other rows.
        const std::vector<IndexListRow> jobs = Index_ReadList(db, orderBy);
        for (const IndexListRow& job : jobs) {
            // Tested before the fill, so a full table still loads and one job more stops the load
            // instead of writing past the last row.
            if (count == kBoardMaxRows)
                throw LoadStop{DbTableError};
            fillRow(fresh->rows[size_t(count)], count, job, in, s, out, db, shared.StickerConfirmNow);
            ++count;
        }
        // Reached once all rows are filled, so a stopped load keeps the flag for the next one. The
        // bits were cleared on the way, so there is nothing left to tell about stickers.
        if (shared.StickerConfirmNow) {
            shared.StickerConfirmNow = false;
            out.stickerUnconfirmed = false;
            out.stickerJobs.clear();
        }
        fresh->rowCount = count;
        // The caller's table changes here and nowhere else in the load; an exception before this
        // point leaves the old rows in place.
        table = std::move(*fresh);
        out.loaded = true;
    } catch (const dao::DaoError& e) {
        Err_Raise(Frame_ResultOf(e), kSource, kTable);
        DbError_Report(kIndexDbTitle);
    } catch (const LoadStop& stop) {
        Err_Raise(stop.code, kSource, kTable);
        DbError_Report(kIndexDbTitle);
    } catch (const DbError& e) {
        Err_Raise(DbTableError, kSource, kTable);
        (void)e;
        DbError_Report(kIndexDbTitle);
    }
    if (s.LineDouble == 1)
        out.caption = print::ProgressCaption_WithCounts(out.line1Reserve, out.line2Reserve);
    AllDB_Close();
    shared.BoardFirstLoad = false;
    return out;
}

QVariant Row_MakeBookmark(int index)
{
    return QString::number(index);
}

int Row_IndexFromBookmark(const QVariant& bookmark, int offset, int rowCount)
{
    int index;
    // Without a bookmark the offset counts from an end of the table: 1 is the first row, and -1 of
    // 10 rows is row 9. Offset 0 gives -1 and so no row. With bookmark "4", offset 2 gives row 6.
    if (bookmark.isNull() || !bookmark.isValid())
        index = offset < 0 ? rowCount + offset : offset - 1;
    else
        index = int(std::lround(bookmark.toString().toDouble() + offset));
    return index < 0 || index >= rowCount ? kNoRow : index;
}

QVariant Row_RelativeBookmark(const QVariant& bookmark, int offset, int rowCount)
{
    const int index = Row_IndexFromBookmark(bookmark, offset, rowCount);
    // An invalid QVariant tells the caller that the move leaves the table.
    return index == kNoRow ? QVariant() : Row_MakeBookmark(index);
}

QVariant Row_CellValue(const BoardTable& table, const QVariant& bookmark, int column, int dispType)
{
    const int index = Row_IndexFromBookmark(bookmark, 0, table.rowCount);
    if (column < 0 || column >= kBoardCells || index == kNoRow)
        return {};
    const BoardRow& row = table.rows[size_t(index)];
    // Columns 18 and 20 each stand for several stored cells, picked by `dispType`: 0x32 shows cell
    // 19 in column 18 and cell 23 in column 20. Cells 22-24 are filled by a load made with a
    // fitting DispType, so a switch to them needs the rows read again.
    if (column == 18) {
        const int date = dispType & 0xF;
        return date <= 1 ? row[18] : date == 2 ? row[19] : QVariant(QString());
    }
    if (column == 20) {
        const int second = (dispType >> 4) & 0xF;
        return second <= 4 ? row[size_t(20 + second)] : QVariant(QString());
    }
    return row[size_t(column)];
}

void Rows_RemoveAt(BoardTable& table, int r)
{
    if (r < 0 || r >= table.rowCount)
        return;
    // Rows move up in ascending order, so the source row still has its old number when it is read.
    // Removing row 1 of 4 turns the numbers 3 and 4 into 2 and 3.
    for (int i = r; i < table.rowCount - 1; ++i) {
        table.rows[size_t(i)] = table.rows[size_t(i + 1)];
        table.rows[size_t(i)][0] = table.rows[size_t(i + 1)][0].toInt() - 1;
    }
    // The last slot still holds a copy of the row moved up, or the removed row itself, so it is
    // blanked before the count drops.
    table.rows[size_t(table.rowCount - 1)].fill(QString());
    --table.rowCount;
}

} // namespace lm::jobs
