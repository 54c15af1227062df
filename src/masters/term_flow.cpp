#include "masters/term_flow.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "settings/wear_limits.h"
#include "store/older_service.h"

#include <cmath>

namespace lm::masters
{

namespace
{
using lm::vb::kCrLf;
const QString kFlowTitle = QStringLiteral("部品交換時期");
const QString kOpenTitle = QStringLiteral("部品交換時期(Form_Active)");
} // namespace

TermOutcome TermFlow_Open(TermScreenState& s, int sindanLimit)
{
    TermOutcome o;
    s.table = Term_TableOf(sindanLimit);
    if (s.table.isEmpty()) {
        Msg_Exclamation(
            QStringLiteral("診断書/整備スケジュール制限の設定から交換時期ﾃｰﾌﾞﾙを特定できません｡") + kCrLf +
                QStringLiteral("作業を中断します｡"),
            kOpenTitle);
        o.outcome = ScreenOutcome<>::close();
        return o;
    }
    const TermRead read = Term_ReadRows(s.table, kOpenTitle);
    if (!read.ok) {
        o.outcome = ScreenOutcome<>::close();
        return o;
    }
    s.opened = read;
    s.rows = read.rows;
    const settings::SysIniSettings& y = settings::sysIni();
    const float thick[6] = {y.TyreNew(),  y.TyreLimit(), y.PadNew(),
                            y.PadLimit(), y.LiningNew(), y.LiningLimit()};
    for (int i = 0; i < 6; ++i)
        s.thickness[size_t(i)] = std::round(double(thick[i]) * 10) / 10;
    s.thicknessShown = ini::Baseline(Term_SysIniFile(), Term_ThicknessKeys(s.thickness));
    s.current = 0;
    return o;
}

TermOutcome TermFlow_Ok(TermScreenState& s, const std::array<QVariant, 6>& typed)
{
    TermOutcome o;
    if (const std::optional<settings::WearRefusal> refused = settings::WearLimits_Check(typed)) {
        Msg_Exclamation(refused->message, kFlowTitle);
        o.thicknessFocus = refused->field;
        return o;
    }
    if (!Term_WriteRows(s.table, s.opened, s.rows, kFlowTitle))
        return o;
    std::array<double, 6> thick{};
    for (int i = 0; i < 6; ++i)
        thick[size_t(i)] = typed[size_t(i)].toDouble();
    // The rows are in the database already; the screen stays open to try the thicknesses again.
    if (!Term_WriteThicknesses(thick, &s.thicknessShown, kFlowTitle))
        return o;
    o.outcome = ScreenOutcome<>::close();
    return o;
}

void TermFlow_Name(TermScreenState& s, bool copy, int source, const TermAskName& askName)
{
    if (copy && (source < 0 || source >= s.rows.size()))
        return;
    const QString prompt = copy ? s.rows[source].部品名 +
                                      QStringLiteral("の名称を変えて別の部品として登録します｡") + kCrLf +
                                      QStringLiteral("登録済みの部品と同じ名称は受け付けません｡")
                                : QStringLiteral("新しい部品の名称を入力して下さい｡") + kCrLf +
                                      QStringLiteral("登録済みの部品と同じ名称は受け付けません｡") + kCrLf +
                                      QStringLiteral("月数と距離は全て0で登録されます｡");
    const QString start = copy ? s.rows[source].部品名 : QStringLiteral("新しい部品の名称");
    for (;;) {
        const std::optional<QString> name = askName(prompt, QStringLiteral("新しい部品名は？"), start);
        if (!name || name->isEmpty())
            return;
        const TermNaming r =
            copy ? Term_Copy(s.slots, *name, s.rows, source) : Term_New(s.slots, *name, s.rows);
        if (r != TermNaming::Registered)
            return;
        prompter().beep();
    }
}

TermOutcome TermFlow_Apply(TermScreenState& s, const std::function<void(int percent)>& progress,
                           const std::function<void(bool shown)>& meter)
{
    TermOutcome o;
    if (TermSlots_AllEmpty(s.slots))
        return o;
    int buttons = 256;
    if (Msg_Question(QStringLiteral("新しい設定内容を既存のﾃﾞｰﾀﾍﾞｰｽへ反映します｡") + kCrLf +
                         QStringLiteral("反映を開始すると中断したり元の状態へは戻せません｡") + kCrLf +
                         QStringLiteral("反映させますか？"),
                     QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽへの反映"), buttons) == AnsYes) {
        meter(true);
        const TermApplied applied = NewSetting_Apply(s.slots, s.opened, progress);
        meter(false);
        if (applied == TermApplied::Refused)
            return o; // the new list stays, to be applied again once the clerk has looked at the table
        if (applied == TermApplied::Failed)
            Msg_Critical(QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽの更新に失敗しました！") + kCrLf +
                             QStringLiteral("交換時期ﾒﾝﾃﾅﾝｽ処理を中断します｡") + kCrLf,
                         QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ更新ｴﾗｰ！"));
    }
    o.outcome = ScreenOutcome<>::close();
    return o;
}

} // namespace lm::masters
