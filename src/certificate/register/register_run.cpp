#include "certificate/register/register_run.h"

#include "base/messages.h"
#include "certificate/register/register_frame.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "print/print_target.h"
#include "settings/prtinit_settings.h"
#include "settings/register_position.h"
#include "store/job_db.h"

#include <optional>

namespace lm::certificate
{

namespace
{

namespace prtinit = settings::prtinit;

const QString kRunTitle = QStringLiteral("保安基準適合証交付簿印字確認");
const QString kFrameTitle = QStringLiteral("保適交付簿の枠印字");

// The sheet being drawn: its counts, whether every number of it was found, and the position its end
// records.
struct Sheet {
    SheetCounts counts;
    bool complete = true;
    settings::RegisterPosition position;
};

class Loop
{
public:
    Loop(RegisterRun& run, const RegisterRunSetup& setup) : run_(run), set_(setup) {}
    void run();

private:
    bool startSheet(int32_t curNo, bool frame);
    bool endSheet();
    void offsets(float& x, float& y) const;

    RegisterRun& run_;
    const RegisterRunSetup& set_;
    Sheet sheet_;
    // The sheet's rows are read under one read lock of each job database, from the sheet's start (after
    // its question) to its end, where it goes before the sheet is written out.
    std::optional<dao::Workspace::ReadTogether> reads_;
    // The sheet's rows, read at once under that lock (from the sheet's first row to its last number).
    RegisterReads rows_;
    // The frame every sheet of the run draws alike.
    print::RepeatedDrawing frame_;
    int32_t sheetLast_ = 0;
    int curRow_ = 1;
    int sheetNo_ = 1;
};

void Loop::offsets(float& x, float& y) const
{
    const float sx = set_.choice.scaleX, sy = set_.choice.scaleY;
    if (set_.doubleSided != 1) {
        x = sx * set_.posHorizontal;
        y = sy * set_.posVertical;
    } else {
        const bool front = run_.side == 4;
        const float top = front ? set_.frontTop : set_.backTop;
        const float left = front ? set_.frontLeft : set_.backLeft;
        x = (left + set_.posHorizontal) * sx;
        y = sy * (set_.posVertical - top);
    }
    x -= set_.format.params.SheetLeftAdjust;
}

bool Loop::startSheet(int32_t curNo, bool frame)
{
    run_.pageOpen = false;
    const int sheets =
        Register_SheetCount(run_.startNo, run_.endNo, run_.startRow, set_.format.params.RowsPerPage);
    if (Msg_Exclamation(QStringLiteral("指定した範囲を印字するのに必要な交付簿は%1枚です。\r\n"
                                       "プリンタに%2枚目の交付簿をセットし印字可状態にして下さい。")
                            .arg(sheets)
                            .arg(sheetNo_),
                        kRunTitle, 1) == AnsCancel)
        return false;
    float x = 0, y = 0;
    offsets(x, y);
    // The first sheet chooses the printer; the others go to the same one.
    const auto select =
        sheetNo_ == 1 && run_.sheetsPrinted == 0 ? print::Printer_Select : print::Printer_SelectNext;
    if (!select(15, QStringLiteral("保適交付簿"), x, y, kRegisterFont)) {
        run_.printFailed = true;
        return false;
    }
    sheet_ = Sheet{};
    run_.pageOpen = true;
    reads_.emplace(DaoWs());
    if (frame && !Daicho_PrintFrameInRun(set_.format.params.SheetLeftAdjust, frame_)) {
        run_.printFailed = true;
        return false;
    }
    const int64_t first = qMax<int64_t>(1, int64_t(curNo) - curRow_ + 1);
    sheetLast_ =
        int32_t(qMin<int64_t>(run_.endNo, int64_t(curNo) + set_.format.params.RowsPerPage - curRow_));
    rows_.read(int32_t(qMin<int64_t>(first, curNo)), sheetLast_);
    // A run that starts below the first row counts the rows above it, so the subtotals cover the sheet.
    if (curRow_ > 1) {
        RegisterRow above;
        for (int64_t n = first; n < curNo; ++n) {
            const DbResult r = rows_.readRow(int32_t(n), above, sheet_.counts);
            if (r == DbNotFound) {
                sheet_.complete = false;
            } else if (r != DbOk) {
                run_.printFailed = true;
                return false;
            }
        }
    }
    return true;
}

bool Loop::endSheet()
{
    rows_.clear();
    reads_.reset();
    run_.pageOpen = false;
    // From the position the file held when this run last looked: another run meanwhile is never undone.
    // The sheet goes out while its position, written under the file's lock, reaches the disk; the
    // position replaces the stored one only once the sheet got there.
    std::optional<bool> sheetOut;
    const settings::PositionUpdate u =
        settings::RegisterPosition_Advance(run_.stored, sheet_.position, [&sheetOut] {
            sheetOut = print::Print_EndDoc();
            return *sheetOut;
        });
    // A position that moved, or a file that could not be written, still lets the printed sheet out.
    if (!sheetOut)
        sheetOut = print::Print_EndDoc();
    if (!*sheetOut) {
        run_.printFailed = true;
        return false;
    }
    ++run_.sheetsPrinted;
    if (u.result == settings::PositionResult::Failed) {
        run_.positionFailed = true;
        return true;
    }
    run_.stored = u.stored;
    if (u.result == settings::PositionResult::Moved) {
        run_.positionMoved = true;
        return false;
    }
    return true;
}

void Loop::run()
{
    const RegisterParams& p = set_.format.params;
    curRow_ = run_.startRow;
    bool frame = false;
    RegisterRow row;
    for (int64_t n = run_.startNo; n <= run_.endNo; ++n) {
        const int32_t curNo = int32_t(n);
        run_.printFailed = false;
        if (curRow_ == 1 && set_.choice.framePrint)
            frame = Msg_Info(QStringLiteral("様式1様仕様の交付簿(枠)印字も行いますか？"), kFrameTitle, 4) ==
                    AnsYes;
        if ((curNo == run_.startNo || curRow_ == 1) && !startSheet(curNo, frame && curRow_ == 1))
            return;
        // The databases the sheet's first row opened let the rest of the sheet be read at once.
        if (!rows_.covers(curNo))
            rows_.read(curNo, sheetLast_);
        const DbResult read = rows_.readRow(curNo, row, sheet_.counts);
        if (read == DbNotFound) {
            sheet_.complete = false;
        } else if (read != DbOk) {
            run_.printFailed = true;
            return;
        }
        if (rows_.loadRow(row) == DbOk)
            row.classMark = Daicho_ClassMark(row.hoken);
        Daicho_PrintRow(row, set_.format, float((curRow_ - 1) * p.RowPitch));
        if (set_.doubleSided == 1) {
            if (curRow_ == p.RowsPerPage)
                run_.side = run_.side == 4 ? 5 : 4; // this side is full: the next sheet is the other side
            sheet_.position.side = run_.side == 5 ? 1 : 0;
        }
        sheet_.position.row = curRow_;
        sheet_.position.lastNo = curNo;
        const bool sheetFull = curRow_ == p.RowsPerPage;
        const bool last = curNo == run_.endNo;
        if (set_.subtotalPrint != 0) {
            if (set_.officeName == 1 && curRow_ == 1)
                RowTexts_Print(Register_OfficeTexts(set_.companyLines, set_.certificationNo), 0);
            if (sheet_.complete && (sheetFull || (run_.subtotalAtEnd && last)))
                RowTexts_Print(Register_SubtotalTexts(set_.choice.kind, sheet_.counts, set_.officeName == 1),
                               0);
        }
        if (sheetFull || last) {
            if (sheetFull)
                ++sheetNo_;
            curRow_ = 1;
            if (!endSheet())
                return;
        } else {
            ++curRow_;
        }
    }
}

} // namespace

RegisterRunSetup RegisterRunSetup_FromSettings(const RegisterLayoutChoice& choice, const RowFormat& format)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SectionValues& v = p.cond2;
    RegisterRunSetup s;
    s.choice = choice;
    s.format = format;
    s.doubleSided = v.I.value(prtinit::c2::kDoubleSided);
    s.subtotalPrint = v.I.value(prtinit::c2::kSubtotalPrint);
    s.officeName = v.I.value(prtinit::c2::kOfficeNamePrint, 1);
    s.frontTop = float(v.R.value(prtinit::c2::kFrontTopOffset));
    s.frontLeft = float(v.R.value(prtinit::c2::kFrontLeftOffset));
    s.backTop = float(v.R.value(prtinit::c2::kBackTopOffset));
    s.backLeft = float(v.R.value(prtinit::c2::kBackLeftOffset));
    s.posVertical = p.FormPos[prtinit::kRegisterPosVertical];
    s.posHorizontal = p.FormPos[prtinit::kRegisterPosHorizontal];
    s.companyLines = p.HotekiCompany;
    s.certificationNo = v.S.value(prtinit::c2::kCertificationNo);
    return s;
}

