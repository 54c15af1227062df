#include "forms/ocr/ocr_print_command.h"

#include "base/messages.h"
#include "forms/ocr/ocr_sheet_print.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/printer/print_device.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/write_check.h"

namespace lm::forms
{

namespace
{

using lm::vb::kCrLf;

// The writes of a print, in one transaction.
template <typename Body> DbResult inTransaction(Body&& body)
{
    return Writes_InTransaction(QStringLiteral("ＯＣＲ申請書印字"), std::forward<Body>(body));
}

// The columns of the vehicle row the sheet prints and records: the visit's inspection mileage and the
// electronic certificate.
fields::FieldList<SharyoRec> printedVehicleColumns(size_t slot)
{
    return Row_Only(Sharyo_Fields(),
                    {QStringLiteral("検査時走行距離") + QString::number(slot), QStringLiteral("電子保適")});
}

// The values the clerk settled, judged against what the sheet showed at opening (the rows as read then):
// a value the clerk changed is stored, one left alone is never written back. A printed and recorded value
// another workstation changed since the sheet opened, and that the clerk left alone, refuses the print
// before anything is stored (`changedElsewhere` names it, for the question to reload). The sheet takes the
// rows once they are committed.
DbResult storeValues(OcrSheetState& st, QString& changedElsewhere)
{
    // The rows as the sheet showed them: the electronic-certificate box ticked for any stored value but 0,
    // and the board row's bit as that box showed it, so that the box left alone writes neither.
    const bool eCertShown = st.sharyo.電子保適 != 0;
    const ShownForms<SharyoRec> vehicleForms{Shown(&SharyoRec::電子保適, Shown_Check)};
    const SharyoRec vehicleShown = Row_AsShown(st.sharyo, vehicleForms);
    const IndexRec indexShown =
        Row_AsShown(st.index, {[eCertShown](IndexRec& r) {
                        const uint32_t w = uint32_t(r.進捗状況2);
                        r.進捗状況2 =
                            int32_t(eCertShown ? (w | print::prog2::ECert) : (w & ~print::prog2::ECert));
                    }});
    const KokyakuRec customerShown = Row_AsShown(st.kokyaku, {});
    const bool eCert = st.value(ocrctl::Check2, 0) == 1;
    IndexRec idx = st.index;
    uint32_t steps2 = uint32_t(idx.進捗状況2);
    idx.進捗状況2 = int32_t(eCert ? (steps2 | print::prog2::ECert) : (steps2 & ~print::prog2::ECert));
    const size_t slot = st.index.入庫回数;
    SharyoRec vehicle = st.sharyo;
    if (slot >= 1 && slot <= 5)
        vehicle.検査時走行距離[slot] = st.EditMileage;
    vehicle.電子保適 = eCert ? 1 : 0;
    KokyakuRec customer = st.kokyaku;
    const bool representative = st.traits().storesRepresentative && OcrRepresentative_Stored(st);
    if (representative)
        customer.法人代表者名 = st.imText1(1);
    enum class Refusal { None, NoVisit, VisitMoved } refusal = Refusal::None;
    const DbResult r = inTransaction([&] {
        try {
            idx = JobRow_Save(indexShown, idx, [&](IndexRec& now) {
                // A board row without a visit of 1 to 5 has no mileage column to take the visit's mileage;
                // one that another workstation moved to another visit since the sheet opened has the
                // mileage of another visit on the sheet.
                refusal = now.入庫回数 < 1 || now.入庫回数 > 5 ? Refusal::NoVisit
                          : now.入庫回数 != st.index.入庫回数  ? Refusal::VisitMoved
                                                               : Refusal::None;
                if (refusal != Refusal::None)
                    throw WriteFailed{DbTableError};
            });
            vehicle =
                JobRow_SavePrinted(vehicleShown, vehicle, printedVehicleColumns(slot), {}, 0, vehicleForms);
            if (representative)
                customer = JobRow_SavePrinted(customerShown, customer,
                                              Row_Only(Kokyaku_Fields(), {QStringLiteral("法人代表者名")}));
        } catch (const WriteFailed& f) {
            if (f.refusal.isEmpty())
                throw;
            // Asked once the transaction has let go of its locks.
            changedElsewhere = f.refusal;
            throw WriteFailed{f.result, QString(), true};
        }
    });
    AllDB_Close();
    // Told once the transaction has let go of its locks.
    if (refusal == Refusal::NoVisit) {
        Err_Raise(DbTableError, dbname::Index, QStringLiteral("Fインデックス"));
        DbError_Report(QStringLiteral("ＯＣＲ申請書印字"));
    } else if (refusal == Refusal::VisitMoved) {
        Msg_Exclamation(QStringLiteral("他の端末で入庫回数が変更されています｡") + kCrLf +
                            QStringLiteral("申請書を開き直して下さい｡"),
                        QStringLiteral("ＯＣＲ申請書印字"));
    }
    if (r == DbOk) {
        st.index = idx;
        st.sharyo = vehicle;
        if (representative)
            st.kokyaku = customer;
    }
    return r;
}

// Marks the job: its OCR form was printed.
DbResult markPrinted(OcrSheetState& st)
{
    IndexRec idx;
    idx.車両ID = st.OcrCarId;
    const DbResult r = inTransaction([&] {
        idx = JobRow_Update(idx, [](IndexRec& now) {
            now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) | print::prog1::OcrPrinted);
        });
    });
    AllDB_Close();
    if (r == DbOk)
        st.index = idx;
    return r;
}

