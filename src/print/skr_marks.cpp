/*
 * Builds the list of service items with their marks: it chooses the item table by record-book kind
 * and settings, decodes it from code page 932, splits each line into a name and up to three
 * positions, and looks those positions up in the caller's mark string. Positions count from 1, and
 * 0 stands for none. The record's three extra items are filled only when VintraMode is 0.
 */
#include "print/skr_marks.h"

#include "base/config_paths.h"
#include "platform/codepage/codepage.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QFile>

namespace lm::print
{

namespace
{

// The mark a code translates to in the table of the mark form: the character that follows the code.
QString translated(QChar code, bool words)
{
    // Even a longer word is cut to its first character, and a code without a translation shows as
    // a blank.
    const QString text = words ? wordOfCode(code, false) : markOfCode(code, false);
    return text.isEmpty() ? QStringLiteral(" ") : text.left(1);
}

QString charAt(const QString& marks, int position)
{
    // Anything outside 1 to the string's length gives an empty string, so a missing or non-numeric
    // table field, which reads as 0, needs no check by the caller.
    return position >= 1 && position <= marks.size() ? QString(marks.at(position - 1)) : QString();
}

// One line of the item table as read by a list input: quoted or plain fields separated by commas.
QStringList listFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : line) {
        // Quotes are dropped and only switch comma splitting off and on: "A,B",3 gives the fields
        // A,B and 3. An unclosed quote takes in the rest of the line.
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    return fields;
}

} // namespace

QString SkrItemTable_Path(const SharyoRec& sharyo)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const bool car = sharyo.記録簿 == 0;
    QString name = p.VintraMode() == 0 ? (car ? QStringLiteral("SkrItm0(新)") : QStringLiteral("SkrItm1(新)"))
                                       : (car ? QStringLiteral("SRV0(新)") : QStringLiteral("SRV1(新)"));
    name += QStringLiteral(".tbl");
    if (p.KirokuboKind() == 15)
        name.replace(QStringLiteral("(新)"), QStringLiteral("(新)(大阪)"));
    return cfgpath::join(settings::paths().DataDir, name);
}

int Skr_LoadMarkTable(const SharyoRec& sharyo, const KensaRec& kensa, const QString& markString,
                      QVector<SkrMarkItem>& items, std::array<SkrExtraItem, 3>& extras)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    // The range test comes first so that MarkMode is not asked about a record-book kind above 4.
    const bool words = sharyo.記録簿 <= 4 && p.MarkMode(sharyo.記録簿) != 0;
    const QString path = SkrItemTable_Path(sharyo);
    QFile file(path);
    // Thrown before items is cleared, so the caller's earlier list survives a missing table.
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(53, QStringLiteral("Skr_LoadMarkTable"),
                      QStringLiteral("ファイルが見つかりません｡") + path);
    items.clear();
    const QStringList lines = cp932::decode(file.readAll()).split(QStringLiteral("\n"));
    for (QString line : lines) {
        line.remove(u'\r');
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = listFields(line);
        SkrMarkItem item;
        item.name = f.value(0);
        const QString c1 = charAt(markString, f.value(1).toInt());
        const QString c2 = charAt(markString, f.value(2).toInt());
        const QString c3 = charAt(markString, f.value(3).toInt());
        // Only the first position's code is ever shown; the other two merely tell a blank from an
        // empty mark. With positions 0, 5, 0 and a code at 5, symbols give an empty string and
        // words give a space.
        if (c1.isEmpty() && c2.isEmpty() && c3.isEmpty())
            item.mark = QStringLiteral(" ");
        else if (!words && c1.isEmpty())
            item.mark = QString();
        else
            item.mark = c1.isEmpty() ? QStringLiteral(" ") : translated(c1.at(0), words);
        items.append(item);
    }
    // The extras stay exactly as the caller passed them in this mode.
    if (p.VintraMode() != 0)
        return int(items.size());
    for (int e = 0; e < 3; ++e) {
        extras[size_t(e)].name = kensa.その他点検名[size_t(e)].left(16);
        const QString code = charAt(kensa.その他点検記号, e + 1);
        extras[size_t(e)].mark = code.isEmpty() ? QStringLiteral(" ") : translated(code.at(0), words);
    }
    return int(items.size());
}

} // namespace lm::print