bool Register_ConfirmRun(const RegisterRun& run, const RegisterRunSetup& setup)
{
    const int sheets =
        Register_SheetCount(run.startNo, run.endNo, run.startRow, setup.format.params.RowsPerPage);
    const QString text = QStringLiteral("交付簿へ印字する適合証交付番号は") +
                         Register_RangeText(run.startNo, run.endNo) +
                         QStringLiteral("です。\r\n最初の交付簿は1枚目の%1行目から印字します。\r\n"
                                        "指定した範囲を印字するのに必要な交付簿は%2枚です。\r\n"
                                        "印字しても指定した範囲のデータは削除されません。\r\n"
                                        "交付簿を印字しますか？")
                             .arg(run.startRow)
                             .arg(sheets);
    int buttons = 4;
    return Msg_Question(text, kRunTitle, buttons) == AnsYes;
}

void Register_PrintRun(RegisterRun& run, const RegisterRunSetup& setup)
{
    run.printFailed = false;
    run.pageOpen = false;
    run.sheetsPrinted = 0;
    run.positionFailed = false;
    run.positionMoved = false;
    Loop(run, setup).run();
    if (run.printFailed && run.pageOpen) {
        print::Print_AbortDoc();
        run.pageOpen = false;
    }
    if (run.positionMoved)
        Msg_Exclamation(
            QStringLiteral("交付簿を印字している間に他の端末でも交付簿が印字されました｡\r\n"
                           "前回の印字位置は他の端末が印字した位置(交付番号%1の%2行目)のままです｡\r\n"
                           "印字した交付簿を確かめて下さい｡")
                .arg(run.stored.lastNo)
                .arg(run.stored.row),
            QStringLiteral("台帳印字"));
    else if (run.positionFailed)
        Msg_Exclamation(QStringLiteral("印字した位置を設定ファイル(PRTINIT.ini)へ書き込めませんでした｡\r\n"
                                       "次回の印字開始番号と印字開始行を確認して下さい｡"),
                        QStringLiteral("台帳印字"));
}

void Register_FramePrint(const RegisterRunSetup& setup)
{
    if (Msg_Info(QStringLiteral("様式1様仕様の交付簿(枠)印字を行いますか？\r\n"
                                "A3(縦)をプリンターにセットして下さい。"),
                 kFrameTitle, 4) != AnsYes)
        return;
    if (Daicho_PrintFrame(setup.format.params.SheetLeftAdjust))
        print::Print_EndDoc();
}

} // namespace lm::certificate
