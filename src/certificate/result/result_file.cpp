/*
 * Turns the text of one result file into a header and rows, or into a fault, and those into the
 * strings the screen shows. Text runs from ResultFile_ReadLines through ResultFile_Parse to
 * ResultHeader_Caption and ResultRow_Cells. Archiving is split in two: ResultFile_ArchivePlan
 * computes the moves from a parsed file, and FileMoves_Run carries them out on disk. No function
 * keeps state that changes between calls.
 */
#include "certificate/result/result_file.h"

#include "base/files.h"
#include "base/text_helpers.h"
#include "platform/codepage/codepage.h"
#include "settings/ehoteki_settings.h"
#include "settings/file_moves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace lm::certificate
{

namespace
{

// Indexes without checks, so the caller must pass at least 6 fields, as ResultFile_Parse does.
// With 7 fields the code is field 4; with 6 or 8 it is field 3 and chassisNo stays empty.
ResultRow rowOf(const QStringList& f)
{
    ResultRow r;
    r.issueNo = f[2];
    if (f.size() == 7) {
        r.chassisNo = f[3];
        r.code = f[4];
        r.reason = f[5];
        r.time = f[6];
    } else {
        r.code = f[3];
        r.reason = f[4];
        r.time = f[5];
    }
    return r;
}

// A folder as compared: absolute, cleaned, without a trailing separator, in upper case.
QString folderKey(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath()).toUpper();
}

} // namespace

std::optional<QStringList> ResultFile_ReadLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines;
    while (!f.atEnd()) {
        QByteArray line = f.readLine();
        // readLine keeps the line end, so it is cut here. A closing line end adds no empty line,
        // because atEnd is then true; ResultFile_Parse relies on this when it takes the last line
        // for the trailer.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines << cp932::decode(line);
    }
    return lines;
}

ResultParse ResultFile_Parse(const QStringList& lines)
{
    ResultParse p;
    // The smallest accepted file has a header, one data row and a trailer.
    if (lines.size() < 3) {
        p.fault = ResultFault::TooFewLines;
        return p;
    }
    const QStringList head = lines.first().split(QLatin1Char(','));
    if (head.size() < 5) {
        p.fault = ResultFault::ShortHeader;
        p.faultLine = 1;
        return p;
    }
    p.file.header = ResultHeader{head[0], head[2], head[3], head[4]};
    // Tested before the rows, because this text from the file later becomes a file name in
    // ResultFile_ArchivePlan. A file with both a bad identifier and a short row reports the
    // identifier.
    if (!UploadFile_NameIsValid(p.file.header.fileId)) {
        p.fault = ResultFault::BadFileId;
        p.faultLine = 1;
        return p;
    }
    for (int n = 1; n < lines.size() - 1; ++n) {
        const QStringList f = lines[n].split(QLatin1Char(','));
        if (f.size() < 6) {
            p.fault = ResultFault::ShortRow;
            p.faultLine = n + 1;
            // Rows parsed before the short one are dropped too, so no caller can take part of a
            // refused file for its content.
            p.file.rows.clear();
            return p;
        }
        p.file.rows << rowOf(f);
    }
    return p;
}

QString ResultFault_Text(const QString& fileName, ResultFault fault, int line)
{
    QString why;
    switch (fault) {
    case ResultFault::None:
        return QString();
    case ResultFault::Unreadable:
        why = QStringLiteral("ファイルを読み込めません。");
        break;
    case ResultFault::TooFewLines:
        why = QStringLiteral("ヘッダ・データ・トレーラの行がそろっていません。");
        break;
    case ResultFault::ShortHeader:
        why = QStringLiteral("ヘッダレコードの項目が不足しています。");
        break;
    case ResultFault::ShortRow:
        why = QStringLiteral("%1行目のデータレコードの項目が不足しています。").arg(line);
        break;
    case ResultFault::BadFileId:
        why = QStringLiteral("ファイル識別情報がアップロードファイル名ではありません。");
        break;
    }
    return QStringLiteral("処理結果ファイルの内容が正しくありません！\r\n") + fileName +
           QStringLiteral("\r\n") + why;
}

// These texts are more than display: ResultFile_Show passes the cell on to Result_Apply, which
// compares it with 正常 and エラー. A word changed here alone would store that result as 0. The
// comparison is exact, so "r000" gives 不明.
QString Result_CodeText(const QString& code)
{
    if (code == QLatin1String("R000"))
        return QStringLiteral("正常");
    if (code == QLatin1String("R001"))
        return QStringLiteral("エラー");
    return QStringLiteral("不明");
}

