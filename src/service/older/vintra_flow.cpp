#include "service/older/vintra_flow.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "print/marks.h"
#include "service/older/vintra_ops.h"
#include "service/screens/skr_save.h"
#include "store/job_db.h"

namespace lm::service
{

namespace
{
// A follow-up off the board: whether its states are turned into computed ones. The service-feature
// family and usage mode 1 convert only a printed save, or an unprinted one the clerk lets update the
// schedule; the others always convert.
bool convertStates(const VintraSave& s, VintraFamily family)
{
    const bool feature = family == VintraFamily::ServiceFeature;
    if (!feature && s.usageMode != 1)
        return true;
    if (s.printMode)
        return true;
    int buttons = 4 + 256;
    return Msg_Question(QStringLiteral("印字していませんが整備ｽｹｼﾞｭｰﾙを更新しますか？\r\n"
                                       "このまま更新した場合､次回この画面を開いた時に\r\n"
                                       "今回整備にした部品は整備済みとして表示されます｡"),
                        QStringLiteral("整備ｽｹｼﾞｭｰﾙ更新"), buttons) == AnsYes;
}
} // namespace

VintraSaveOutcome VintraFlow_Save(VintraSave save, VintraFamily family, const QString& title, VintraOps& ops)
{
    if (save.followUp && !ops.inShop())
        save.convert = convertStates(save, family);
    const DbResult r = ops.write(save, title);
    if (r == DbOk)
        return {true, ScreenOutcome<>::stay()};
    return {false, ScreenOutcome<>::closeWhen(!Save_KeepsEntries(r))};
}

ScreenOutcome<> VintraFlow_Print(const QVector<VintraSheetAsk>& asks, bool marks, const QString& carId,
                                 const VintraPorts& ports)
{
    const QString paperLine = QStringLiteral("プリンターに用紙をセットし印字可状態にして下さい。");
    bool printed = false;
    for (const VintraSheetAsk& a : asks) {
        if (Msg_Exclamation(a.line + QStringLiteral("\r\n") + paperLine, a.title, 1) != 1)
            continue;
        const VintraPrinted r = ports.print ? ports.print(a.sheet) : VintraPrinted::NoPrinter;
        if (r == VintraPrinted::NoPrinter) {
            // The printer layer has told why; the screen stays, with what reached the printer marked.
            if (printed && marks)
                Skr_MarkPrinted(carId);
            AllDB_Close();
            return {ScreenOutcome<>::stay()};
        }
        if (r == VintraPrinted::NotDelivered) {
            Msg_Exclamation(
                QStringLiteral("愛車診断書をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"),
                a.title);
            continue;
        }
        printed = true;
    }
    if (printed && marks && Skr_MarkPrinted(carId) != DbOk)
        Msg_Exclamation(QStringLiteral("愛車診断書は印字しましたが印字済みの記録ができませんでした｡"),
                        QStringLiteral("愛車診断書印字確認"));
    AllDB_Close();
    return {ScreenOutcome<>::close()};
}

bool Vintra_FollowUpAllowed(VintraFamily family, uint32_t flags)
{
    if (family != VintraFamily::ServiceFeature || (flags & print::prog1::SkInspection) != 0)
        return true;
    Msg_Critical(QStringLiteral("サクレム車検が行われていません｡"), QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    return false;
}

void Vintra_TellPreviousMileage()
{
    Msg_Critical(QStringLiteral("表示されているのは前回入庫時の総走行距離です｡\r\n"
                                "必要に応じて現在の総走行距離を修正して下さい！"),
                 QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
}

bool Vintra_VehicleReady(bool loaded, bool reloadNeeded)
{
    if (loaded && !reloadNeeded)
        return true;
    // The fields name another vehicle than the one shown: nothing is stored under its ID.
    Msg_Exclamation(loaded ? QStringLiteral("登録番号が変更されています｡\r\n"
                                            "総走行距離の欄で車両を読み込んでから保存して下さい｡")
                           : QStringLiteral("車両が読み込まれていません｡\r\n"
                                            "登録番号を入力して総走行距離の欄で車両を読み込んで下さい｡"),
                    QStringLiteral("注意ﾒｯｾｰｼﾞ"));
    return false;
}

} // namespace lm::service
