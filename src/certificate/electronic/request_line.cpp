#include "certificate/electronic/request_line.h"

#include "certificate/screen/hoteki_records.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/ehoteki_settings.h"
#include "vehicle/vehicle_id.h"

namespace lm::certificate
{

namespace
{

const QString kStoreTitle = QStringLiteral("保安基準適合証データ登録");

QString number(qint64 value)
{
    return QString::number(value);
}

// "yyyymmdd"; a date that is not set (the zero date or none) gives an empty field, never 18991230.
QString dateField(const QDateTime& value)
{
    if (!value.isValid() || value.date() <= QDate(1899, 12, 30))
        return {};
    return value.date().toString(QStringLiteral("yyyyMMdd"));
}

QString wideRequest(const QString& text)
{
    return vb::StrConv(text, vb::vbWide);
}

// Fields 4 and 7: the limited certificate and the inspection kind of the application kind.
QString limitedField(int appKind)
{
    return appKind == kGentei ? QStringLiteral("1") : QStringLiteral("0");
}

QString inspectionKindField(int appKind)
{
    switch (appKind) {
    case kShinkiShoryaku:
    case kShinkiMochikomi:
        return QStringLiteral("0");
    case kYobiShoryaku:
    case kYobiMochikomi:
        return QStringLiteral("1");
    default:
        return QStringLiteral("2");
    }
}

// Field 33: the service's use code of the vehicle's use.
QString useField(int use)
{
    switch (use) {
    case 0:
    case 6:
        return QStringLiteral("4");
    case 1:
        return QStringLiteral("1");
    case 2:
    case 4:
        return QStringLiteral("2");
    case 3:
        return QStringLiteral("3");
    default:
        return QStringLiteral("0");
    }
}

// Fields 27 to 30: the two capacities of a plain capacity, or the two parts of a formula such as
// 2+3/1.5 (before the first "+", and between it and the first "/"). A formula whose "/" comes before its
// "+" has no second part: 0.
QStringList capacityFields(const ShashuRec& m)
{
    const QString& text = m.定員文字;
    const bool plain = text.isEmpty();
    QString first = QStringLiteral("0"), second = QStringLiteral("0");
    const qsizetype plus = text.indexOf(u'+');
    const qsizetype slash = text.indexOf(u'/');
    if (plus >= 0 && slash >= 0) {
        first = text.left(plus);
        if (slash > plus)
            second = text.mid(plus + 1, slash - plus - 1);
    }
    return {plain ? number(m.定員1) : QStringLiteral("0"), plain ? number(m.定員2) : QStringLiteral("0"),
            first, second};
}

// The paper-or-electronic choice of an insurance row as the service counts it: 0 電子, 1 紙, -1 none.
int insuranceKind(const InsuranceRow& row)
{
    if (row.PaperOrE == QStringLiteral("1"))
        return 0;
    if (row.PaperOrE == QStringLiteral("2"))
        return 1;
    return -1;
}

const InsuranceRow& rowInPlace(const HotekiFields& f, int place)
{
    return f.Ins[size_t(qBound(0, f.InsRowPanel[size_t(place)] - 6, 2))];
}

// Fields 39 to 47: the filled insurance rows in their on-screen order, three fields each; the slots
// without a row stay empty.
QStringList insuranceFields(const HotekiFields& f)
{
    QStringList out;
    for (int place = 0; place < 3; ++place) {
        const InsuranceRow& row = rowInPlace(f, place);
        const QString certNo = vb::TrimAll(row.CertNo);
        const QString insurer = vb::TrimAll(row.Insurer);
        if (certNo.isEmpty() && insurer.isEmpty())
            continue;
        const int v = insuranceKind(row);
        out << (v == -1 ? QString() : number(v));
        out << (v == -1 ? QString() : QString(certNo).remove(u'-'));
        out << (v == 1 ? wideRequest(insurer) : QString());
    }
    while (out.size() < 9)
        out << QString();
    return out;
}

// The vehicle row keeps one odometer flag per visit slot 1 to 5.
bool visitKnown(const HotekiState& s)
{
    return s.HtkIndex.入庫回数 >= 1 && s.HtkIndex.入庫回数 <= 5;
}

// Field 49: the odometer exchange of the visit plus the stored unit (0 km, 2 mile). Without a visit
// there is no exchange flag to read: the field stays empty and the writer refuses the line.
QString odometerField(const HotekiState& s)
{
    if (!visitKnown(s))
        return QString();
    return number(s.HtkSharyo.ODOメーター交換[size_t(s.HtkIndex.入庫回数)] + s.HtkHoteki.距離計単位);
}

} // namespace

QStringList RequestLine_Fields(const HotekiSnapshot& stored)
{
    const HotekiFields& f = stored.f;
    const HotekiState& s = stored.s;
    const HotekiRec& c = s.HtkHoteki;
    const HokenRec& h = s.HtkHoken;
    const ShashuRec& m = s.HtkShashu;
    const bool plated = s.CurChukoShinki == 0;
    bool paperInsurance = false;
    for (const InsuranceRow& row : f.Ins)
        paperInsurance = paperInsurance || insuranceKind(row) > 0;

    QStringList out;
    out << QStringLiteral("D00") << number(c.交付番号) << settings::eHotekiIni().WorkplaceId
        << limitedField(s.AppKind) << (s.HtkCarModel.・種別 == 2 ? QStringLiteral("1") : QStringLiteral("0"))
        << number(c.申請種別) << inspectionKindField(s.AppKind) << dateField(c.適合証交付日) << c.交付者ID
        << Text_KeepAlnum(h.車台番号);
    out << c.検査員ID1 << dateField(c.検査日1) << c.検査員ID2 << dateField(c.検査日2) << c.検査員ID3
        << dateField(c.検査日3) << c.検査員ID4 << dateField(c.検査日4) << c.検査員ID5 << dateField(c.検査日5);
    for (const QString& part : CarID_Parts(s.EditCarId))
        out << (plated ? part : QString());
    out << wideRequest(s.HtkKokyaku.使用者) << wideRequest(s.HtkKokyaku.使用者住所);
    out << capacityFields(m);
    out << number(m.積載量1) << number(m.積載量2) << useField(s.HtkSharyo.用途) << number(m.総重量1)
        << number(m.総重量2);
    out << (h.残日数 == 1 ? dateField(h.最終申請日) : QString());
    out << (paperInsurance ? dateField(h.保険期間自) : QString())
        << (paperInsurance ? dateField(h.保険期間至) : QString());
    out << insuranceFields(f);
    out << number(c.距離計表示) << odometerField(s) << number(c.自重計確認) << wideRequest(c.備考);
    return out;
}

QStringList RequestLine_FieldsFromScreen(const HotekiSnapshot& screen)
{
    return RequestLine_Fields(Hoteki_RecordsFromScreen(screen));
}

RequestBytes RequestLine_Bytes(const QStringList& fields)
{
    RequestBytes out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        bool ok = true;
        const QByteArray bytes = cp932::encode(fields[i], &ok);
        if (!ok || fields[i].contains(u',')) {
            out.bytes.clear();
            out.refusedField = int(i) + 1;
            return out;
        }
        if (i > 0)
            out.bytes += ',';
        out.bytes += bytes;
    }
    out.bytes += "\r\n";
    return out;
}

