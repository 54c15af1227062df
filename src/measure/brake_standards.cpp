/*
 * Converts brake limits between percent of the weight and N/kg and turns measured forces into
 * ratios in either unit. One table function hands out a converted copy, the other rewrites the
 * settings it is given. The unit switch runs that rewrite on limits freshly loaded from the line's
 * file, and the settings in memory follow only after the write has succeeded. The tester check is
 * independent of this and compares axle weights with a capacity.
 */
#include "measure/brake_standards.h"

#include "platform/ini/ini_file.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/key_values.h"
#include "settings/mesinit_table.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QFileInfo>
#include <cmath>

namespace lm::measure
{

namespace
{

// Counts the characters after the first point: "##0.0" gives 1, "0.000" gives 3, a format without
// a point 0.
int decimalsOf(const QString& format)
{
    const qsizetype dot = format.indexOf(u'.');
    return dot < 0 ? 0 : int(format.size() - dot - 1);
}
} // namespace

float BrakePercent_ToNkg(float value)
{
    return float(std::trunc(double(value) * 0.098 * 100) / 100);
}

float BrakeNkg_ToPercent(float value)
{
    // The hundredths digit is found by comparing whole hundredths with ten times the whole tenths:
    // 0.78 gives q = 7.959 and 795 - 790 = 5, so 79 tenths become 80. For 0.5 both sides are 510
    // and q comes back with its further digits.
    const float q = float(double(value) / 0.098);
    const float q100 = q * 100.0f;
    const float q10 = q * 10.0f;
    if (std::floor(q100) - std::floor(q10) * 10 > 0)
        return float((std::floor(q10) + 1) / 10);
    return q;
}

BrakeTable BrakeStd_Get(int unit, const settings::MesIniSettings& mes)
{
    BrakeTable t = mes.BrakeStd;
    if (unit == mes.BrakeUnit)
        return t;
    // The table's own unit picks the direction. Nothing is rounded to a number format here, so the
    // copy can differ from what BrakeStd_Convert stores: 0.5 N/kg becomes 5.102041 here, but 5.1
    // there with one decimal.
    for (auto& column : t)
        for (float& v : column)
            v = mes.BrakeUnit != 0 ? BrakeNkg_ToPercent(v) : BrakePercent_ToNkg(v);
    return t;
}

float BrakeRatio_Down(float force, qint32 weight, int unit, RatioOptions options)
{
    if (weight == 0)
        return 0;
    if (unit == 0) {
        const float r = float(double(force) / weight * 100);
        const float t = r * 10.0f;
        return float(std::floor(t) / 10);
    }
    const double x = double(force) / weight;
    const int s = options.nDecimals != 0 ? 1000 : 100;
    // The shortest form of the Single keeps at most seven significant digits; cut at the point.
    const float scaled = float(x * s);
    // A plain cut would turn a near miss such as 489.99997 into 489; with seven digits it prints
    // as 490. From ten million on the text takes exponent form, where the part before the point is
    // not the whole number, so the value itself is cut.
    const QString shortest = QString::number(scaled, 'g', 7);
    const double whole =
        shortest.contains(u'e') ? std::trunc(double(scaled)) : shortest.section(u'.', 0, 0).toDouble();
    return float(whole / s);
}

float BrakeRatio_Up(float force, qint32 weight, int unit, RatioOptions options)
{
    if (weight == 0)
        return 0;
    if (unit == 0) {
        const float x = float(double(force) / weight * 100);
        const float a = float(std::floor(x * 10.0f) * 10);
        const float b = float(std::floor(x * 100.0f));
        return float(a / 100.0 + (a != b ? 0.1 : 0));
    }
    // With two decimals, 0.0784 compares 70 with 78 and is raised from 0.07 to 0.08; with three it
    // compares 780 with 784 and gives 0.079. nDiffTruncate 1 keeps 0.07 and 0.078; the percent
    // branch above ignores it.
    const float x = float(double(force) / weight);
    const bool raise = options.nDiffTruncate != 1;
    if (options.nDecimals != 0) {
        const float a = float(std::floor(x * 1000.0f) * 10);
        const float b = float(std::floor(x * 10000.0f));
        return float(a / 10000.0 + (a != b && raise ? 0.001 : 0));
    }
    const float a = float(std::floor(x * 100.0f) * 10);
    const float b = float(std::floor(x * 1000.0f));
    return float(a / 1000.0 + (a != b && raise ? 0.01 : 0));
}

QString BrakeValue_Text(float value)
{
    return QString::number(value, 'g', 7);
}

void BrakeStd_Convert(settings::MesIniSettings& mes, int newUnit)
{
    if (newUnit == mes.BrakeUnit)
        return;
    const auto convert = [&](float v) {
        return newUnit != 0 ? BrakePercent_ToNkg(v) : BrakeNkg_ToPercent(v);
    };
    QString format = mes.BrakeUnitFormat[newUnit == 0 ? 0 : 1];
    if (format.isEmpty())
        format = newUnit == 0 ? QStringLiteral("##0.0")
                              : (mes.BrakeNDecimals != 0 ? QStringLiteral("0.000") : QStringLiteral("0.00"));
    const int decimals = decimalsOf(format);
    for (int row = 0; row <= 10; ++row) {
        // Row 7 keeps its unrounded conversion, and only in the first column; its second column
        // stays as it was.
        if (row == BrStartPoint) {
            mes.BrakeStd[0][row] = convert(mes.BrakeStd[0][row]);
            continue;
        }
        for (int kind = 0; kind < 2; ++kind)
            mes.BrakeStd[kind][row] = float(vb::roundHalfAway(convert(mes.BrakeStd[kind][row]), decimals));
    }
    mes.BrakeUnit = newUnit;
}

bool BrakeUnit_Convert(int newUnit, bool showMessage, int lineNo)
{
    return BrakeUnit_Convert(newUnit, showMessage, lineNo, settings::MesIni_Path(lineNo == 2 ? 1 : 0));
}

bool BrakeUnit_Convert(int newUnit, bool showMessage, int lineNo, const QString& file)
{
    using namespace settings;
    const int line = lineNo == 2 ? 1 : 0;
    const QString title = QStringLiteral("検査ライン側ブレーキ単位確認");
    // Converted from the limits the file holds under its lock, not from a copy read earlier: a file that
    // another workstation converted already is left as it is.
    MesIniSettings converted;
    // Because the unit starts as newUnit and the status as failed, an empty file name skips the
    // write and ends in the error branch below with memory untouched.
    int oldUnit = newUnit;
    QString badKey;
    ini::WriteReport r;
    r.status = ini::WriteStatus::Failed;
    if (!file.isEmpty())
        r = ini::WriteFiles(
            {ini::FileWrite{file, {}, nullptr, [&]() -> std::optional<QList<ini::ProfileKey>> {
                                converted = MesIni_Load(file);
                                oldUnit = converted.BrakeUnit;
                                // The file already has this unit, so there are no keys to write.
                                // converted still holds its limits, and the lines after the write
                                // copy them into memory.
                                if (oldUnit == newUnit)
                                    return QList<ini::ProfileKey>();
                                BrakeStd_Convert(converted, newUnit);
                                const MesTexts texts =
                                    MesIni_Texts(MesIni_Plan(MesPlan::BrakeUnit), converted);
                                badKey = texts.badKey;
                                if (!badKey.isEmpty())
                                    return std::nullopt;
                                return texts.keys;
                            }}});
    if (!r.ok()) {
        Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") +
                            QFileInfo(file.isEmpty() ? MesIni_FileName(line) : file).fileName() +
                            QStringLiteral("]に書き込めません｡\r\nブレーキの基準値は換算されていません｡"),
                        title);
        return false;
    }
    // The unit and the table must change together, since BrakeStd_Get reads the table according to
    // BrakeUnit.
    MesIniSettings& m = mesIni(line);
    m.BrakeUnit = newUnit;
    m.BrakeStd = converted.BrakeStd;
    if (showMessage && oldUnit != newUnit) {
        const QString pct = QStringLiteral("％"), nkg = QStringLiteral("N/㎏");
        Msg_Info(QStringLiteral("ブレーキ合否判定用の保安基準と社内基準を\r\n") + (oldUnit == 0 ? pct : nkg) +
                     QStringLiteral("単位から") + (newUnit == 0 ? pct : nkg) +
                     QStringLiteral("単位に換算しました｡"),
                 title);
    }
    return true;
}

