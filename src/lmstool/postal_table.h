#pragma once
// The postal-code table the postal lookup searches: a UTF-8 text file in the data folder, one entry a
// line as postal code, tab, address; lines starting with "#" are comments. The program works without
// it; the demo installation receives a small SAMPLE.

#include <QString>
#include <QVector>
#include <optional>

namespace lm
{

inline const QString PostalTable_FileName = QStringLiteral("郵便番号.tsv");

struct PostalEntry {
    QString code;    // "100-0005"
    QString address; // "東京都千代田区丸の内一丁目"
    bool operator==(const PostalEntry&) const = default;
};

// The entries of the file in file order; nothing when the file is missing or unreadable. Lines without
// a tab, with an empty address or with a code that is not three digits, a dash and four digits are
// skipped.
std::optional<QVector<PostalEntry>> PostalTable_Load(const QString& path);

// The table of the data folder (PostalTable_FileName in `dataDir`).
QString PostalTable_Path(const QString& dataDir);

// Entries for a search text, at most `limit`:
// - digits (a dash allowed) search the postal codes that begin with them;
// - other text finds the entries whose address is the beginning of the text (an address typed with its
//   street number finds its town, the longest first), then those whose address contains the text;
//   a text that finds nothing lists nothing (the lookup says so; entries of another city are no answer);
// - an empty text lists the table from its beginning.
QVector<PostalEntry> PostalTable_Search(const QVector<PostalEntry>& table, const QString& text,
                                        int limit = 500);

} // namespace lm