QString RequestFile_Path(const HotekiState& s, const QString& extension)
{
    // No folder set names no file (never one in the process's current folder).
    const QString folder = settings::eHotekiIni().EHotekiWaitUploadDir;
    return folder.isEmpty() ? QString() : cfgpath::join(folder, s.EditCarId + extension);
}

bool EHoteki_CsvWrite(const HotekiSnapshot& stored)
{
    const QString name = stored.s.EditCarId + QStringLiteral(".csv");
    if (!FileName_Check(name, kStoreTitle))
        return false;
    const QString path = RequestFile_Path(stored.s, QStringLiteral(".csv"));
    const QString kept = QStringLiteral("\r\n保適データは登録されています｡");
    // A request refused leaves no earlier request of the vehicle waiting to be uploaded as this one.
    const auto dropped = [&path] {
        return ini::ExchangeFile_DroppedText(ini::DropExchangeFile(path), QStringLiteral("要求ファイル"));
    };
    if (path.isEmpty()) {
        Msg_Critical(QStringLiteral("電子保適の要求ファイルを書き出せませんでした｡\r\n") +
                         QStringLiteral("要求ファイルのフォルダが決まっていません(eHoteki.ini)｡") + kept,
                     kStoreTitle);
        return false;
    }
    if (!visitKnown(stored.s)) {
        Msg_Critical(QStringLiteral("電子保適の要求ファイルを書き出せませんでした｡\r\n入庫回数(") +
                         number(stored.s.HtkIndex.入庫回数) +
                         QStringLiteral(")の入庫が無いため走行距離計の交換を読めません｡") + dropped() + kept,
                     kStoreTitle);
        return false;
    }
    const RequestBytes line = RequestLine_Bytes(RequestLine_Fields(stored));
    if (line.refusedField != 0) {
        Msg_Exclamation(QStringLiteral("電子保適の要求ファイルに書けない文字があります(項目") +
                            number(line.refusedField) + QStringLiteral(")｡") + dropped() + kept,
                        kStoreTitle);
        return false;
    }
    if (!File_SaveExchange(path, line.bytes)) {
        Msg_Critical(QStringLiteral("電子保適の要求ファイルを書き出せませんでした｡\r\n") + path + kept,
                     kStoreTitle);
        return false;
    }
    return true;
}

} // namespace lm::certificate