int BrakeTester_Capacity(int rangeCode)
{
    switch (rangeCode) {
    case 0:
        return 1500;
    case 1:
        return 3000;
    case 2:
        return 10000;
    case 3:
        return 3500;
    default:
        return 3600;
    }
}

bool LineBrakeFit(int rangeCode, int ff, int fr, int rf, int rr, int modelKind, bool largeLineLimit)
{
    const int cap = BrakeTester_Capacity(rangeCode);
    // The driver's 55 kg counts on the first axle alone: range code 0 carries 1500, so ff may be
    // 1445 but not 1446.
    if (ff + 55 > cap || fr > cap || rf > cap || rr > cap)
        return false;
    if (largeLineLimit) {
        if (modelKind == 2 && rangeCode == 2)
            return false;
        if ((fr > 0 || rf > 0) && rangeCode != 2)
            return false;
    }
    return true;
}

std::array<bool, 2> LineBrakeFit_Check(int ff, int fr, int rf, int rr, int modelKind)
{
    const bool limit = settings::sysInt(settings::sysinit::kLightOnLargeLineLimit) == 1;
    std::array<bool, 2> fit{};
    for (int line = 0; line < 2; ++line)
        fit[size_t(line)] =
            LineBrakeFit(settings::MesIni_Fresh(line).BrakeMaxRange, ff, fr, rf, rr, modelKind, limit);
    return fit;
}

} // namespace lm::measure
