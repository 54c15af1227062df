#include "jobs/equipment/eco_export.h"

#include "base/messages.h"
#include "lmstool/code_list.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "store/wheelbase_master.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QSaveFile>
#include <cmath>

namespace lm::soubi
{

namespace
{

// A text field: commas and line breaks would split the record, so they become blanks.
QString ecoText(const QString& v)
{
    QString t = v;
    for (QChar& c : t)
        if (c == u',' || c == u'\r' || c == u'\n')
            c = u' ';
    return t.trimmed();
}

// Numbers in plain decimal form: whole numbers without a point, others with the digits they need.
QString number(double v)
{
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 7);
}

QString date(const QDateTime& d, const QString& pattern)
{
    return d.isValid() ? d.toString(pattern) : QString();
}

} // namespace

std::optional<QString> Soubi_EcoLine(const SoubiState& s, QString& reason)
{
    const QString id = RegNo_Convert(s.SbCarId, 1);
    const std::optional<CodeEntry> office = CodeList_EntryNamed(QStringLiteral("支局名"), id.mid(4, 4));
    if (!office) {
        reason = QStringLiteral("支局ｺｰﾄﾞの取得に失敗しました。");
        return std::nullopt;
    }
    QString branch = office->codeText.left(5).trimmed();
    for (QChar& c : branch) {
        const QChar u = c.toUpper();
        if (u == u'A')
            c = u'9';
        else if (u == u'B')
            c = u'8';
        else if (u == u'C')
            c = u'7';
    }
    const std::optional<QString> carName = CodeList_Name(QStringLiteral("車名"), s.model.車名コード);
    if (!carName) {
        reason = QStringLiteral("車名の取得に失敗しました。");
        return std::nullopt;
    }
    const std::optional<QString> shape = CodeList_Name(QStringLiteral("車体形状"), s.model.形状コード);
    if (!shape) {
        reason = QStringLiteral("車体形状の取得に失敗しました。");
        return std::nullopt;
    }
    QString type = s.model.型式;
    int16_t wheelbase = 0;
    Wheelbase_Lookup(type, *carName, wheelbase, 0);
    const CarModelRec& m = s.model;
    const QString ymd = QStringLiteral("yyyy/MM/dd");
    QStringList f = {
        id.mid(0, 4),
        id.mid(4, 4),
        id.mid(8, 3),
        id.mid(11, 1),
        ecoText(branch),
        ecoText(s.index.受注番号),
        date(s.index.完成予定, ymd),
        date(s.index.受付日, ymd),
        ecoText(s.index.受付店舗),
        ecoText(s.index.受付者),
        ecoText(s.kokyaku.使用者),
        ecoText(s.kokyaku.使用者住所),
        ecoText(s.kokyaku.依頼者),
        ecoText(s.kokyaku.依頼者住所),
        ecoText(s.kokyaku.依頼者郵便番号),
        ecoText(s.kokyaku.MailAdrs),
        ecoText(s.kokyaku.依頼者電話),
        number(s.sharyo.自事),
        number(s.sharyo.用途),
        number(s.sharyo.記録簿),
        date(s.sharyo.初度登録, QStringLiteral("yyyy/MM")),
        ecoText(s.sharyo.車台番号),
        number(s.sharyo.走行距離[0]),
        date(s.sharyo.車検満了日, ymd),
        ecoText(*carName),
        number(m.車名コード),
        ecoText(vb::Format(QVariant(s.sharyo.型式指定), QStringLiteral("00000")) + s.sharyo.類別区分),
        ecoText(m.型式),
        ecoText(*shape),
        number(m.形状コード),
        ecoText(m.原動機型式),
        number(m.定員1),
        number(m.定員2),
        number(m.積載量1),
        number(m.積載量2),
        number(m.車両重量),
        number(m.総重量1),
        number(m.総重量2),
        number(m.長さ),
        number(m.幅),
        number(m.高さ),
        ecoText(m.排気量 + (m.排気量kw != 0 ? QStringLiteral("kw") : QString())),
        number(m.前前軸重),
        number(m.前後軸重),
        number(m.後前軸重),
        number(m.後後軸重),
        number(m.右灯高さ),
        number(m.左灯高さ),
        number(m.・種別),
        number(m.・前照灯数),
        number(m.・速度検出),
        number(m.・駐車位置),
        number(m.・軸操舵),
        number(m.・エンジン),
        number(m.・燃料種類),
        number(m.・分離),
        ecoText(m.通称名),
        number(wheelbase)};
    return f.join(u',') + QStringLiteral("\r\n");
}

QString Soubi_EcoPath(const SoubiState& s)
{
    const QString id = RegNo_Convert(s.SbCarId, 1);
    for (const QChar c : id)
        if (c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u'.' || c == u':')
            return QString();
    if (id.isEmpty() || s.set.CsvDataDir.isEmpty())
        return QString();
    return QDir(s.set.CsvDataDir).filePath(QStringLiteral("PUT/") + id + QStringLiteral(".CSV"));
}

bool Soubi_EcoExport(const SoubiState& s)
{
    QString reason;
    std::optional<QString> line = Soubi_EcoLine(s, reason);
    const QString path = Soubi_EcoPath(s);
    if (line && path.isEmpty())
        reason = QStringLiteral("車両IDがﾌｧｲﾙ名になりません。");
    if (line && !path.isEmpty()) {
        QSaveFile f(path);
        const QByteArray bytes = cp932::encode(*line);
        if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
            return true;
        reason = f.errorString();
    }
    Msg_Critical(reason + QStringLiteral("\r\n") + QStringLiteral("CSVﾌｧｲﾙは作成されませんでした。"),
                 QStringLiteral("CSV書込み"));
    return false;
}

} // namespace lm::soubi
