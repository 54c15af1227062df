#include "setup/prtini_ocr.h"

#include "base/text_helpers.h"
#include "settings/prtinit_settings.h"
#include "setup/meas_file.h"
#include "setup/prtini_basic.h"
#include "setup/prtini_common.h"

namespace lm::setup
{

namespace
{

using settings::prtIni;
namespace k = settings::prtinit;

QString ocrNum(int v)
{
    return QString::number(v);
}

QString trimmedRight(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

QString padded(const QString& s, int n)
{
    return s.size() >= n ? s : s + QString(n - s.size(), u' ');
}

} // namespace

QString WorkshopCode_Text(const QString& a, const QString& b)
{
    return QStringLiteral("[") + padded(a, 2) + u'-' + padded(b, 5) + u']';
}

QString CertCode_Legend(int i)
{
    const QString reg =
        QStringLiteral("1 保・自提出\r\n2 保適証取得\r\n3 自賠責提出\r\n8 保適証照会\r\n9 自賠責照会\r\n");
    const QString light = QStringLiteral("1 保・自提出\r\n2 保適証提出\r\n3 自賠責提出\r\n");
    switch (i) {
    case 2:
        return QStringLiteral("1 書面提出\r\n2 情報取得\r\n3 預託金解除\r\n5 譲渡証照会\r\n");
    case 4:
    case 5:
    case 7:
        return light;
    case 6:
        return QStringLiteral("3 自賠責提出\r\n");
    case 8:
        return QStringLiteral("1 書面提出\r\n2 預託金解除\r\n");
    default:
        return reg;
    }
}

QString CertCode_Filter(const QString& legend, const QString& text)
{
    const QStringList words =
        QString(legend).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).split(u' ', Qt::SkipEmptyParts);
    QString out;
    for (QChar c : text)
        if (words.contains(QString(c)))
            out += c;
    return out;
}

QString CertCode_Refusal(const QString& legend)
{
    const QStringList words =
        QString(legend).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).split(u' ', Qt::SkipEmptyParts);
    QStringList codes;
    for (const QString& w : words)
        if (w.size() == 1 && w[0].isDigit())
            codes << w;
    return QStringLiteral("この欄に入るのは ") + codes.join(u'・') + QStringLiteral(" の記号です｡");
}

PrtOcrSnapshot PrtOcr_Fill()
{
    const settings::PrtIniSettings& p = prtIni();
    PrtOcrSnapshot s;
    s.companyText = Lines_Join(p.OcrCompany, 7);
    s.examineeName = Lines_Join(p.ExamineeName, 2);
    s.examineeAddr = Lines_Join(p.ExamineeAddress, 2);
    const QString code = p.cond2.S[k::c2::kWorkshopCode];
    // The padding blanks are the stored form's, not the code's: a box full of them would take no typing.
    s.workshopA = trimmedRight(code.left(2));
    s.workshopB = trimmedRight(code.mid(3, 5));
    s.textUseEnabled.fill(true);
    // The remarks of the light no. 1 and no. 2 forms are not printed: never filled, written unmarked.
    s.textUseEnabled[3] = s.textUseEnabled[4] = false;
    for (int i = 0; i < 7; ++i) {
        s.textUse[size_t(i)] =
            s.textUseEnabled[size_t(i)] ? ocrNum(p.OcrRemarkExaminee[size_t(i)][0]) : QStringLiteral("0");
        s.textUse[size_t(7 + i)] = ocrNum(p.OcrRemarkExaminee[size_t(i)][1]);
    }
    for (int c = 0; c < 2; ++c) {
        const settings::OcrPrintSet& o = p.OcrPrtSet[size_t(c)];
        OcrClassValues& v = s.cls[size_t(c)];
        v.combo = {ocrNum(o.Style),           ocrNum(o.ChassisDigits),  ocrNum(o.ChassisForm),
                   ocrNum(o.MidStyle),        ocrNum(o.MidChassisForm), ocrNum(o.CityForm),
                   ocrNum(o.RegistrationForm)};
        v.font = o.Font;
        v.office = o.OfficeName;
        v.chassisMode = ocrNum(o.ChassisDigitMode);
        v.digitsOnly = ocrNum(o.ChassisDigitsOnly);
        v.newChassisMode = ocrNum(o.MidChassisDigitMode);
    }
    s.light2019 = ocrNum(p.cond4.I[k::c4::kLightOcr2019]);
    for (int i = 0; i < 9; ++i)
        s.certDefault[size_t(i)] = p.OcrCertPresets.value(i);
    s.proxyUse = ocrNum(p.cond4.I[k::c4::kPowerOfAttorney]);
    s.requestUse = ocrNum(p.cond4.I[k::c4::kRequestForm]);
    s.proxyLayout = p.AttorneyLayout();
    s.requestLayout = p.RequestLayout();
    s.agentName = Lines_Join(p.AttorneyName, 2);
    s.agentAddr = Lines_Join(p.AttorneyAddress, 2);
    for (int i = 0; i < 6; ++i)
        s.pos5[size_t(i)] = Single_Shown(p.FormPos[size_t(i)]);
    for (int i = 0; i < 8; ++i)
        s.pos14[size_t(i)] = Single_Shown(p.FormPos[size_t(48 + i)]);
    for (int i = 0; i < 4; ++i)
        s.pos13[size_t(i)] = Single_Shown(p.FormPos[size_t(44 + i)]);
    return s;
}

