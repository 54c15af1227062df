/*
 * Runs the commands of the name-conversion screen over its plain state: loading a kind,
 * registering the edited rows and deciding whether the screen may close. Loading sets the shown
 * rows and their baseline together, and registering compares the two and moves the baseline
 * forward only after a successful write. A database failure is reported and closes the screen,
 * whereas a refusal leaves it open with the edits in place.
 */
#include "masters/name_correct.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "settings/registration.h"
#include "store/db_error.h"

#include <QFile>

namespace lm::masters
{

namespace
{

const QString kNcEndLine = QStringLiteral("処理を終了する場合は「終了｣ﾎﾞﾀﾝをｸﾘｯｸします。");
const QString kNcIniTitle = QStringLiteral("車名変換INIﾌｧｲﾙ更新");

ScreenOutcome<> conversionStoreFailed(const DbError& e)
{
    e.raise();
    DbError_Report(QString());
    return ScreenOutcome<>::close();
}

// The e-JIBAI file written under its lock on what it holds.
void registerIni(NameCorrectScreen& s)
{
    using vb::kCrLf;
    bool ok = true;
    QStringList changedElsewhere;
    ini::WriteReport report;
    const QStringList refused =
        NameConv_WriteIni(s.loadedRows, s.ConvRows, NameConv_IniPath(), &ok, &changedElsewhere, &report);
    // A name the file cannot hold (Škoda, Mégane): nothing is written and the name is told.
    if (report.status == ini::WriteStatus::Unencodable) {
        // Nothing was written in this case, so the baseline stays and the messages below are
        // skipped.
        settings::Registration_Told(report, kNcIniTitle);
        return;
    }
    // This has to be asked before success is announced, because a conflict writes nothing and yet
    // need not clear ok.
    if (!changedElsewhere.isEmpty()) {
        Msg_Exclamation(QStringLiteral("次の車名は他の端末で変更されています｡") + kCrLf +
                            changedElsewhere.join(kCrLf) + kCrLf +
                            QStringLiteral("保存されている内容を確認してから登録し直して下さい｡"),
                        kNcIniTitle);
        return;
    }
    // There is no return here: the names listed were left out, but the other rows may have been
    // written, so the outcome of the write is told next.
    if (!refused.isEmpty())
        Msg_Exclamation(QStringLiteral("次の車名は車名変換用INIﾌｧｲﾙに書き込めないため登録しませんでした。") +
                            kCrLf + QStringLiteral("(｢=｣｢[｣｢]｣、先頭の｢;｣、改行を含む名称)") + kCrLf +
                            refused.join(kCrLf),
                        kNcIniTitle);
    if (!ok) {
        Msg_Exclamation(QStringLiteral("車名変換用INIﾌｧｲﾙに書き込めませんでした。"), kNcIniTitle);
        return;
    }
    Msg_Info(QStringLiteral("自賠責(eJIBAI)の車名変換用INIﾌｧｲﾙを書き換えました。") + kCrLf + kNcEndLine,
             kNcIniTitle);
    s.loadedRows = s.ConvRows; // what the file holds now, for the next 登録
}

} // namespace

ScreenOutcome<> NameCorrect_Load(NameCorrectScreen& s, int kind)
{
    NcList loaded;
    // The list is read into a local first, so a failed load leaves the screen's state untouched.
    try {
        loaded = NameConv_Load(kind);
    } catch (const DbError& e) {
        return conversionStoreFailed(e);
    }
    // An empty table leaves the list as it was.
    if (!loaded.rows.isEmpty() || kind == NcEJibai) {
        s.ConvRows = loaded.rows;
        s.loadedRows = loaded.rows;
    }
    s.choices = loaded.choices;
    s.ShownKind = kind;
    return {};
}

bool NameCorrect_MayClose(const NameCorrectScreen& s)
{
    using vb::kCrLf;
    // The file matters only when the e-JIBAI kind is offered. Its mere existence is enough, its
    // content is not looked at.
    if (!s.eJibai || QFile::exists(NameConv_IniPath()))
        return true;
    Msg_Exclamation(QStringLiteral("自賠責(eJIBAI)の車名変換用INIﾌｧｲﾙが作成されていません。") + kCrLf +
                        QStringLiteral("「登録」ﾎﾞﾀﾝをｸﾘｯｸして車名変換用INIﾌｧｲﾙ作成後、") + kCrLf +
                        QStringLiteral("「終了」ﾎﾞﾀﾝをｸﾘｯｸしてください。"),
                    QStringLiteral("車名変換INIﾌｧｲﾙ作成"));
    return false;
}

ScreenOutcome<> NameCorrectFlow_Register(NameCorrectScreen& s, const QString& kindCaption)
{
    if (s.ShownKind == NcEJibai) {
        registerIni(s);
        return {};
    }
    // ShownKind is -1 until a list has been loaded, so there is nothing to register yet.
    if (s.ShownKind < 0)
        return {};
    try {
        // On false the baseline is not moved, so the same edits still count as changes at the next
        // attempt.
        if (!NameConv_Save(s.ShownKind, s.loadedRows, s.ConvRows))
            return {};
    } catch (const DbError& e) {
        return conversionStoreFailed(e);
    }
    // Without this the next save would compare against outdated values: a row just changed from A
    // to B would still be expected to hold A and would be refused.
    s.loadedRows = s.ConvRows;
    Msg_Info(kindCaption + QStringLiteral("の自動変換用ﾃﾞｰﾀﾍﾞｰｽを書き換えました。") + vb::kCrLf + kNcEndLine,
             QStringLiteral("自動変換ﾃﾞｰﾀﾍﾞｰｽ更新"));
    return {};
}

} // namespace lm::masters