QString Result_NoticeText(const QString& code)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("A01"), QStringLiteral("登録要求に対する結果通知")},
        {QStringLiteral("A07"), QStringLiteral("データ件数不正通知")},
        {QStringLiteral("A08"), QStringLiteral("ファイル識別情報重複通知")},
        {QStringLiteral("A09"), QStringLiteral("フォーマット異常通知")},
        {QStringLiteral("A11"), QStringLiteral("文字範囲違反通知")},
    };
    return texts.value(code, QStringLiteral("定義されていない通知"));
}

QString ResultHeader_Caption(const ResultHeader& h)
{
    const QString gap = QStringLiteral("　　　");
    return Result_NoticeText(h.notice) + QStringLiteral("(") + h.count + QStringLiteral("件)") + gap +
           QStringLiteral("事業場ID＝") + h.workplaceId + gap + QStringLiteral("ファイル識別情報＝") +
           h.fileId;
}

bool UploadFile_NameIsValid(const QString& name)
{
    // \A and \z bind the whole text; $ would also let a final line feed through.
    // "UP00000000000001.csv" passes, while lower-case "up" or 13 digits fail.
    static const QRegularExpression upload(QStringLiteral("\\AUP[0-9]{14}\\.csv\\z"));
    return upload.match(name).hasMatch();
}

std::optional<int32_t> IssueNo_Parse(const QString& text)
{
    // Ten digits at most keep toLongLong far from overflow, and the later test then cuts at
    // 2147483647: "2147483648" is refused, "0000000012" gives 12.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // toLongLong by itself would accept a sign or surrounding blanks, so each character is tested
    // first.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qint64 value = text.toLongLong();
    if (value > INT32_MAX)
        return std::nullopt;
    return int32_t(value);
}

QStringList ResultColumn_Captions()
{
    return {QStringLiteral("保適証番号"), QStringLiteral("車両登録番号"), QStringLiteral("車台番号"),
            QStringLiteral("処理結果"),   QStringLiteral("理由コード"),   QStringLiteral("処理日時")};
}

// The order must match ResultColumn_Captions, and ResultFile_Show reads the result text by its
// index 3. A time that is not 14 characters long gives an empty cell.
ResultCells ResultRow_Cells(const ResultRow& row, const QString& carIdDisp)
{
    return {row.issueNo,   carIdDisp,
            row.chassisNo, Result_CodeText(row.code),
            row.reason,    row.time.size() == 14 ? Stamp14_ToText(row.time) : QString()};
}

ResultFolders ResultFolders_Current()
{
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    // Filled by position, in the member order of ResultFolders. Every member is a QString, so two
    // swapped values would still compile and send files to the wrong folder.
    return ResultFolders{e.RequestDir, e.EHotekiWaitUploadDir, e.EHotekiAggregatedDir, e.ResultDir,
                         e.EHotekiAnalyzedDir};
}

bool ResultFolder_IsReserved(const QString& folder, const ResultFolders& folders)
{
    const QString key = folderKey(folder);
    for (const QString& reserved : {folders.analyzed, folders.upload, folders.aggregated, folders.waitUpload})
        if (!reserved.isEmpty() && folderKey(reserved) == key)
            return true;
    return false;
}

QVector<FileMove> ResultFile_ArchivePlan(const QString& resultPath, const ResultFile& file,
                                         const QStringList& carIds, const ResultFolders& folders)
{
    QVector<FileMove> moves;
    const QDir upload(folders.upload);
    const QDir aggregated(folders.aggregated);
    // Tested again although ResultFile_Parse did so, because this function takes any ResultFile
    // and joins the name into two paths.
    if (UploadFile_NameIsValid(file.header.fileId))
        moves << FileMove{upload.filePath(file.header.fileId), aggregated.filePath(file.header.fileId)};
    moves << FileMove{resultPath, QDir(folders.analyzed).filePath(QFileInfo(resultPath).fileName())};
    QSet<QString> seen;
    for (const QString& id : carIds) {
        // For the IDs A, empty, A, B this plans two picture moves, one for A and one for B.
        if (!FileName_IsSafe(id) || seen.contains(id))
            continue;
        seen.insert(id);
        const QString picture = id + QStringLiteral(".png");
        moves << FileMove{upload.filePath(picture), aggregated.filePath(picture)};
    }
    return moves;
}

QStringList FileMoves_Run(const QVector<FileMove>& moves)
{
    QStringList notMoved;
    for (const FileMove& m : moves) {
        // A missing source is no failure: pictures are planned without looking whether they exist,
        // and an earlier plan may have moved the same vehicle's picture.
        if (!QFileInfo::exists(m.from) || QFileInfo(m.from) == QFileInfo(m.to))
            continue;
        // A failed move does not stop the loop, so the remaining files are still tried.
        if (!settings::moveFileVerified(m.from, m.to, true))
            notMoved << m.from;
    }
    return notMoved;
}

} // namespace lm::certificate
