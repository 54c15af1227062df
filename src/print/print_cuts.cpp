/*
 * Collects the values a document had to cut in one process-wide list and words them as a message
 * for the clerk. The list grows until PrintCuts_Clear empties it; reading it or building the
 * notice removes nothing.
 */
#include "print/print_cuts.h"

#include <QStringList>

namespace lm::print
{

namespace
{

QVector<PrintCut>& noted()
{
    static QVector<PrintCut> cuts;
    return cuts;
}

bool blankOnly(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

void PrintCuts_Clear()
{
    noted().clear();
}

void PrintCut_Note(const QString& item, const QString& value, const QString& printed)
{
    // What was left out is what follows the printed head (a head may have lost its outer blanks).
    const QString head = printed.trimmed();
    // For the value "ABCDEF" printed as "ABCD", the head is found at 0 and "EF" is left. A head
    // not found in the value counts the whole value as left out.
    const qsizetype at = head.isEmpty() ? 0 : value.indexOf(head);
    const QString left = at < 0 ? value : value.mid(at + head.size());
    if (blankOnly(left) && (at >= 0 || blankOnly(value)))
        return;
    // Item and value together decide a repeat, so one item cut with two different values gets two
    // notes.
    for (const PrintCut& c : noted())
        if (c.item == item && c.value == value)
            return;
    noted().push_back({item, value, printed});
}

const QVector<PrintCut>& PrintCuts_Noted()
{
    return noted();
}

QString PrintCuts_Title()
{
    return QStringLiteral("印字内容の確認");
}

QString PrintCuts_Notice(const QVector<PrintCut>& cuts)
{
    if (cuts.isEmpty())
        return QString();
    QStringList lines{QStringLiteral("次の項目は用紙の枠に入りきらないため､後ろを切って印字しました｡")};
    for (const PrintCut& c : cuts) {
        const QString head = c.printed.trimmed();
        const qsizetype at = head.isEmpty() ? 0 : c.value.indexOf(head);
        const QString left = (at < 0 ? c.value : c.value.mid(at + head.size())).trimmed();
        lines << QStringLiteral("・%1：「%2」の後の「%3」(%4文字)")
                     .arg(c.item.isEmpty() ? QStringLiteral("(項目名なし)") : c.item, head, left,
                          QString::number(left.size()));
    }
    lines << QStringLiteral("入力画面またはマスターで短くしてください｡");
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace lm::print
