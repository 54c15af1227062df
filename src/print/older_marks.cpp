/*
 * Gives the printed text for one stored mark code. olderMarkText looks only at the first character
 * and sends it either to wordOfCode or markOfCode or to one of six fixed maps; olderRestrictedMark
 * decides by comparison alone and uses no map. Each map is built on its first use and only read
 * afterwards. A code that a map lacks comes back as an empty string, which olderMarkText turns
 * into a half-width blank, so adding or removing a map entry directly changes what prints.
 */
#include "print/older_marks.h"

#include "print/marks.h"

#include <QHash>

namespace lm::print
{

namespace
{

using Map = QHash<QChar, QString>;

// The result is one character of Unicode's private use area, which has no standard shape: i from 0
// to 6 gives U+E6DC to U+E6E2.
QString olderGlyph(int i)
{
    return QString(QChar(char16_t(0xE6DC + i)));
}

// Codes, words and glyphs are matched by position alone, so the order here must stay the same as
// in kDismantledWords: 'h' is 0 (分良) and 'n' is 6 (分給).
const QString kDismantledCodes = QStringLiteral("hijklmn");
const QString kDismantledWords[7] = {QStringLiteral("分良"), QStringLiteral("分交"), QStringLiteral("分修"),
                                     QStringLiteral("分調"), QStringLiteral("分締"), QStringLiteral("分清"),
                                     QStringLiteral("分給")};

// For 'j', position 2, the word form is 分修 and the symbol form is U+E6DE.
void addDismantled(Map& m, bool words)
{
    // The bound must equal the length of both kDismantledCodes and kDismantledWords, since neither
    // access is checked against it.
    for (int i = 0; i < 7; ++i)
        m.insert(kDismantledCodes.at(i), words ? kDismantledWords[i] : olderGlyph(i));
}

// Pairs written as code, text, code, text ...
Map pairs(std::initializer_list<std::pair<char16_t, const char16_t*>> list)
{
    // Each text is read up to its terminating zero. If a code were listed twice, the later text
    // would replace the earlier one.
    Map m;
    for (const auto& [code, text] : list)
        m.insert(QChar(code), QString::fromUtf16(text));
    return m;
}

// Most results are listed under two codes, a symbol or capital and a lower-case letter: '_' and
// 'b' both give 交換. 'ﾚ', '&', '/' and 'r' are not listed and so print blank.
const Map& tableA()
{
    // The lambda lets addDismantled extend the map before it becomes const.
    static const Map m = [] {
        Map t = pairs({{u'a', u"良好"},
                       {u'_', u"交換"},
                       {u'b', u"交換"},
                       {u'$', u"修理"},
                       {u'c', u"修理"},
                       {u'A', u"調整"},
                       {u'd', u"調整"},
                       {u'T', u"締付"},
                       {u'e', u"締付"},
                       {u'C', u"清掃"},
                       {u'f', u"清掃"},
                       {u'L', u"給油"},
                       {u'g', u"給油"},
                       {u' ', u"　　"},
                       {u'q', u"　　"},
                       {u'p', u"／　"},
                       {u':', u"分解"},
                       {u'o', u"分解"}});
        addDismantled(t, true);
        return t;
    }();
    return m;
}

// Holds the same codes as tableA, so a code added to one belongs in the other too. Here ' ' gives
// a half-width blank but 'q' a full-width one.
const Map& tableB()
{
    static const Map m = [] {
        Map t = pairs({{u'a', u"レ"},
                       {u'_', u"×"},
                       {u'b', u"×"},
                       {u'$', u"△"},
                       {u'c', u"△"},
                       {u'A', u"Ａ"},
                       {u'd', u"Ａ"},
                       {u'T', u"Ｔ"},
                       {u'e', u"Ｔ"},
                       {u'C', u"Ｃ"},
                       {u'f', u"Ｃ"},
                       {u'L', u"Ｌ"},
                       {u'g', u"Ｌ"},
                       {u' ', u" "},
                       {u'q', u"　"},
                       {u'p', u"／"},
                       {u':', u"○"},
                       {u'o', u"○"}});
        addDismantled(t, false);
        return t;
    }();
    return m;
}

// Lists no capitals or symbols, so '_' prints blank here although tableA gives 交換. In return it
// knows 'r', which tableA lacks.
const Map& tableC()
{
    static const Map m = [] {
        Map t = pairs({{u'a', u"良好"},
                       {u'b', u"交換"},
                       {u'c', u"修理"},
                       {u'd', u"調整"},
                       {u'e', u"締付"},
                       {u'f', u"清掃"},
                       {u'g', u"給油"},
                       {u'r', u"省略"},
                       {u'q', u"　　"},
                       {u'p', u"／　"},
                       {u'o', u"分解"}});
        addDismantled(t, true);
        return t;
    }();
    return m;
}

// Has the same codes as tableC, 'r' included.
const Map& tableD()
{
    static const Map m = [] {
        Map t = pairs({{u'a', u"レ"},
                       {u'b', u"×"},
                       {u'c', u"△"},
                       {u'd', u"Ａ"},
                       {u'e', u"Ｔ"},
                       {u'f', u"Ｃ"},
                       {u'g', u"Ｌ"},
                       {u'r', u"Ｐ"},
                       {u'q', u"　"},
                       {u'p', u"／"},
                       {u'o', u"○"}});
        addDismantled(t, false);
        return t;
    }();
    return m;
}

// Keyed by the half-width 'ﾚ', capitals and symbols. addDismantled is not called, so 'h' to 'n'
// print blank like the other lower-case letters; only ':' gives 分.
const Map& tableE()
{
    static const Map m = pairs({{u'ﾚ', u"良"},
                                {u'_', u"交"},
                                {u'$', u"修"},
                                {u'A', u"調"},
                                {u'T', u"締"},
                                {u'C', u"清"},
                                {u'L', u"給"},
                                {u'&', u"省"},
                                {u' ', u"　"},
                                {u'/', u"／"},
                                {u':', u"分"}});
    return m;
}

// Has the same codes as tableE.
const Map& tableF()
{
    static const Map m = pairs({{u'ﾚ', u"レ"},
                                {u'_', u"×"},
                                {u'$', u"△"},
                                {u'A', u"Ａ"},
                                {u'T', u"Ｔ"},
                                {u'C', u"Ｃ"},
                                {u'L', u"Ｌ"},
                                {u'&', u"Ｐ"},
                                {u' ', u"　"},
                                {u'/', u"／"},
                                {u':', u"○"}});
    return m;
}

// The first mark of each table, which an empty code takes.
QString firstMark(OlderMarkTable t)
{
    switch (t) {
    case OlderMarkTable::Word:
    case OlderMarkTable::A:
    case OlderMarkTable::C:
        return QStringLiteral("良好");
    case OlderMarkTable::E:
        return QStringLiteral("良");
    // Takes in Code, B, D and F. A table added to the enum would also land here unless it gets a
    // case of its own.
    default:
        return QStringLiteral("レ");
    }
}

} // namespace

QString olderMarkText(OlderMarkTable table, const QString& code)
{
    // Must come before at(0), which needs at least one character. An empty code therefore prints
    // as a good mark, while an unknown one prints blank.
    if (code.isEmpty())
        return firstMark(table);
    const QChar c = code.at(0);
    QString text;
    switch (table) {
    case OlderMarkTable::Word:
        text = wordOfCode(c, false);
        break;
    case OlderMarkTable::Code:
        text = markOfCode(c, false);
        break;
    case OlderMarkTable::A:
        text = tableA().value(c);
        break;
    case OlderMarkTable::B:
        text = tableB().value(c);
        break;
    case OlderMarkTable::C:
        text = tableC().value(c);
        break;
    case OlderMarkTable::D:
        text = tableD().value(c);
        break;
    case OlderMarkTable::E:
        text = tableE().value(c);
        break;
    case OlderMarkTable::F:
        text = tableF().value(c);
        break;
    }
    // Tests for empty, not for blank: the two full-width blanks that tableA gives for ' ' pass
    // through and keep their width.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString olderRestrictedMark(const QString& code, bool wordForm, bool limitInput)
{
    if (code.isEmpty())
        return {};
    const QChar c = code.at(0);
    // The lower-case code counts only with limitInput: 'a' in word form gives 良 with it and a
    // blank without it.
    const auto is = [c, limitInput](char16_t upper, char16_t lower) {
        return c == QChar(upper) || (limitInput && c == QChar(lower));
    };
    // This mark looks the same in both forms, so wordForm is not consulted.
    if (is(u'/', u'p'))
        return QStringLiteral("／");
    if (is(u'ﾚ', u'a'))
        return wordForm ? QStringLiteral("良") : QStringLiteral("レ");
    if (is(u'&', u'r'))
        return wordForm ? QStringLiteral("省") : QStringLiteral("Ｐ");
    return QStringLiteral(" ");
}

} // namespace lm::print