void PrtOcr_ChassisRule(PrtOcrSnapshot& s, int cls)
{
    OcrClassValues& v = s.cls[size_t(cls)];
    v.digitsOnlyEnabled = v.chassisMode.toInt() != 2;
    if (!v.digitsOnlyEnabled)
        v.digitsOnly = QStringLiteral("0");
}

void PrtOcr_ProxyOffset(PrtOcrSnapshot& s, int index)
{
    if (index < 2 && s.requestUse.toInt() == 0)
        s.pos13[size_t(index + 2)] = s.pos13[size_t(index)];
}

QList<ini::ProfileKey> PrtOcr_Keys(const PrtOcrSnapshot& s)
{
    const settings::PrtIniSettings& p = prtIni();
    const QStringList& key = p.PrtIniKey4;
    QList<ini::ProfileKey> out;
    const auto put = [&out](const QString& section, const QString& name, const QString& v) {
        out.push_back({section, name, v.isNull() ? QStringLiteral("") : v});
    };
    const auto lines = [&](int base, const QString& text, int count) {
        const QStringList l = Lines_Split(text, count);
        for (int i = 0; i < count; ++i)
            put(k::kCond4, key[base] + QString::number(i), l[i]);
    };
    put(k::kCond2, p.PrtIniKey2[k::c2::kWorkshopCode], WorkshopCode_Text(s.workshopA, s.workshopB));
    lines(0, s.companyText, 7);
    lines(1, s.examineeName, 2);
    lines(2, s.examineeAddr, 2);
    for (int i = 0; i < 7; ++i) {
        put(k::kCond4, key[54 + i], s.textUse[size_t(i)]);
        put(k::kCond4, key[61 + i], s.textUse[size_t(7 + i)]);
    }
    for (int c = 0; c < 2; ++c) {
        const OcrClassValues& v = s.cls[size_t(c)];
        const int first = c == 0 ? 3 : 15;
        const QString values[12] = {v.combo[0], v.chassisMode,    v.combo[1], v.combo[2],
                                    v.combo[3], v.newChassisMode, v.combo[4], v.combo[5],
                                    v.combo[6], v.office,         v.font,     v.digitsOnly};
        for (int i = 0; i < 12; ++i)
            put(k::kCond4, key[first + i], values[i]);
    }
    put(k::kCond4, key[k::c4::kPowerOfAttorney], s.proxyUse);
    put(k::kCond4, key[k::c4::kPowerOfAttorneyLayout], s.proxyLayout);
    put(k::kCond4, key[k::c4::kRequestForm], s.requestUse);
    put(k::kCond4, key[k::c4::kRequestLayout], s.requestLayout);
    lines(70, s.agentName, 2);
    lines(71, s.agentAddr, 2);
    for (int i = 0; i < 9; ++i)
        put(k::kCond4, key[78 + i], s.certDefault[size_t(i)]);
    put(k::kCond4, key[k::c4::kLightOcr2019], s.light2019);
    for (int i = 0; i < 6; ++i)
        put(k::kPos, p.FormPosKey[i], Number_Text(s.pos5[size_t(i)]));
    for (int i = 0; i < 4; ++i)
        put(k::kPos, p.FormPosKey[44 + i], Number_Text(s.pos13[size_t(i)]));
    for (int i = 0; i < 8; ++i)
        put(k::kPos, p.FormPosKey[48 + i], Number_Text(s.pos14[size_t(i)]));
    return out;
}

} // namespace lm::setup
