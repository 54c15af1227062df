#include "jobs/equipment/soubi_open.h"

#include "base/messages.h"
#include "jobs/equipment/soubi_items.h"
#include "jobs/equipment/soubi_pattern.h"
#include "line/hhc_link.h"
#include "platform/vb/vb.h"

namespace lm::soubi
{

QString Soubi_DeviceName(int hhcType)
{
    switch (hhcType) {
    case 1:
        return QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀ");
    case 3:
        return QStringLiteral("PocketPC");
    case 4:
        return QStringLiteral("ﾊﾝﾃﾞｨｰﾀｰﾐﾅﾙ");
    case 5:
        return QStringLiteral("トヨタe-CRB");
    default:
        return QString();
    }
}

QString Soubi_SpeedoLabel(const SoubiState& s)
{
    return QStringLiteral("速度計40㎞/h指示時の実速度\r\n") +
           (s.speedoEnabled ? Soubi_SpeedoLine(s.set, s.speedoCode)
                            : QStringLiteral("この車両は検査対象外です！"));
}

bool Soubi_Open(SoubiState& s)
{
    s.Loading = true;
    s.PatternReady = true;
    s.hhcFrame = line::Hhc_FrameInit();
    if (!Soubi_LoadFields(s))
        return false;
    const int h = s.set.HhcType;
    const bool handheld = h != 0 && h != 5 && h != 6;
    if (handheld) {
        s.KindName = Soubi_KindName(s.sharyo.記録簿, s.set.KirokuboVersion);
        if (!s.KindName.isEmpty())
            s.partLinks = Soubi_ReadPartLinks(s.set.DataDir + QStringLiteral("/BUHIN.ini"), s.KindName);
        s.patternCodes.clear();
        if (!Soubi_LoadSetPatterns(s, Soubi_OpeningPattern(s)))
            return false;
    }
    s.patternItemVisible = handheld && h != 0 && !s.KindName.isEmpty() && h <= 4;
    // Where no pattern is chosen on this screen (no handheld, a dealer system, or a body without
    // parking-brake and side-slip items), the road-test item moves up into the pattern list's place;
    // it never covers a pattern list that is shown.
    s.runTestInPatternPlace = (!handheld || s.ShapeKind == 2) && !s.patternItemVisible;
    if (s.set.SpeedoNew == 1) {
        s.speedoCode = s.sharyo.速度判定種別 == 0 ? 0 : 1;
    } else {
        s.speedoCaption =
            QStringLiteral("速度計誤差判定 (") + vb::Format(s.set.speedo[2], QStringLiteral("##0.0")) +
            u'～' + vb::Format(s.set.speedo[3], QStringLiteral("##0.0")) + QStringLiteral("km/h未対応)");
        s.speedoCode = 0;
    }
    if (s.ShapeKind == 1 || s.ShapeKind == 2) {
        Soubi_SstOption(s, false);
        s.sstFrameEnabled = false;
    } else {
        s.sstFrameEnabled = true;
        Soubi_SstOption(s, s.shashu.SST判定種別 != 0);
    }
    s.speedoLine = Soubi_SpeedoLabel(s);
    Soubi_ExhaustChanged(s);
    s.Loading = false;
    s.opened = std::make_shared<const SoubiState>(s);
    return true;
}

SendStart Soubi_SendStart(const SoubiState& s)
{
    const int h = s.set.HhcType;
    const QString refuse = QStringLiteral("\r\n装備送信は行なえません。");
    if (h == 0 || h == 2 || h > 6)
        return {ScreenOutcome<>::close(),
                QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀが未使用に設定されているため") + refuse};
    if (h == 6)
        return {ScreenOutcome<>::close(), QStringLiteral("トヨタＴＥＣＳＥＴに設定されているため") + refuse};
    if (h != 5 && s.patternCode().isEmpty()) {
        if (s.patternItemVisible)
            return {ScreenOutcome<>::stay(),
                    QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝ不明のため装備送信は行なえません。\r\n"
                                   "ｾｯﾄﾊﾟﾀｰﾝ指定後に送信ﾎﾞﾀﾝをｸﾘｯｸして下さい。"),
                    true};
        return {ScreenOutcome<>::close(),
                QStringLiteral("この車両は記録簿様式を指定できません。\r\n"
                               "ｾｯﾄﾊﾟﾀｰﾝ不明のため装備送信は行なえません。"),
                true};
    }
    return {};
}

SendStartFinish SoubiFlow_SendStart(SoubiState& s)
{
    const SendStart start = Soubi_SendStart(s);
    s.PatternMissing = start.patternMissing;
    if (start.message.isEmpty())
        return {ScreenOutcome<>::stay(), true};
    Msg_Critical(start.message, QStringLiteral("装備送信"));
    return {start.outcome, false};
}

} // namespace lm::soubi
