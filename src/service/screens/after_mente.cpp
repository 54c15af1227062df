/*
 * Checks what was entered on the follow-up screen and, when all of it holds, stores the schedule.
 * Each refusal shows its message and returns an outcome that keeps the screen open, some with a
 * control to focus.
 */
#include "service/screens/after_mente.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "service/screens/skr_save.h"
#include "store/job_db.h"

namespace lm::service
{

namespace
{

const QString kAfterMenteTitle = QStringLiteral("後日整備");

} // namespace

AfterOutcome AfterMente_CheckAnnual(const SkrJob& job, double value)
{
    if (job.noLineLink || value != 0)
        return {};
    Msg_Critical(QStringLiteral("年間の平均走行距離は必ず入力して下さい。"),
                 QStringLiteral("総走行距離入力"));
    return {.focus = AfterFocus::Mileage};
}

bool AfterMente_MileageEntered(bool entered)
{
    if (entered)
        return true;
    Msg_Exclamation(QStringLiteral("総走行距離入力後、実行してください。"), kAfterMenteTitle);
    return false;
}

AfterOutcome AfterMenteFlow_Register(SkrJob& job, const AfterMenteScreen& s, bool plateComplete,
                                     const QString& inspector, double mileage)
{
    // The checks stop at the first refusal and come before any change to the job, so a refused
    // entry leaves its inspector and mileage as they were.
    if (job.engine.condition < 0) {
        Msg_Exclamation(QStringLiteral("運転条件を選択して下さい。"), kAfterMenteTitle);
        return {};
    }
    if (!plateComplete) {
        Msg_Exclamation(QStringLiteral("車両登録番号が間違っています"), kAfterMenteTitle);
        return {.focus = AfterFocus::Plate};
    }
    // A number changed after the lookup names another vehicle than the schedule shown.
    if (!s.vehicleLoaded || s.loadedId != s.vehicleId) {
        Msg_Exclamation(QStringLiteral("表示されている車両と車両登録番号が違います｡\r\n"
                                       "総走行距離を入力して車両を読み込んでから登録して下さい｡"),
                        kAfterMenteTitle);
        return {.focus = AfterFocus::Mileage};
    }
    job.inspector = inspector;
    job.mileage = vb::CLng(mileage);
    const DbResult r = AfterMente_Register(job);
    // Closed before the result is judged, so that the path which keeps the screen open passes
    // through it as well.
    AllDB_Close();
    if (r == kSaveRefused || Save_KeepsEntries(r))
        return {};
    return {.outcome = ScreenOutcome<>::close()};
}

} // namespace lm::service
