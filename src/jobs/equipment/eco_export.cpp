/*
 * Turns the loaded equipment state into a one-record CSV file in the exchange folder.
 * Soubi_EcoExport has Soubi_EcoLine build the record and Soubi_EcoPath name the file, both
 * starting from the converted vehicle ID, then encodes and writes the result. A failed lookup, a
 * text the code page cannot hold or an ID that cannot name a file gives up the export; an earlier
 * file at the same path is then dropped and the reason is shown.
 */
#include "jobs/equipment/eco_export.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "lmstool/code_list.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "store/wheelbase_master.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFileInfo>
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
    // Trimming comes after the replacement, so separators at either end vanish: "A,B" becomes "A
    // B", while ",A" becomes "A".
    return t.trimmed();
}

// Numbers in plain decimal form: whole numbers without a point, others with the digits they need.
QString number(double v)
{
    // The 1e15 limit keeps the value well inside the range of qint64 before the cast. 1200.0 gives
    // 1200 and 2.35 stays 2.35.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 7);
}

QString date(const QDateTime& d, const QString& pattern)
{
    // An invalid date gives an empty field, so the columns after it keep their places.
    return d.isValid() ? d.toString(pattern) : QString();
}

} // namespace

std::optional<QString> Soubi_EcoLine(const SoubiState& s, QString& reason)
{
    // The converted ID is cut at fixed positions into parts of 4, 4, 3 and 1 characters; the
    // second part is also the name under which the office code is looked up.
    const QString id = RegNo_Convert(s.SbCarId, 1);
    const std::optional<CodeEntry> office = CodeList_EntryNamed(QStringLiteral("支局名"), id.mid(4, 4));
    if (!office) {
        reason = QStringLiteral("支局ｺｰﾄﾞの取得に失敗しました。");
        return std::nullopt;
    }
    // The letters A, B and C, in either case, become 9, 8 and 7 and other characters stay: "A12"
    // is written as "912".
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
    // The lookup gets its own copy of the type, and the type column below is taken from the model
    // record. The wheelbase starts at 0.
    int16_t wheelbase = 0;
    Wheelbase_Lookup(type, *carName, wheelbase, 0);
    const CarModelRec& m = s.model;
    const QString ymd = QStringLiteral("yyyy/MM/dd");
    // The file is CP932: a character it cannot hold refuses the export, naming its field.
    QString refused;
    // Only the first refused field is kept for the report. The remaining fields are still built,
    // and the refusal is acted on once the list is complete.
    const auto text = [&](const char16_t* field, const QString& value) {
        const QString t = ecoText(value);
        if (const QString c = cp932::unencodable(t); !c.isEmpty() && refused.isEmpty())
            refused = Cp932_RefusalText(QString::fromUtf16(field), c, QStringLiteral("CSVﾌｧｲﾙ"));
        return t;
    };
    // The order of this list is the column order, so an inserted or removed entry shifts the ones
    // after it. The designation number is padded to five digits before the class is appended: 123
    // and "0045" give "001230045".
    QStringList f = {id.mid(0, 4),
                     id.mid(4, 4),
                     id.mid(8, 3),
                     id.mid(11, 1),
                     text(u"支局ｺｰﾄﾞ", branch),
                     text(u"受注番号", s.index.受注番号),
                     date(s.index.完成予定, ymd),
                     date(s.index.受付日, ymd),
                     text(u"受付店舗", s.index.受付店舗),
                     text(u"受付者", s.index.受付者),
                     text(u"使用者", s.kokyaku.使用者),
                     text(u"使用者住所", s.kokyaku.使用者住所),
                     text(u"依頼者", s.kokyaku.依頼者),
                     text(u"依頼者住所", s.kokyaku.依頼者住所),
                     text(u"依頼者郵便番号", s.kokyaku.依頼者郵便番号),
                     text(u"ﾒｰﾙｱﾄﾞﾚｽ", s.kokyaku.MailAdrs),
                     text(u"依頼者電話", s.kokyaku.依頼者電話),
                     number(s.sharyo.自事),
                     number(s.sharyo.用途),
                     number(s.sharyo.記録簿),
                     date(s.sharyo.初度登録, QStringLiteral("yyyy/MM")),
                     text(u"車台番号", s.sharyo.車台番号),
                     number(s.sharyo.走行距離[0]),
                     date(s.sharyo.車検満了日, ymd),
                     text(u"車名", *carName),
                     number(m.車名コード),
                     text(u"型式指定", vb::Format(QVariant(s.sharyo.型式指定), QStringLiteral("00000")) +
                                           s.sharyo.類別区分),
                     text(u"型式", m.型式),
                     text(u"車体形状", *shape),
                     number(m.形状コード),
                     text(u"原動機型式", m.原動機型式),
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
                     text(u"排気量", m.排気量 + (m.排気量kw != 0 ? QStringLiteral("kw") : QString())),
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
                     text(u"通称名", m.通称名),
                     number(wheelbase)};
    if (!refused.isEmpty()) {
        reason = refused;
        return std::nullopt;
    }
    return f.join(u',') + QStringLiteral("\r\n");
}

QString Soubi_EcoPath(const SoubiState& s)
{
    const QString id = RegNo_Convert(s.SbCarId, 1);
    // With separators, colons and dots refused, the ID stays one plain file name and cannot lead
    // out of the PUT folder.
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
    // The path is worked out even when the line failed, because the refusal below needs it to drop
    // an earlier file.
    const QString path = Soubi_EcoPath(s);
    if (line && path.isEmpty())
        reason = QStringLiteral("車両IDがﾌｧｲﾙ名になりません。");
    // The line holds only texts CP932 can carry (Soubi_EcoLine refuses any other).
    const std::optional<QByteArray> bytes = line ? cp932::encodeExact(*line) : std::nullopt;
    // Success returns from inside this block; a refused line, an empty path or a failed write
    // falls through to the removal and the message.
    if (bytes && !path.isEmpty()) {
        // The vehicle's file for the eco program: replaced whole by whichever workstation sends it last.
        if (File_SaveExchange(path, *bytes))
            return true;
        reason = QStringLiteral("ﾌｧｲﾙ[") + QFileInfo(path).fileName() + QStringLiteral("]に書き込めません｡");
    }
    // An export refused leaves no file of an earlier export for the eco program to take as this one's.
    const QString dropped = path.isEmpty() ? QString()
                                           : ini::ExchangeFile_DroppedText(ini::DropExchangeFile(path),
                                                                           QStringLiteral("CSVﾌｧｲﾙ"));
    Msg_Critical(reason + QStringLiteral("\r\n") + QStringLiteral("CSVﾌｧｲﾙは作成されませんでした。") +
                     dropped,
                 QStringLiteral("CSV書込み"));
    return false;
}

} // namespace lm::soubi