// A printer whose page is shorter than the sheet's lower boxes.
void areaWarning(const OcrSheetState& st)
{
    if (!st.traits().areaWarning)
        return;
    const printer::PrintDevice* t = print::printState().PrtTarget;
    if (!t || t->paper().sizeMm().height() >= 200)
        return;
    Msg_Exclamation(
        QStringLiteral("接続されているプリンタ（") + st.cfg.printerName + QStringLiteral("）では") + kCrLf +
            QStringLiteral("一部のデータを申請書へ印字できない可能性があります。") + kCrLf +
            QStringLiteral("これらのデータは画面上では入力する事ができますが印字しません。") + kCrLf +
            QStringLiteral("この場合は印字が終了してから手書きで記入する必要があります。"),
        QStringLiteral("申請書(第１号様式)印字確認"));
}

// Opens the document on the target chosen: the sheet's paper, the layout loaded again.
bool openDocument(const OcrSheetState& st)
{
    const OcrSheetTraits& t = st.traits();
    try {
        print::Layout_Load(st.LayoutName, false);
    } catch (const print::LayoutError& e) {
        Msg_Exclamation(QString::fromUtf8(e.what()), QStringLiteral("ＯＣＲ申請書印字"));
        return false;
    }
    return print::Printer_Select(t.paperIndex, st.PaperName, 0, 0);
}

} // namespace

bool OcrRepresentative_Stored(const OcrSheetState& st)
{
    return st.has(ocrctl::Check1, 0) && st.ticked(ocrctl::Check1, 0) && !st.imText1(1).isEmpty();
}

ScreenOutcome<> OcrPrint_Paper(OcrSheetState& st)
{
    const OcrSheetTraits& t = st.traits();
    if (Msg_Exclamation(t.confirmLine + kCrLf +
                            QStringLiteral("プリンターに申請書をセットし印字可状態にして下さい。"),
                        t.confirmTitle, 1) != 1)
        return ScreenOutcome<>::stay();
    QString changedElsewhere;
    const DbResult stored = storeValues(st, changedElsewhere);
    if (!changedElsewhere.isEmpty()) {
        // The sheet shows values the shop has changed since: the clerk reloads it, or keeps what was typed.
        st.ReloadAsked = Msg_Question(changedElsewhere + kCrLf + kCrLf +
                                          QStringLiteral("保存されている内容で申請書を開き直しますか？"),
                                      QStringLiteral("ＯＣＲ申請書印字")) == AnsYes;
        return ScreenOutcome<>::stay();
    }
    if (stored == DbLocked)
        return ScreenOutcome<>::stay();
    if (stored != DbOk)
        return ScreenOutcome<>::close();
    const print::PrintTargetScope onPaper;
    if (!openDocument(st))
        return ScreenOutcome<>::close();
    print::printState().PrtOfsX = st.cfg.paperOfsX;
    print::printState().PrtOfsY = st.cfg.paperOfsY;
    areaWarning(st);
    if (!OcrSheet_Print(st)) {
        Msg_Exclamation(QStringLiteral("ＯＣＲ申請書をプリンターへ送れませんでした｡") + kCrLf +
                            QStringLiteral("印字済みにはしません｡"),
                        QStringLiteral("ＯＣＲ申請書印字"));
        return ScreenOutcome<>::close();
    }
    if (markPrinted(st) != DbOk)
        Msg_Exclamation(QStringLiteral("ＯＣＲ申請書は印字しましたが印字済みの記録ができませんでした｡") +
                            kCrLf + QStringLiteral("もう一度印字し直して下さい｡"),
                        QStringLiteral("ＯＣＲ申請書印字"));
    return ScreenOutcome<>::close();
}

void OcrPrint_Preview(OcrSheetState& st, printer::PrintDevice& preview)
{
    // The preview stays the target until it closes: its buttons print from what it shows.
    print::usePreviewTarget(preview);
    if (!openDocument(st))
        return;
    print::printState().PrtOfsX = st.traits().previewOfsX;
    print::printState().PrtOfsY = st.traits().previewOfsY;
    areaWarning(st);
    OcrSheet_Print(st);
}

} // namespace lm::forms
