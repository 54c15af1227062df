#include "mail/dm_messages.h"

#include "print/box_limits.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"

#include <QFile>

namespace lm::mail
{

namespace
{

using lm::vb::kCrLf;

QString joined(std::initializer_list<const char16_t*> lines)
{
    QString out;
    for (const char16_t* l : lines)
        out += QString::fromUtf16(l) + kCrLf;
    return out;
}

QString pathOf(const QString& dataDir, int kind)
{
    return cfgpath::join(dataDir, DmMsg_FileName(kind));
}

} // namespace

QString DmMsg_FileName(int kind)
{
    static const char16_t* const names[kDmKindCount] = {u"DM後日.msg", u"DM車検.msg", u"DM点検.msg",
                                                        u"DMほか.msg"};
    return kind >= 1 && kind <= kDmKindCount ? QString::fromUtf16(names[kind - 1]) : QString();
}

QString DmMsg_DefaultBody(int kind)
{
    const char16_t* askUs =
        u"ご予約、お問い合わせはお気軽にセールスマン／サービスフロントへお申し付け下さい。";
    switch (kind) {
    case 1:
        return joined({u"《整備作業のお知らせ》", u"",
                       u"毎度､弊社サービス工場をご利用頂き誠に有難うございます。"
                       u"まもなく先日承りました下記部品の交換予定日でございます。",
                       u"ご案内時期を過ぎた未整備トラブルには責任を負いかねますので、"
                       u"ご都合により入庫が出来ない場合は事前にご連絡を願います。"});
    case 2:
        return joined({u"《車検のお知らせ》", u"", u"その後､ご愛車の調子はいかがでございますか？", u"",
                       u"ご愛車はまもなく車検の時期がまいります。", u"",
                       u"是非とも最新鋭の整備設備と検査機器を完備した弊社サービス工場へご用命下さい。", u"",
                       askUs});
    case 3:
        return joined({u"《法定点検のお知らせ》", u"", u"その後､ご愛車の調子はいかがでございますか？", u"",
                       u"ご愛車はまもなく法定点検の時期がまいります。", u"",
                       u"ご愛車の性能維持と思わぬトラブルを予防する為にもなりますので、"
                       u"是非とも法定点検をお勧め致します。",
                       u"", askUs});
    case 4:
        return joined({u"《ダイレクトメール汎用メッセージ》", u"", u"ここをマウスカーソルで左クリックして",
                       u"", u"DM用ハガキの裏面に印字するお客様へのメッセージを入力して下さい。"});
    default:
        return QString();
    }
}

namespace
{

// The texts of a file's bytes: the first line to kindText, the second to partHead, every further line with
// a CR LF to the body. A text the bytes do not reach keeps its value; the body is replaced.
void textsFrom(const QByteArray& all, DmMsgText& text)
{
    QList<QByteArray> lines = all.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    QString body;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray l = lines[i];
        if (l.endsWith('\r'))
            l.chop(1);
        const QString line = cp932::decode(l);
        if (i == 0)
            text.kindText = line;
        else if (i == 1)
            text.partHead = line;
        else
            body += line + kCrLf;
    }
    text.body = body;
}

} // namespace

DmMsgRead DmMsg_ReadFile(const QString& path, DmMsgText& text)
{
    QFile f(path);
    if (!f.exists())
        return DmMsgRead::Missing;
    if (!f.open(QIODevice::ReadOnly))
        return DmMsgRead::Failed;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return DmMsgRead::Failed;
    textsFrom(all, text);
    return DmMsgRead::Read;
}

QByteArray DmMsg_FileBytes(const DmMsgText& text, QString* unencodable)
{
    const QString all = text.kindText + kCrLf + text.partHead + kCrLf + text.body;
    QByteArray out;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const bool pair = all[i].isHighSurrogate() && i + 1 < all.size();
        const QString ch = all.mid(i, pair ? 2 : 1);
        bool ok = true;
        out += cp932::encode(ch, &ok);
        if (!ok && unencodable && !unencodable->contains(ch))
            *unencodable += ch;
        if (pair)
            ++i;
    }
    return out;
}

