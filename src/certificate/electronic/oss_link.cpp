#include "certificate/electronic/oss_link.h"

#include "base/text_helpers.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/screen_handover.h"
#include "lmstool/code_list.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/ehoteki_settings.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFileInfo>

namespace lm::certificate
{

namespace
{

const QString kOssTitle = QStringLiteral("電子保適連携");
const QString kProgramName = QStringLiteral("OssBridge.exe");

// "yyyy/mm/dd"; a date that is not set gives an empty value, never 1899/12/30.
QString dateValue(const QDateTime& value)
{
    if (!value.isValid() || value.date() <= QDate(1899, 12, 30))
        return {};
    return value.date().toString(QStringLiteral("yyyy/MM/dd"));
}

// The name of a code in a code list; empty when the list has no such code or names it 該当なし (or, for
// a body shape, その他).
QString codeName(const QString& kind, int code, bool otherIsEmpty = false)
{
    const std::optional<QString> name = CodeList_Name(kind, code);
    if (!name || *name == QStringLiteral("該当なし") || (otherIsEmpty && *name == QStringLiteral("その他")))
        return {};
    return *name;
}

// 有効期間: the calendar years from the current to the new expiry, when both are set.
QString validityYears(const HotekiFields& f)
{
    const QDate from = f.imDate1[4].Value;
    const QDate to = f.imDate1[5].Value;
    if (!from.isValid() || !to.isValid())
        return {};
    return QString::number(to.year() - from.year());
}

// 定員1-3 and 幼専: the plain capacities, or the two parts of a formula such as 2+3/1 (infants after the
// "+"); a formula without both "+" and "/" leaves all four empty.
std::array<QString, 4> capacityValues(const ShashuRec& m)
{
    const QString& text = m.定員文字;
    if (text.isEmpty())
        return {QString::number(m.定員1), QString::number(m.定員2), QString::number(m.定員3), QString()};
    const qsizetype plus = text.indexOf(u'+');
    const qsizetype slash = text.indexOf(u'/');
    if (plus < 0 || slash < 0)
        return {};
    return {text.left(plus), QString(), QString(),
            slash > plus ? text.mid(plus + 1, slash - plus - 1) : QString()};
}

// One [自賠責n] section: the row's insurer, certificate number, period and holder.
struct InsuranceSection {
    int row; // 1-3
    QDateTime from, to;
    bool fromSet, toSet;
};

QStringList insuranceLines(const HokenRec& h)
{
    const QString certNo[3] = {h.証明書番号1, h.証明書番号2, h.証明書番号3};
    const QString insurer[3] = {h.保険会社名1, h.保険会社名2, h.保険会社名3};
    const QString holder[3] = {h.保険契約者1, h.保険契約者2, h.保険契約者3};
    const QDateTime none;
    // The newest row first: row ③ runs to the end of the new insurance, row ② covers the old one up to
    // its end, row ① from the start of the old insurance.
    std::vector<InsuranceSection> sections;
    const InsuranceSection first{1, h.保険期間自, h.保険期間自控, true, true};
    if (!vb::TrimAll(certNo[2]).isEmpty())
        sections = {{3, none, h.保険期間至, false, true}, {2, h.保険期間自控, none, true, false}, first};
    else if (!vb::TrimAll(certNo[1]).isEmpty())
        sections = {{2, h.保険期間自控, h.保険期間至, true, true}, first};
    else if (!vb::TrimAll(certNo[0]).isEmpty())
        sections = {first};
    QStringList out;
    int n = 0;
    for (const InsuranceSection& sec : sections) {
        const int i = sec.row - 1;
        out << QStringLiteral("[自賠責%1]").arg(++n) << QStringLiteral("保険会社名=") + insurer[i]
            << QStringLiteral("証書番号=") + certNo[i]
            << QStringLiteral("期間自=") + (sec.fromSet ? dateValue(sec.from) : QString())
            << QStringLiteral("期間至=") + (sec.toSet ? dateValue(sec.to) : QString())
            << QStringLiteral("申込人=") + holder[i];
    }
    return out;
}

} // namespace

QString OssLink_FileName(const QString& editCarId)
{
    const std::array<QString, 4> parts = CarID_Parts(editCarId);
    return parts[0] + parts[1] + parts[2] + parts[3] + QStringLiteral(".txt");
}

std::optional<QByteArray> OssLink_Bytes(const HotekiSnapshot& stored, QString* refusal)
{
    const HotekiFields& f = stored.f;
    const HotekiState& s = stored.s;
    const HokenRec& h = s.HtkHoken;
    const SharyoRec& v = s.HtkSharyo;
    const ShashuRec& m = s.HtkShashu;
    const int slot = s.HtkIndex.入庫回数;
    const int mileage = slot >= 1 && slot <= 5 ? v.検査時走行距離[size_t(slot)] : 0;
    const std::array<QString, 4> parts = CarID_Parts(s.EditCarId);
    const std::array<QString, 4> capacity = capacityValues(m);
    const auto n = [](qint64 value) { return QString::number(value); };

    QStringList lines;
    lines << QStringLiteral("[検査証]")
          << QStringLiteral("登録番号=") + QStringList(parts.begin(), parts.end()).join(u'-')
          << QStringLiteral("車台番号=") + h.車台番号
          << QStringLiteral("種別=") + codeName(QStringLiteral("種別"), s.HtkCarModel.・種別)
          << QStringLiteral("用途=") + codeName(QStringLiteral("用途"), v.用途)
          << QStringLiteral("自事=") + codeName(QStringLiteral("自事"), v.自事)
          << QStringLiteral("形状=") + codeName(QStringLiteral("車体形状"), s.HtkCarModel.形状コード, true)
          << QStringLiteral("満了日=") + dateValue(h.車検満了日)
          << QStringLiteral("有効期間=") + validityYears(f) << QStringLiteral("走行距離=") + n(mileage)
          << QStringLiteral("距離単位=") +
                 (s.HtkHoteki.距離計単位 == 2 ? QStringLiteral("Mile") : QStringLiteral("Km"))
          << QStringLiteral("使用者氏名=") + vb::StrConv(s.HtkKokyaku.使用者, vb::vbWide)
          << QStringLiteral("使用者住所=") + vb::StrConv(s.HtkKokyaku.使用者住所, vb::vbWide)
          << QStringLiteral("使用者代表=") << QStringLiteral("定員1=") + capacity[0]
          << QStringLiteral("定員2=") + capacity[1] << QStringLiteral("定員3=") + capacity[2]
          << QStringLiteral("幼専=") + capacity[3] << QStringLiteral("積載量1=") + n(m.積載量1)
          << QStringLiteral("積載量2=") + n(m.積載量2) << QStringLiteral("積載量3=") + n(m.積載量3)
          << QStringLiteral("総重量1=") + n(m.総重量1) << QStringLiteral("総重量2=") + n(m.総重量2)
          << QStringLiteral("総重量3=") + n(m.総重量3);
    lines << insuranceLines(h);
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::optional<QByteArray> b = cp932::encodeExact(line);
        if (!b) {
            // The application would read a "?" for the character: the file is not written.
            if (refusal)
                *refusal = Cp932_RefusalText(line.section(u'=', 0, 0), cp932::unencodable(line),
                                             QStringLiteral("連携ﾌｧｲﾙ"));
            return std::nullopt;
        }
        bytes += *b + "\r\n";
    }
    return bytes;
}

