/*
 * Reads the text lists of inspection items and links an item's name to its part in the follow-up
 * service record. The two sides meet in the number a line carries: ItemList_Read takes it from the
 * file as it stands, while serviceNumberOf works it out from the name.
 */
#include "print/item_list_file.h"

#include "platform/codepage/codepage.h"

#include <QFile>

namespace lm::print
{

bool ItemList_Read(const QString& path, QVector<ItemListLine>& lines)
{
    lines.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QString& raw : cp932::decode(f.readAll()).split(QStringLiteral("\r\n"))) {
        if (raw.trimmed().isEmpty())
            continue;
        // Splitting at the last comma lets a name contain commas: "a,b,99" gives the name "a,b"
        // and 99. A line without a comma, or with nothing before it, makes the whole read fail,
        // and the lines read so far remain in the output.
        const qsizetype comma = raw.lastIndexOf(u',');
        bool ok = false;
        const int number = comma > 0 ? raw.mid(comma + 1).trimmed().toInt(&ok) : 0;
        if (!ok)
            return false;
        lines.push_back({raw.left(comma), number});
    }
    return true;
}

const QStringList& servicePartItems()
{
    // An entry's position is its number, so inserting or reordering entries would change the
    // meaning of numbers already in list files.
    static const QStringList kParts = {
        QStringLiteral("エンジン・オイルの汚れ、量"),
        QStringLiteral("オイル・フィルタの詰まり"),
        QStringLiteral("エア・クリーナ・エレメントの汚れ、詰まり"),
        QStringLiteral("冷却水の量、漏れ"),
        QStringLiteral("ファン・ベルトの緩み、損傷"),
        QStringLiteral("タイミング・ベルトの損傷"),
        QStringLiteral("燃料フィルタの詰まり"),
        QStringLiteral("スパーク・プラグの状態"),
        QStringLiteral("バッテリの液量、ターミナル部の接続状態"),
        QStringLiteral("ブレーキ液の量、漏れ"),
        QStringLiteral("タイヤの状態"),
        QStringLiteral("ブレーキ・パッドの摩耗"),
        QStringLiteral("ブレーキ・ライニングの摩耗"),
        QStringLiteral("ブレーキ・ホースの損傷"),
        QStringLiteral("ホイール・ベアリングのがた"),
        QStringLiteral("パワー・ステアリング・オイルの量、漏れ"),
        QStringLiteral("ステアリング・ギヤ・ボックスの油漏れ"),
        QStringLiteral("トランスミッション・オイルの量、漏れ"),
        QStringLiteral("デファレンシャル・オイルの量、漏れ"),
        QStringLiteral("クラッチ液の量、漏れ"),
        QStringLiteral("ショック・アブソーバの油漏れ、損傷"),
        QStringLiteral("ワイパー・ブレードの状態"),
        QStringLiteral("エア・コンディショナ・フィルタの汚れ"),
        QStringLiteral("ブローバイ・ガス還元装置のホースの損傷"),
    };
    return kParts;
}

int serviceNumberOf(const QString& itemName)
{
    // Everything after the first half-width space must equal a part's words exactly: "X
    // ブレーキ液の量、漏れ" gives 9. A name without a space leaves nothing to match and gives 99.
    const QString words = itemName.section(u' ', 1);
    const qsizetype i = servicePartItems().indexOf(words);
    return i >= 0 ? int(i) : kOtherMainItem;
}

} // namespace lm::print
