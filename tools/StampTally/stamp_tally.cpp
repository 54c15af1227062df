/*
 * Tallies weight-tax rows and formats the result, with a separate parser for the folders in a
 * registry export. Tally_Run reads and marks rows under one transaction, and its Tally is all that
 * Tally_Sheet needs, so formatting never touches the database. Writing the lines out is left to
 * the caller.
 */
#include "stamp_tally.h"

#include "platform/codepage/codepage.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

#include <QFile>
#include <QRegularExpression>

namespace stamptally
{

Tally Tally_Run(const QString& dbDir, const QDate& today)
{
    Tally t;
    auto db = lm::dao::Database::open(dbDir + QStringLiteral("/重量税集計.mdb"));
    lm::dao::Transaction tr = db->beginTrans();
    const QString table = db->qualified(QStringLiteral("F重量税集計"));
    {
        // In SQL a NULL 識別 does not equal 0, so it is tested separately. The UPDATE below must
        // keep the same condition, or rows would be marked uncounted or counted twice.
        lm::dao::Recordset rs = db->openQuery(
            QStringLiteral("SELECT 登録印紙, 重量税額 FROM %1 WHERE 識別 = 0 OR 識別 IS NULL").arg(table));
        for (; !rs.eof(); rs.moveNext()) {
            ++t.rows;
            // Empty or non-numeric text becomes 0: such a row still adds to rows and weightTax,
            // but to no stamp.
            const int stamp = rs.value(0).toString().toInt();
            if (stamp > 0)
                ++t.stamps[stamp];
            t.weightTax += qint64(rs.value(1).toDouble());
        }
        rs.close();
    }
    // The invalid QTime makes 集計日 midnight of today.
    db->execute(
        QStringLiteral("UPDATE %1 SET 識別 = 1, 集計日 = ? WHERE 識別 = 0 OR 識別 IS NULL").arg(table),
        {QDateTime(today, QTime())});
    tr.commit();
    db->close();
    return t;
}

QStringList Tally_Sheet(const Tally& t, const QString& branch, const QDate& today)
{
    const auto yen = [](qint64 v) {
        return lm::vb::Format(double(v), QStringLiteral("#,##0")) + QStringLiteral("円");
    };
    QStringList lines{QStringLiteral("重量税印紙集計表 ") + today.toString(QStringLiteral("yyyy/MM/dd")),
                      QStringLiteral("拠点: ") + branch, QString()};
    qint64 stampTotal = 0;
    // QMap iterates by ascending key, so the sheet runs from the lowest face value up. Three rows
    // of 1100 give 1,100円 × 3 = 3,300円.
    for (auto it = t.stamps.cbegin(); it != t.stamps.cend(); ++it) {
        lines << QStringLiteral("登録印紙 %1 × %2 = %3")
                     .arg(yen(it.key()))
                     .arg(it.value())
                     .arg(yen(qint64(it.key()) * it.value()));
        stampTotal += qint64(it.key()) * it.value();
    }
    lines << QStringLiteral("登録印紙 合計 ") + yen(stampTotal);
    lines << QStringLiteral("重量税 %1件 %2").arg(t.rows).arg(yen(t.weightTax));
    return lines;
}

Folders Folders_FromExport(const QString& regFile)
{
    Folders f;
    QFile file(regFile);
    if (!file.open(QIODevice::ReadOnly))
        return f;
    const QStringList lines =
        lm::cp932::decode(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    bool inPath = false;
    static const QRegularExpression value(QStringLiteral("^\"([^\"]*)\"=\"((?:[^\"\\\\]|\\\\.)*)\"$"));
    for (const QString& line : lines) {
        if (line.startsWith(u'[')) {
            // Stays true until the next key header, so same-named values under other keys are
            // ignored.
            inPath = line.endsWith(QStringLiteral("\\Path]"));
            continue;
        }
        const QRegularExpressionMatch m = value.match(line);
        if (!inPath || !m.hasMatch())
            continue;
        QString data = m.captured(2);
        // Undoes the export's escaping: D:\\LM\\DB becomes D:\LM\DB.
        data.replace(QStringLiteral("\\\""), QStringLiteral("\""))
            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        if (m.captured(1) == QStringLiteral("DataBaseDir"))
            f.dbDir = data;
        else if (m.captured(1) == QStringLiteral("DataDir"))
            f.dataDir = data;
    }
    return f;
}

} // namespace stamptally