std::optional<OssCommand> Oss_FileWrite(const HotekiSnapshot& stored)
{
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    const QString program = cfgpath::toLocal(e.OssPath + kProgramName);
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        Msg_Exclamation(
            QStringLiteral("連携アプリが見つかりませんでした。\r\n正しく設定されているか確認して下さい。"),
            kOssTitle, 0);
        return std::nullopt;
    }
    const QString name = OssLink_FileName(stored.s.EditCarId);
    if (!FileName_Check(name, kOssTitle))
        return std::nullopt;
    const QString dir = cfgpath::withoutTrailingSeparator(e.OssDataDir);
    const QString path = cfgpath::join(dir, name);
    // The data folder is made when missing, one level only: its parent is the certificate service's
    // folder, which the settings made.
    QString refusal;
    // A file refused or not written leaves no earlier one of the vehicle for the application to take.
    const auto dropped = [&path] {
        return ini::ExchangeFile_DroppedText(ini::DropExchangeFile(path), QStringLiteral("連携ﾌｧｲﾙ"));
    };
    const std::optional<QByteArray> bytes = OssLink_Bytes(stored, &refusal);
    if (!bytes) {
        Msg_Exclamation(refusal + QStringLiteral("\r\n") +
                            QStringLiteral("保適データを書き出せませんでした。") + dropped(),
                        kOssTitle, 0);
        return std::nullopt;
    }
    if ((!QFileInfo(dir).isDir() && !QDir().mkdir(dir)) || !File_SaveExchange(path, *bytes)) {
        Msg_Exclamation(QStringLiteral("保適データを書き出せませんでした。") + dropped(), kOssTitle, 0);
        return std::nullopt;
    }
    return OssCommand{QFileInfo(program).absoluteFilePath(), QFileInfo(path).absoluteFilePath()};
}

} // namespace lm::certificate