QStringList DmMsg_Load(const QString& dataDir, DmMessages& m)
{
    QStringList failed;
    for (int k = 1; k <= kDmKindCount; ++k) {
        DmMsgText& t = m.text[size_t(k)];
        switch (DmMsg_ReadFile(pathOf(dataDir, k), t)) {
        case DmMsgRead::Read:
            m.loaded[size_t(k - 1)] = true;
            break;
        case DmMsgRead::Missing:
            t = DmMsgText{QString(), QString(), DmMsg_DefaultBody(k)};
            m.loaded[size_t(k - 1)] = true;
            break;
        case DmMsgRead::Failed:
            failed << DmMsg_FileName(k);
            break;
        }
        m.shown[size_t(k - 1)] = t;
    }
    return failed;
}

namespace
{

// The texts of a kind's file as the bytes hold them (as the load reads them); a missing file reads as
// the built-in texts.
DmMsgText textsIn(const std::optional<QByteArray>& bytes, int kind)
{
    DmMsgText t{QString(), QString(), DmMsg_DefaultBody(kind)};
    if (bytes)
        textsFrom(*bytes, t);
    return t;
}

// One text of a kind merged: the clerk's where it changed it from what was shown, else the file's now.
// False when both changed it, to different texts.
bool mergeText(QString& into, const QString& shown, const QString& mine, const QString& now)
{
    if (mine == shown) {
        into = now;
        return true;
    }
    into = mine;
    return now == shown || now == mine;
}

} // namespace

QStringList DmMsg_SaveAll(const QString& dataDir, const DmMessages& m)
{
    QStringList failures;
    for (int k = 1; k <= kDmKindCount; ++k) {
        const DmMsgText& mine = m.text[size_t(k)];
        const DmMsgText& shown = m.shown[size_t(k - 1)];
        if (!m.changed[size_t(k - 1)] ||
            (mine.kindText == shown.kindText && mine.partHead == shown.partHead && mine.body == shown.body))
            continue;
        QString why;
        bool refused = false;
        const SharedFileSave r = File_SaveShared(
            pathOf(dataDir, k), [&](const std::optional<QByteArray>& bytes) -> std::optional<QByteArray> {
                const DmMsgText now = textsIn(bytes, k);
                // A kind whose file could not be read showed nothing of it: the clerk's texts are its whole.
                DmMsgText merged = mine;
                if (m.loaded[size_t(k - 1)] &&
                    (!mergeText(merged.kindText, shown.kindText, mine.kindText, now.kindText) ||
                     !mergeText(merged.partHead, shown.partHead, mine.partHead, now.partHead) ||
                     !mergeText(merged.body, shown.body, mine.body, now.body))) {
                    refused = true;
                    return std::nullopt;
                }
                QString bad;
                const QByteArray out = DmMsg_FileBytes(merged, &bad);
                if (!bad.isEmpty()) {
                    why = bad;
                    return std::nullopt;
                }
                return out;
            });
        if (refused)
            failures << DmMsg_FileName(k) + QStringLiteral("：他の端末で変更されています｡画面を開き直してから"
                                                           "入力し直して下さい｡");
        else if (!why.isEmpty())
            failures << DmMsg_FileName(k) + QStringLiteral("：「") + why + QStringLiteral("」");
        else if (r == SharedFileSave::Locked || r == SharedFileSave::Failed)
            failures << DmMsg_FileName(k);
    }
    return failures;
}

int DmMsg_LineLimit(int kindIndex)
{
    return print::Box_Limit(kindIndex == 0 ? print::Box::DmMessageLater : print::Box::DmMessage).lines;
}

bool DmMsg_Fits(const QString& body, int kindIndex)
{
    const int limit = DmMsg_LineLimit(kindIndex);
    int n = 0, length = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('\n'))
            continue;
        // The split's own rule: a line takes 24 characters, a CR ends it.
        if (c == QLatin1Char('\r') || ++length == print::kDmLineChars) {
            ++n;
            length = 0;
        }
        // Past the last line the card prints nothing: not even an empty line is taken there.
        if (n == limit)
            return body.mid(i + 1).remove(QLatin1Char('\n')).isEmpty();
    }
    return true;
}

DmMsgLines DmMsg_Split(const QString& body, int kindIndex)
{
    const int limit = DmMsg_LineLimit(kindIndex);
    QStringList lines(51);
    int n = 0;
    for (const QChar c : body) {
        if (lines[n].size() >= 23) {
            lines[n] += c;
            ++n;
        } else if (c == QLatin1Char('\r')) {
            ++n;
        } else if (c != QLatin1Char('\n')) {
            lines[n] += c;
        }
        if (n == limit)
            break;
    }
    if (!lines[n].isEmpty())
        ++n;
    lines[n].clear();
    return {lines.mid(0, n + 1), n + 1};
}

} // namespace lm::mail
