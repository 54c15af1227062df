/*
 * Loads the postal-code file into a vector and searches that vector by a linear scan. The caller
 * keeps the table and passes it to each search. Results follow the file order, except that
 * addresses which begin the search text come first, longest first.
 */
#include "lmstool/postal_table.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace lm
{

namespace
{

bool isPostalCode(const QString& code)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{3}-[0-9]{4}$"));
    return form.match(code).hasMatch();
}

QString withoutBlanks(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

QVector<PostalEntry> searchAddress(const QVector<PostalEntry>& table, const QString& text, int limit)
{
    QVector<PostalEntry> prefixes, containing;
    for (const PostalEntry& e : table) {
        // This test comes first, so an address equal to the text counts as a prefix and is listed
        // once.
        if (text.startsWith(e.address))
            prefixes << e;
        else if (e.address.contains(text))
            containing << e;
    }
    // Text 東京都千代田区丸の内1 puts 東京都千代田区丸の内 before 東京都千代田区. Prefixes of equal length are the same
    // address, and the stable sort keeps their codes in file order.
    std::stable_sort(prefixes.begin(), prefixes.end(), [](const PostalEntry& a, const PostalEntry& b) {
        return a.address.size() > b.address.size();
    });
    QVector<PostalEntry> out = prefixes + containing;
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

} // namespace

QString PostalTable_Path(const QString& dataDir)
{
    return QDir(dataDir).filePath(PostalTable_FileName);
}

std::optional<QVector<PostalEntry>> PostalTable_Load(const QString& path)
{
    QFile file(path);
    // No value means the file could not be opened; a file without a valid line gives an empty
    // vector instead.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QVector<PostalEntry> entries;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const int tab = line.indexOf(u'\t');
        if (tab < 0)
            continue;
        PostalEntry e{line.left(tab).trimmed(), line.mid(tab + 1).trimmed()};
        // Empty addresses must stay out: each text starts with an empty string, so such an entry
        // would match every address search.
        if (isPostalCode(e.code) && !e.address.isEmpty())
            entries << e;
    }
    return entries;
}

QVector<PostalEntry> PostalTable_Search(const QVector<PostalEntry>& table, const QString& text, int limit)
{
    const QString query = withoutBlanks(text);
    // "100", "100-0" and "1000005" count as digits, while eight digits or full-width digits go to
    // the address search. The dash is removed on both sides before comparing, so "1000" finds
    // "100-0005".
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}(-?[0-9]{0,4})$"));
    if (query.isEmpty())
        return table.mid(0, limit);
    if (digits.match(query).hasMatch()) {
        const QString wanted = QString(query).remove(u'-');
        QVector<PostalEntry> out;
        for (const PostalEntry& e : table) {
            if (QString(e.code).remove(u'-').startsWith(wanted) && out.size() < limit)
                out << e;
        }
        return out;
    }
    return searchAddress(table, query, limit);
}

} // namespace lm
