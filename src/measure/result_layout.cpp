/*
 * Picks the pictures of the test sheet and prepares the item table that the rest of the result
 * display works from. Result_SetLayout settles the sheet by its Japanese name, and
 * Result_PlaceArea and Result_PmShown compare against that same name, so the literals must stay
 * identical. Result_Init wipes captions and items and then lays down a format or a choice with its
 * title per value label; it has to run before anything is judged or formatted.
 */
#include "measure/result_layout.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "settings/paths.h"

#include <QFile>

namespace lm::measure
{

namespace
{
const QString kResultTitle = QStringLiteral("検査機器による検査");

bool exists(const QString& path, const QString& lead)
{
    if (QFile::exists(path))
        return true;
    Msg_Critical(lead + QStringLiteral("\r\nファイル名 = ") + path, kResultTitle);
    return false;
}
} // namespace

// The style is corrected in the caller's variable, so a value such as 7 is told once and stays 0
// from then on. The correction touches the style alone: a body kind of 1 still gets the trailer
// sheet after it.
bool Result_SetLayout(uint8_t& style, int bodyKind, int opacityMeter, LayoutChoice& out)
{
    out = LayoutChoice{};
    if (style > 4) {
        Msg_Info(QStringLiteral("記録簿の様式が指定されていないため4輪車の様式で表示します｡"), kResultTitle);
        style = 0;
    }
    // Style 3 is tested first and so beats the body kind; a body kind of 1 matters only for styles
    // 0, 1 and 2.
    if (style == 3)
        out.layoutName = QStringLiteral("計測結果2輪");
    else if (style == 4 || bodyKind == 1)
        out.layoutName = QStringLiteral("計測結果トレーラー");
    else
        out.layoutName = QStringLiteral("計測結果4輪");
    out.smokeShown = out.layoutName == QStringLiteral("計測結果4輪");
    const QString dir = settings::paths().BmpDir;
    out.layoutFile = cfgpath::join(dir, out.layoutName + QStringLiteral(".gif"));
    if (!exists(out.layoutFile, QStringLiteral("処理に必要な次の画像ファイルが見つかりません｡")))
        return false;
    if (!out.smokeShown)
        return true;
    // A four-wheel sheet needs this picture in the folder even when the opacity picture takes its
    // place below.
    const QString smoke = cfgpath::join(dir, QStringLiteral("黒煙3回.gif"));
    if (!exists(smoke, QStringLiteral("処理に必要な画像ファイルが見つかりません｡")))
        return false;
    out.smokeFile = smoke;
    if (opacityMeter != 0) {
        // The opacity picture is checked like the others: a missing one is named and the screen closes.
        out.smokeFile = cfgpath::join(dir, QStringLiteral("オパシ3回.gif"));
        if (!exists(out.smokeFile, QStringLiteral("処理に必要な画像ファイルが見つかりません｡")))
            return false;
    }
    return true;
}

void Result_Init(ResultView& view, ResultItems& items, const KensaRec& kensa,
                 const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    items.fill(ResultItem{});
    for (int i = 0; i <= 81; ++i)
        view.cap(i).clear();
    // Colours are reset only in this combination; in any other the labels keep the colours they
    // already had.
    if (opt.InputMode == 1 && mes.HistoryJudge == 0)
        for (int i = 0; i <= 81; ++i)
            view.fore(i) = ColBlack;
    // Replaces the whole item, so a label listed twice would keep only its last entry; labels
    // never listed stay at the default item.
    auto put = [&](std::initializer_list<int> labels, int kind, const QString& format,
                   const QString& choice = {}, const QString& title = {}) {
        for (int i : labels)
            items[size_t(i)] = {int16_t(kind), format, choice, title};
    };
    const QString f5 = QStringLiteral("####0");
    put({0, 1, 3, 5, 6, 8, 10, 11, 14, 16, 17, 20, 23, 70}, 1, f5);
    put({2, 4, 7, 9, 12, 13, 15, 18, 19, 21, 22, 24, 25, 26, 71}, 0, f5);
    put({65, 66}, 0, QStringLiteral("###0"));
    put({27, 28}, 0, QStringLiteral("##0.0"));
    put({29, 30, 32, 34}, 1, QStringLiteral("##0.0"));
    put({59}, 2, {}, QStringLiteral("上下"), QStringLiteral("右前照灯上下"));
    put({60}, 2, {}, QStringLiteral("上下"), QStringLiteral("左前照灯上下"));
    put({31}, 2, {}, QStringLiteral("左右"), QStringLiteral("右前照灯左右"));
    put({33}, 2, {}, QStringLiteral("左右"), QStringLiteral("左前照灯左右"));
    put({35, 36, 37, 38}, 1, QStringLiteral("###0"));
    put({39}, 0, QStringLiteral("###0"));
    put({41}, 1, QStringLiteral("#0.0"));
    put({40}, 2, {}, QStringLiteral("＋－"), QStringLiteral("速度計の誤差"));
    put({42, 44}, 0, QStringLiteral("#0.0"));
    put({43}, 0, {}, QStringLiteral("＋－"), QStringLiteral("速度表示灯の誤差"));
    put({45}, 0, {}, QStringLiteral("良否"), QStringLiteral("タイヤの振れ"));
    put({47, 62, 64}, 1, QStringLiteral("#0.0"));
    put({46, 61}, 2, {}, QStringLiteral("ＩＮＯＵＴ"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"));
    put({63}, 2, {}, QStringLiteral("ＩＮＯＵＴ"), QStringLiteral("サイドスリップ"));
    put({48}, 0, {}, QStringLiteral("測定１"), QStringLiteral("警音器"));
    put({50}, 0, {}, QStringLiteral("測定１"), QStringLiteral("定常走行騒音"));
    put({52}, 0, {}, QStringLiteral("測定１"), QStringLiteral("排気騒音測定"));
    put({49, 51, 53}, 0, mes.SoundFormat == 0 ? QStringLiteral("##0") : QStringLiteral("##0.0"));
    put({54}, 1, QStringLiteral("#0.00"));
    put({55}, 0, {}, QStringLiteral("サイクル"), QStringLiteral("エンジンの種類"));
    put({56}, 1, f5);
    put({57}, 0, {}, QStringLiteral("測定２"), QStringLiteral("黒煙測定"));
    const bool opacity = kensa.オパシ計測 == 1;
    // Result_Smoke3 formats the average with this and judges the resulting text, so the number of
    // decimals here also affects the verdict.
    put({58}, 1,
        opacity                        ? QStringLiteral("0.00")
        : mes.SmokeAverageDisplay == 1 ? QStringLiteral("##0")
                                       : QStringLiteral("##0.0"));
    put({67, 68, 69}, 1,
        opacity              ? QStringLiteral("0.000")
        : mes.SmokeUnit == 0 ? QStringLiteral("##0")
                             : QStringLiteral("##0.0"));
}

QChar Result_PlaceArea(const QString& layoutName)
{
    if (layoutName == QStringLiteral("計測結果2輪"))
        return u'2';
    if (layoutName == QStringLiteral("計測結果トレーラー"))
        return u'T';
    return u'4';
}

QChar Result_SmokePlaceArea(int opacityMeter)
{
    return opacityMeter != 0 ? QChar(u'O') : QChar(u'K');
}

// Asks for exactly 1, while Result_SmokePlaceArea takes any non-zero value as an opacity meter.
bool Result_PmShown(const QString& layoutName, int opacityMeter)
{
    return layoutName == QStringLiteral("計測結果4輪") && opacityMeter == 1;
}

} // namespace lm::measure
