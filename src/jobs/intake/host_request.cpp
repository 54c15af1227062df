/*
 * Carries out the steps around fetching vehicle data: finding a job by order number, asking before
 * a reader starts, turning QR data into a plan and changing the automatic-weight default. The
 * wording functions only read DoitSettings and return text, while the flow functions show messages
 * and return the outcome. A caller should go on only with true or a filled optional.
 * AutoWeightFlow_SetDefault is the one that changes settings, and it writes the file before
 * touching the values in memory.
 */
#include "jobs/intake/host_request.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/input_boundary.h"
#include "store/job_db.h"
#include "vehicle/value_formats.h"
#include "vehicle/vehicle_id.h"

namespace lm::intake
{

namespace
{
using lm::vb::kCrLf;
}

std::optional<OrderNoJob> OrderNo_Find(const QString& orderNo, int digits)
{
    int msg = 0;
    if (JobDb_Open(JobDb::Index, msg) != DbOk) {
        Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[インデックス.mdb]が開けません｡") + kCrLf +
                            QStringLiteral("作業を中断します｡"),
                        QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ(ｲﾝﾃﾞｯｸｽ)"));
        return std::nullopt;
    }
    // Only the tail of the stored number is compared. With digits 8, n is 5, so a stored 10012345
    // matches 12345; the order number passed in must be exactly n characters long or no row
    // matches.
    const int n = digits - 3;
    std::optional<OrderNoJob> found;
    try {
        dao::Database& db = *JobDb_Handle(JobDb::Index);
        // Rows come in rowid order and the loop stops at the first hit, so the lowest rowid wins
        // when several jobs share a tail.
        dao::Recordset rs = db.openQuery(QStringLiteral("SELECT 受注番号, 車両ID FROM %1 ORDER BY rowid")
                                             .arg(db.qualified(QStringLiteral("Fインデックス"))));
        for (; !rs.eof(); rs.moveNext()) {
            const QString stored = rs.value(0).toString();
            // QString::right returns the whole text for a negative n or one beyond its length, so
            // without the first two tests a short stored number could match by accident.
            if (n < 0 || stored.size() < n || stored.right(n) != orderNo)
                continue;
            const QString id = RegNo_Convert(rs.value(1).toString(), 0);
            // The cuts at 0, 5, 9 and 11 rely on RegNo_Convert giving a fixed layout with one
            // position between the parts. A change to that layout has to be followed here.
            found = OrderNoJob{id.mid(0, 4), id.mid(5, 3).trimmed(), id.mid(9, 1), id.mid(11, 4)};
            break;
        }
    } catch (const dao::DaoError& e) {
        const QString text =
            e.isLockError() ? QStringLiteral("他の処理でｲﾝﾃﾞｯｸｽが使用されている為､ｵｰﾌﾟﾝ出来ませんでした｡")
                            : e.description();
        Msg_Exclamation(text + kCrLf + QStringLiteral("作業を中断します｡"), QStringLiteral("ﾃｰﾌﾞﾙ(ｲﾝﾃﾞｯｸｽ)"));
        // The caller then gets the same empty result as for no match; only the message tells the
        // two apart.
        found.reset();
    }
    // Found, not found and a database error all pass here. The recordset has already gone out of
    // scope with the try block, so it no longer exists when the database is closed.
    AllDB_Close();
    return found;
}

ReaderQuestion Reader_Question(const DoitSettings& c)
{
    const QString invalid = kCrLf + QStringLiteral("既に入力したデータは無効になります｡");
    // QR and camera come before the scanner. CommandHelp tests them in the same order, and the two
    // must agree or the help would describe another tool than the question.
    if (c.QrLink == 1 || c.WebCamLink == 1)
        return {QStringLiteral("車検証QRコード読み取り確認"),
                QStringLiteral("車検証のQRコードを読み取りますか？") + invalid};
    if (c.ScannerLink == 1)
        return {QStringLiteral("車検証スキャナー読み取り確認"),
                QStringLiteral("車検証を読み取りますか？") + invalid};
    return {};
}

std::pair<QString, QString> CommandHelp(const DoitSettings& c, int index)
{
    switch (index) {
    case 1:
        return {QStringLiteral("表示されている自動車検査証記載事項等のデータを登録せずに処理を中断します｡"),
                QStringLiteral("変更した項目のデータは無効となります｡")};
    case 2:
        if (c.QrLink == 1 || c.WebCamLink == 1)
            return {QStringLiteral("自動車検査証に記載されているQRバーコードを読み取るツールを起動します｡"),
                    QString()};
        if (c.ScannerLink == 1)
            return {QStringLiteral("自動車検査証をスキャナで読み取るツールを起動します｡"), QString()};
        return {};
    case 3:
        return {QStringLiteral("表示されている自動車検査証記載事項等のデータを指定整備記録簿へ印字します｡"),
                QString()};
    default:
        return {};
    }
}

QString RequestHelp(const DoitSettings& c)
{
    const QString key =
        c.LinkSearchKey == 1 ? QStringLiteral("車両登録番号") : vb::StrConv(c.OrderNoTitleLong, vb::vbWide);
    return QStringLiteral("入力した") + key + QStringLiteral("で") +
           vb::StrConv(Compact(c.LinkSystemName), vb::vbWide) + QStringLiteral("へデータを要求します｡");
}

QString AutoWeight_Question(const QString& ticked, const DoitSettings& c)
{
    // Only 1 counts as ticked, the same test AutoWeightFlow_SetDefault uses for the value it
    // stores, so question and result agree.
    const bool on = vb::Val(ticked) == 1;
    QString text = QStringLiteral("自動算出機能の初期値を") +
                   (on ? QStringLiteral("有効") : QStringLiteral("無効")) + QStringLiteral("にしますか？");
    if (on) {
        text += kCrLf + kCrLf + QStringLiteral("形状がトレーラーの場合は自動算出機能が働きません｡") + kCrLf +
                QStringLiteral("定員が計算式の場合は自動算出機能が働きません｡");
        if (c.LinkCpuKind != 0)
            text += kCrLf + c.LinkSystemName + QStringLiteral("の入力データを正しく表示しない事があります｡");
    }
    return text;
}

bool ReaderFlow_Confirm(const DoitSettings& c)
{
    const ReaderQuestion q = Reader_Question(c);
    int buttons = 4;
    return Msg_Question(q.text, q.title, buttons) == AnsYes;
}

std::optional<links::QrPlan> QrFlow_Plan(const QString& path, bool afterHost, bool productMode,
                                         const links::QrPlate& plate,
                                         const std::function<links::QrRoom(links::QrField, int)>& room)
{
    links::QrPlan plan;
    QString refusal;
    // Reading, planning and the refusal check share one call, so a reported fault in them ends as
    // a refusal text. The plan may be incomplete then, which is why the refusal is tested before
    // the mismatch.
    if (const std::optional<InputFault> fault = Input_Read([&] {
            plan = links::QR_Plan(links::QR_Read(path), afterHost, productMode, plate);
            refusal = links::QR_Refusal(plan, room);
        }))
        refusal = InputFault_Text(*fault);
    if (!refusal.isEmpty()) {
        Msg_Exclamation(refusal + kCrLf + QStringLiteral("読み取った車検証のﾃﾞｰﾀは使用しません｡"),
                        links::kQrRefusedTitle);
        return std::nullopt;
    }
    if (plan.mismatch) {
        Msg_Exclamation(plan.mismatchText, links::kQrMismatchTitle);
        return std::nullopt;
    }
    return plan;
}

bool OrderNoFlow_Check(const DoitSettings& c, const QString& orderNo)
{
    if (orderNo.size() >= 5)
        return true;
    Msg_Critical(c.OrderNoTitleLong + QStringLiteral("は 5桁以上入力して下さい｡"),
                 c.OrderNoTitleLong + QStringLiteral("入力"));
    return false;
}

bool QrAfterHostFlow_Ask(const DoitSettings& c)
{
    int buttons = 4;
    return Msg_Question(QStringLiteral("車検証のQRコードを読み取って補足入力しますか？"),
                        c.LinkSystemName + QStringLiteral("から車両顧客情報を取り込みました！"),
                        buttons) == AnsYes;
}

bool AutoWeightFlow_SetDefault(DoitSettings& c, const QString& ticked)
{
    int buttons = 4;
    // False means either that the clerk declined or that the write failed; in both cases the
    // settings in memory are untouched.
    if (Msg_Question(AutoWeight_Question(ticked, c), QStringLiteral("自動算出機能設定"), buttons) != AnsYes)
        return false;
    const int value = vb::Val(ticked) == 1 ? 1 : 0; // the box is ticked or not: nothing else is stored
    // The default changes only once SYSINIT.ini holds it: otherwise the clerk is told and the button stays
    // for another try (the old default would come back at the next start).
    if (!ini::WriteChoiceKeys(
             {{settings::sysinit::kOperation, QStringLiteral("重量自動算出"), QString::number(value)}},
             settings::paths().DataDir + u'/' + settings::sysinit::kFileName)
             .ok()) {
        Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + settings::sysinit::kFileName +
                            QStringLiteral("]に書き込めません｡\r\n初期値は変更されていません｡"),
                        QStringLiteral("自動算出機能設定"));
        return false;
    }
    // The value is held twice in memory, in the settings passed in and in the key table of sysIni.
    // Both are set together so that they cannot disagree.
    c.AutoWeightCalc = value;
    settings::sysIni().key.I[settings::sysinit::kAutoWeightCalc] = value;
    return true;
}

} // namespace lm::intake
