/*
 * Works out what the inspection booking screen shows and what a booking will do, without keeping
 * state between calls. The opening functions decide the offered and ticked items and the first
 * line choice. Apoint_BookPlan then checks the user's selection and returns a plan, from which
 * Apoint_Link derives the connection and popup texts and Apoint_After the follow-up work. Those
 * two do not test for a refused plan, so the caller has to stop on refused before using them.
 */
#include "line/apoint_book.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_keys.h"

#include <QStringList>

namespace lm::line
{

namespace
{
using lm::vb::kCrLf;
} // namespace

ApointItems Apoint_Opening(const LineJob& job, const QString& orderText, int kind, bool retest,
                           bool ownCriteria, int smokeTester)
{
    ApointItems out;
    // kind selects the judgement word of the inspection, and the colours of its eight items are
    // all derived from that one word.
    const int32_t word = job.kensa.判定[size_t(kind)];
    for (int i = 0; i < 8; ++i) {
        const size_t k = size_t(i);
        out.offered[k] = Apoint_ItemOffered(i, orderText, job.model, job.kensa, smokeTester);
        out.colours[k] = Apoint_Colour(word, i, ownCriteria);
        // A retest preselects the offered items that failed or were not measured; passed items
        // stay unticked. Outside a retest nothing is preselected.
        out.ticked[k] = out.offered[k] && retest &&
                        (out.colours[k] == ItemColour::Failed || out.colours[k] == ItemColour::Unmeasured);
    }
    return out;
}

QString Apoint_ItemsTitle(bool ownCriteria)
{
    return ownCriteria ? QStringLiteral("【 検査項目 】 … 緑色=合格　黄色=注意　赤色=不合格　無色=未計測")
                       : QStringLiteral("【 検査項目 】 … 緑色=合格　赤色=不合格　無色=未計測");
}

LineChoice Apoint_LineChange(const QString& choice, const std::array<bool, 2>& usable)
{
    LineChoice out;
    out.value = choice;
    // An empty choice matches neither comparison and is accepted here; Apoint_BookPlan catches it
    // later.
    const bool unusable =
        (choice == QStringLiteral("0") && !usable[0]) || (choice == QStringLiteral("1") && !usable[1]);
    if (!unusable)
        return out;
    Msg_Exclamation(QStringLiteral("こちらの検査ラインへの検査予約はできません。") + kCrLf +
                        QStringLiteral("検査ラインを選択しなおして下さい。"),
                    QStringLiteral("予約不可"));
    out.refused = true;
    // Neither line takes the vehicle: the choice is cleared, never passed back and forth.
    const QString other = choice == QStringLiteral("0") ? QStringLiteral("1") : QStringLiteral("0");
    out.value = usable[0] || usable[1] ? other : QString();
    return out;
}

std::optional<QString> Apoint_FirstLine(int lineDouble, const std::array<bool, 2>& usable)
{
    if (lineDouble != 1)
        return std::nullopt;
    std::optional<QString> out;
    QString chosen;
    // Each step is a choice made from code: the change rule runs only when the choice changes.
    const std::array<std::pair<int, QString>, 2> steps = {std::pair{0, QStringLiteral("1")},
                                                          std::pair{1, QStringLiteral("0")}};
    for (const auto& [refused, other] : steps) {
        if (usable[size_t(refused)])
            continue;
        if (other != chosen) {
            const LineChoice c = Apoint_LineChange(other, usable);
            chosen = c.refused ? c.value : other;
        }
        out = chosen;
    }
    return out;
}

// Items 1 and 2 point at each other, and -1 means the item has no partner.
int Apoint_CoupledItem(int index)
{
    return index == 1 ? 2 : index == 2 ? 1 : -1;
}

QString Apoint_OwnNote(bool ownCriteria)
{
    return ownCriteria ? QStringLiteral("保安基準が合格でも社内基準が不合格だと黄色で表示されます｡")
                       : QString();
}

ApointQuestions Apoint_Questions(const ApointScreen& a, bool productMode, int lowBeamTwoStep,
                                 bool sideSlipOffered)
{
    ApointQuestions out;
    out.trial = !productMode;
    // Depends on trial, so in product mode the low-beam question is not put whatever the setting.
    out.lowBeam = out.trial && lowBeamTwoStep != 0;
    out.sideSlip = sideSlipOffered && a.ticked[0];
    return out;
}

// Items are checked before the line, and the first problem ends the plan with one message. A
// refused plan has line, label and networked still at their defaults.
ApointBookPlan Apoint_BookPlan(const ApointScreen& a, const settings::SysIniSettings& sys)
{
    ApointBookPlan out;
    out.booking = Apoint_Collect(a.offered, a.ticked);
    const QString title = QStringLiteral("検査予約");
    if (out.booking.mask == 0) {
        Msg_Exclamation(QStringLiteral("予約する検査項目を選択して下さい。"), title);
        out.refused = true;
        return out;
    }
    if (sys.LineDouble == 1 && a.lineChoice.isEmpty()) {
        Msg_Exclamation(QStringLiteral("予約する検査ラインを選択して下さい。"), title);
        out.refused = true;
        return out;
    }
    out.line = sys.LineDouble == 0 ? 0 : a.lineChoice.toInt();
    out.label = sys.LineDouble == 0 ? QStringLiteral("検査ライン")
                : out.line == 0     ? QStringLiteral("検査ライン①")
                                    : QStringLiteral("検査ライン②");
    out.networked = sys.LineConnectMode() == 1;
    return out;
}

QString Apoint_ConfirmText(const ApointScreen& a, const QString& carId, const LineJob& job,
                           const std::optional<QString>& carName, const settings::SysIniSettings& sys)
{
    // The parts are joined by line breaks, so the empty strings added further down become blank
    // lines between the blocks.
    QStringList text{carId, job.customer.依頼者,
                     carName.value_or(QStringLiteral("メーカー不明")) + QStringLiteral("  ") +
                         job.model.通称名,
                     job.model.型式};
    if (sys.key.I[settings::sysinit::kMeasVehicleCheck] != 0)
        text << QString()
             << QStringLiteral("レコード№ = ") + vb::StrConv(QString::number(job.index.レコード), vb::vbWide);
    text << QString()
         << QStringLiteral("選択項目の") + (a.kind == 0 ? QStringLiteral("前") : QStringLiteral("完成")) +
                QStringLiteral("検査を予約します。")
         << QStringLiteral("よろしいですか？");
    return text.join(kCrLf);
}

QString Apoint_ConfirmTitle(bool retest)
{
    return QStringLiteral("単独予約実行") + (retest ? QStringLiteral("－不合格と未検査のみ") : QString());
}

// Setting 2 raises the first flag and setting 1 the second; setting 0 or a No answer leaves both
// at their defaults.
LowBeamMode Apoint_LowBeam(int lowBeamTwoStep, bool lowBeamAnswer)
{
    if (lowBeamTwoStep == 0 || !lowBeamAnswer)
        return {};
    return {lowBeamTwoStep == 2, lowBeamTwoStep == 1};
}

ApointLink Apoint_Link(const ApointBookPlan& plan, const settings::SysIniSettings& sys,
                       const std::array<int, 2>& comPorts)
{
    ApointLink out;
    const int port = sys.LineDouble != 0 && plan.line == 1 ? comPorts[1] : comPorts[0];
    // The handheld takes precedence over the planned line: it uses the second port for status and
    // popup and returns before the network settings are looked at.
    out.handheld = sys.HhcType() == 1 && sys.NoLineLink;
    if (out.handheld) {
        out.statusNumber = out.popupPort = comPorts[1];
        out.popupText = QStringLiteral("データをハンドヘルドへ送信中！");
        out.popupCaption = QStringLiteral("HHC");
        return out;
    }
    if (plan.networked) {
        // On a network the status is identified by line index and shared directory instead of by
        // port; the popup below still gets the port.
        out.statusNumber = plan.line;
        out.statusDir = plan.line == 0 ? sys.Line1_SharedDir : sys.Line2_SharedDir;
    } else {
        out.statusNumber = port;
    }
    out.popupPort = port;
    out.popupText = QStringLiteral("データを") + plan.label + QStringLiteral("へ送信中！");
    // Keeps the number sign of the label: 検査ライン② becomes LINE②.
    out.popupCaption = QString(plan.label).replace(QStringLiteral("検査ライン"), QStringLiteral("LINE"));
    return out;
}

ApointAfter Apoint_After(const ApointBookPlan& plan, const settings::SysIniSettings& sys, int sstDiagnosis,
                         bool sideSlip)
{
    ApointAfter out;
    if (sstDiagnosis == 1) {
        // Side slip is tested first, so it decides the value even for a networked line. With
        // neither, reserveIni keeps its default.
        if (sideSlip)
            out.reserveIni = QStringLiteral(".ini");
        else if (plan.networked)
            out.reserveIni = QStringLiteral(".txt");
    }
    // A networked line is enough by itself; the two LineCpuActive values count only together with
    // sstDiagnosis 1.
    out.sync = plan.networked || ((sys.LineCpuActive == 4 || sys.LineCpuActive == 7) && sstDiagnosis == 1);
    return out;
}

} // namespace lm::line
