/*
 * Turns the report of a settings write into one message and a yes or no for the calling screen.
 * Registration_Told shows the text that Registration_Text picks by status, and on a conflict first
 * marks the newer values as seen in the caller's baselines.
 */
#include "settings/registration.h"

#include "base/messages.h"

#include <QFileInfo>

namespace lm::settings
{

namespace
{

const QString kCrLf = QStringLiteral("\r\n");
const QString kNothingChanged = QStringLiteral("設定は変更されていません｡");
// A conflict list longer than this names the first ones and counts the rest.
constexpr int kConflictLines = 12;

QString fileName(const QString& file)
{
    return QFileInfo(file).fileName();
}

QString conflictText(const QList<ini::KeyConflict>& conflicts)
{
    QString text = QStringLiteral("この画面を開いた後に､他の端末で次の設定が変更されました｡") + kCrLf;
    for (qsizetype i = 0; i < conflicts.size() && i < kConflictLines; ++i) {
        const ini::KeyConflict& c = conflicts[i];
        // The four texts go into one arg call, which replaces the places in a single pass, so a
        // "%1" inside a stored value is not filled in by mistake.
        text += QStringLiteral("  %1 [%2] %3 = %4")
                    .arg(fileName(c.file), c.section, c.key,
                         c.stored ? *c.stored : QStringLiteral("(削除されています)")) +
                kCrLf;
    }
    // With 15 conflicts, 12 are listed and this line says ほか3件.
    if (conflicts.size() > kConflictLines)
        text += QStringLiteral("  ほか%1件").arg(conflicts.size() - kConflictLines) + kCrLf;
    return text + kNothingChanged + kCrLf +
           QStringLiteral("この画面の値で登録するには､もう一度登録して下さい｡");
}

} // namespace

QString Unencodable_Text(const QString& field, const QString& character, const QString& file)
{
    return QStringLiteral("『") + field + QStringLiteral("』の「") + character + QStringLiteral("」はﾌｧｲﾙ[") +
           fileName(file) + QStringLiteral("]に書き込めない文字です｡") + kCrLf + kNothingChanged;
}

QString Registration_Text(const ini::WriteReport& r)
{
    switch (r.status) {
    case ini::WriteStatus::Written:
    case ini::WriteStatus::Unchanged:
    case ini::WriteStatus::GivenUp:
        return QString();
    case ini::WriteStatus::Conflict:
        return conflictText(r.conflicts);
    case ini::WriteStatus::Unencodable:
        // A key without a screen name is shown by its key name.
        return Unencodable_Text(r.refused.field.isEmpty() ? r.refused.key : r.refused.field, r.character,
                                r.file);
    case ini::WriteStatus::Failed:
        return QStringLiteral("ﾌｧｲﾙ[") + fileName(r.file) + QStringLiteral("]に書き込めません｡") + kCrLf +
               (r.partly ? QStringLiteral("他のﾌｧｲﾙの設定は登録されました｡") : kNothingChanged);
    }
    return QString();
}

bool Registration_Told(const ini::WriteReport& r, const QString& title,
                       std::initializer_list<ini::Baseline*> baselines)
{
    if (r.ok())
        return true;
    // Null baselines are skipped, so a caller may pass one it does not have.
    if (r.status == ini::WriteStatus::Conflict)
        for (ini::Baseline* b : baselines)
            if (b)
                b->accept(r.conflicts);
    // A status without a text, such as GivenUp, shows no box, but the answer is still false.
    const QString text = Registration_Text(r);
    if (!text.isEmpty())
        Msg_Exclamation(text, title);
    return false;
}

} // namespace lm::settings
