/*
 * Selects the layout and picture a record book prints on, gives the mark-string lengths of its
 * style and words the question asked before printing. The names are assembled from the use class,
 * the edition and its version, and a file of each name is looked for in the position and picture
 * folders. The scale and the chain-book answer go into the shared loaded layout and print state,
 * so a selection replaces what the previous one left there. The length table serves both
 * inspection records and set patterns, which differ in some editions.
 */
#include "print/kiroku_style.h"

#include "base/messages.h"
#include "print/kiroku_upgrade.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/kensa_record.h"
#include "store/set_master.h"

#include <QDir>
#include <QFile>

namespace lm::print
{

namespace
{

constexpr int kFirmBookUseKey = 63;
constexpr int kFirmBookStyleKey = 102;

// A settings list too short for the index reads as 0, so a missing chain-book entry means the
// question is not asked, and a missing style entry means style 0.
int cond1At(int index)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    return index < p.cond1.I.size() ? p.cond1.I[index] : 0;
}

// Version 0 has no suffix, like any version outside 1 to 4.
QString yearSuffix(int version)
{
    switch (version) {
    case 1:
        return QStringLiteral("(2004)");
    case 2:
        return QStringLiteral("(2007)");
    case 3:
        return QStringLiteral("(2018)");
    case 4:
        return QStringLiteral("(2021)");
    default:
        return {};
    }
}

// Versions 0 and 1 name the form by its annex, later ones by the use: use 1 gives 別表4 in version 1
// and 貨物 in version 2. A use outside 0 to 4 gives an empty word, which guards both arrays.
QString useWord(int bookUse, int version)
{
    static const QString kUse[] = {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業用"),
                                   QStringLiteral("二輪"), QStringLiteral("トレーラー")};
    static const QString kAnnex[] = {QStringLiteral("別表6"), QStringLiteral("別表4"),
                                     QStringLiteral("別表3"), QStringLiteral("別表5"),
                                     QStringLiteral("トレーラー")};
    if (bookUse < 0 || bookUse > 4)
        return {};
    return version >= 2 ? kUse[bookUse] : kAnnex[bookUse];
}

// A mode without a title of its own keeps `current`, so the chain book's title stays on the
// message when that question was asked before.
QString messageTitle(int formMode, const QString& current)
{
    switch (formMode) {
    case 0:
        return QStringLiteral("入検印字確認");
    case 1:
        return QStringLiteral("完検印字確認");
    case 2:
    case 4:
        return QStringLiteral("部品印字確認");
    case 3:
        return QStringLiteral("一括印字確認");
    case 5:
        return QStringLiteral("適合証交付№印字確認");
    default:
        return current;
    }
}

// Pictures of edition 5: acceptance and completion forms of their own.
void edition5Picture(int bookUse, int version, const QString& w, const QString& y, const QString& layoutName,
                     int formMode, QString& pictureName)
{
    QString accept, complete;
    const QString use = useWord(bookUse, version);
    if (bookUse == 0 || bookUse == 1 || bookUse == 3) {
        // From version 2 on the picture keeps the 2007 year whatever the version: passenger in
        // version 4 gives 記録簿(乗用入)(様式5)(2007), although its layout name ends in (2021). In version
        // 1 only the completion picture carries a year, 記録簿(別表6完)(様式5)(2004).
        if (version >= 2) {
            accept = QStringLiteral("記録簿(") + use + QStringLiteral("入)") + w + QStringLiteral("(2007)");
            complete = QStringLiteral("記録簿(") + use + QStringLiteral("完)") + w + QStringLiteral("(2007)");
        } else {
            accept = QStringLiteral("記録簿(") + use + QStringLiteral("入)") + w;
            complete = QStringLiteral("記録簿(") + use + QStringLiteral("完)") + w + y;
        }
    } else if (bookUse == 2) {
        if (version >= 2) {
            accept = QStringLiteral("記録簿(事業用入)") + w + QStringLiteral("(2007)");
            complete = QStringLiteral("記録簿(事業用完)") + w + QStringLiteral("(2007)");
        } else {
            accept = layoutName;
            complete = layoutName + y;
        }
    } else {
        accept = QStringLiteral("記録簿(トレーラー入)") + w + y;
        complete = QStringLiteral("記録簿(トレーラー完)") + w + y;
    }
    if (formMode == 0)
        pictureName = accept;
    else if (formMode == 1 || formMode == 5)
        pictureName = complete;
}

bool fileIn(const QString& folder, const QString& name)
{
    return QFile::exists(QDir(folder).filePath(name));
}

// Edition 11 ships only what differs from edition 3: a missing file is copied from edition 3's.
void copyFromEdition3(const QString& folder, const QString& name)
{
    // A file already in the folder is never overwritten. For 記録簿(乗用)(様式11)(2018).txt the source is
    // 記録簿(乗用)(中部)(2018).txt. A name without edition 11's word yields the target itself as source,
    // and copying a file that does not exist does nothing. The result of the copy is not looked
    // at, because the caller checks for the file afterwards.
    const QString target = QDir(folder).filePath(name);
    if (QFile::exists(target))
        return;
    QString source = name;
    source.replace(kirokuVariantWord(11), kirokuVariantWord(3));
    QFile::copy(QDir(folder).filePath(source), target);
}

// Pads with spaces and then cuts, so the result has exactly `n` characters: three marks fitted to
// 5 gain two spaces, fitted to 2 they lose the last. Positions from the left keep their meaning; a
// length of 0 empties the string.
QString fitted(const QString& s, int n)
{
    return (s + QString(n, u' ')).left(n);
}

} // namespace

QString kirokuVariantWord(int kirokuboKind)
{
    // Firm and association editions carry words of their own; the regional ones their region.
    static const QString kWords[22] = {QString(),
                                       QStringLiteral("(様式1)"),
                                       QStringLiteral("(協会)"),
                                       QStringLiteral("(中部)"),
                                       QStringLiteral("(九州)"),
                                       QStringLiteral("(様式5)"),
                                       QStringLiteral("(様式6)"),
                                       QStringLiteral("(関東)"),
                                       QStringLiteral("(様式8)"),
                                       QStringLiteral("(様式9)"),
                                       QStringLiteral("(様式10)"),
                                       QStringLiteral("(様式11)"),
                                       QStringLiteral("(様式12)"),
                                       QStringLiteral("(様式13)"),
                                       QStringLiteral("(愛知)"),
                                       QStringLiteral("(大阪)"),
                                       QStringLiteral("(様式16)"),
                                       QStringLiteral("(様式17)"),
                                       QStringLiteral("(兵庫)"),
                                       QStringLiteral("(様式19)"),
                                       QStringLiteral("(岩手)"),
                                       QStringLiteral("(四国)")};
    // Kind 0 and a kind outside the table both give an empty word, so a caller that must tell them
    // apart has to check the range itself, as Kiroku_SelectStyle does.
    return kirokuboKind >= 0 && kirokuboKind <= 21 ? kWords[kirokuboKind] : QString();
}

QString firmBookStyleName(int style)
{
    // Styles count from 0 and the names from 1: style 0 is 記録簿(チェーン様式1).
    return style >= 0 && style <= 4 ? QStringLiteral("記録簿(チェーン様式%1)").arg(style + 1) : QString();
}

QString firmBookTitle()
{
    return QStringLiteral("チェーン店記録簿");
}

// Runs as numbered steps that depend on their order, since each one extends or replaces the names
// left by the one before. The names and the scale are written before the files are checked, so
// after false they may describe a book that cannot be used. `previewButton` may be null, and so
// may its `visible` function.
bool Kiroku_SelectStyle(int bookUse, int inspectKind, int& periodic, QString& layoutName,
                        QString& pictureName, const ButtonHandle* previewButton, bool interactive,
                        int bookMode)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::Paths& paths = settings::paths();
    const int k = p.KirokuboKind();
    const int v = p.KirokuboVersion();
    const int tenkenbo = settings::prt1Int(settings::prtinit::c1::kSheetKind);
    const int tenkenboOther = settings::prt1Int(settings::prtinit::c1::kOtherSheetKind);
    const int formMode = bookMode;
    const bool vehicleInspection = inspectKind == 0 || inspectKind == 3;
    // Kinds 4 and 5 count as designated when their sheet setting is 99. They then take the
    // edition's names and the book's scale, but step 4 still treats them as periodic inspections.
    const bool designated = vehicleInspection || (inspectKind == 4 && tenkenbo == 99) ||
                            (inspectKind == 5 && tenkenboOther == 99);
    LoadedLayout& l = loadedLayout();
    PrintState& ps = printState();

    // 1. Scale of the book, from the preview's table on a preview.
    static const int kScaleIndex[5] = {0, 4, 8, 16, 12}; // vertical; the horizontal one follows it
    float scaleY = 100, scaleX = 100;
    if (designated && bookUse >= 0 && bookUse <= 4) {
        // The table holds vertical and horizontal percentages in pairs: use 3 reads entries 16 and
        // 17, use 4 reads 12 and 13. A use outside 0 to 4, or a book that is not designated, stays
        // at 100 percent.
        const auto& table = ps.PrtPreview != 0 ? p.PrtScalePv : p.PrtScale;
        scaleY = table[size_t(kScaleIndex[bookUse])];
        scaleX = table[size_t(kScaleIndex[bookUse] + 1)];
    }
    // The table's percentages become factors here, so 98 is stored as 0.98.
    l.LayoutScaleY = scaleY / 100;
    l.LayoutScale = scaleX / 100;

    // 2. and 3. Base name and variant.
    const QString base = QStringLiteral("記録簿(") + useWord(bookUse, v) + QLatin1Char(')');
    const QString y = yearSuffix(v);
    if (!designated) {
        const int s = inspectKind == 4 ? tenkenbo : tenkenboOther;
        // Only sheet settings 7 and 15 have regional layouts; any other uses the plain base name.
        // The picture name needs no value in that case because step 4 derives it from the layout
        // name.
        if (s == 7 || s == 15) {
            layoutName = base + (s == 7 ? QStringLiteral("(関東)") : QStringLiteral("(大阪)"));
            pictureName = layoutName + y;
        } else {
            layoutName = base;
        }
    } else if (k < 0 || k > 21) {
        layoutName = base;
        Msg_Exclamation(QStringLiteral("ポジションおよびビットマップを特定できません！"), QString());
        return false;
    } else {
        const QString w = kirokuVariantWord(k);
        if (k == 0) {
            // The nationwide edition marks its annex-named forms with (新): passenger in version 1
            // gives the layout 記録簿(別表6)(新) and the picture 記録簿(別表6)(新)(2004). From version 2 on
            // the base name stands alone.
            layoutName = v < 2 ? base + QStringLiteral("(新)") : base;
            pictureName = layoutName + y;
        } else if (k == 2) {
            layoutName = base + w;
            // With the class-circle setting on, the picture has a "1" before the year, as in
            // 記録簿(乗用)(協会)1(2018); the layout stays the same.
            pictureName = settings::prt1Int(settings::prtinit::c1::kClassCircle) != 0
                              ? layoutName + QStringLiteral("1") + y
                              : layoutName + y;
        } else if (k == 5) {
            layoutName = base + w;
            edition5Picture(bookUse, v, w, y, layoutName, formMode, pictureName);
        } else if (k == 12) {
            layoutName = base + w;
            QString marked = w;
            // The stage goes inside the closing bracket, so (様式12) becomes (様式12入) in mode 0 and
            // (様式12完) in any other mode. Only the picture differs by stage, the layout is shared.
            marked.insert(marked.size() - 1, formMode == 0 ? u'入' : u'完');
            pictureName = base + marked + y;
        } else {
            layoutName = base + w;
            pictureName = layoutName + y;
        }
    }

    // 4. Book suffix.
    if (vehicleInspection) {
        periodic = 0;
        // The layout gets its year only from version 2 on, so versions 0 and 1 of an edition share
        // one layout file even where their pictures differ.
        if (v >= 2)
            layoutName += y;
    } else {
        periodic = 1;
        layoutName += inspectKind == 4 ? QStringLiteral("点検") : QStringLiteral("その他の点検");
        // Replaces the picture name from step 3, since periodic books name picture and layout
        // alike. Kind 4 with sheet setting 7, passenger, version 3 gives 記録簿(乗用)(関東)点検(2018) for
        // both.
        pictureName = layoutName;
        if (v >= 2) {
            layoutName += y;
            pictureName += y;
        }
    }

    // 5. The chain's own record book, when the user says this vehicle uses it.
    ps.FirmBookChosen = false;
    QString title;
    // The question needs a vehicle inspection, a passenger book, the setting at 1 and an
    // interactive call. Without a user to ask, the ordinary book is taken.
    if (vehicleInspection && bookUse == 0 && cond1At(kFirmBookUseKey) == 1 && interactive) {
        title = firmBookTitle();
        const QString prompt = QStringLiteral("処理中の車両は") + title +
                               QStringLiteral("を使用する車両ですか？\r\n\r\n") +
                               QStringLiteral("[いいえ]を選ぶと通常の記録簿に印字します｡");
        if (Msg_Custom(prompt, title, 32, 4) == 6) {
            const QString name = firmBookStyleName(cond1At(kFirmBookStyleKey));
            if (!name.isEmpty()) {
                layoutName = name;
                pictureName = name;
            }
            // The chain book has its own scale pair at entries 20 and 21, which replaces the one
            // from step 1.
            const auto& table = ps.PrtPreview != 0 ? p.PrtScalePv : p.PrtScale;
            l.LayoutScaleY = table[20] / 100;
            l.LayoutScale = table[21] / 100;
            ps.FirmBookChosen = true;
        }
    }

    // 6. Files of edition 11.
    if (vehicleInspection && k == 11) {
        // Must come before the checks, which would otherwise report files that edition 3 can
        // supply, and after step 4, because the names have to be complete with their year.
        copyFromEdition3(paths.PosDir, layoutName + QStringLiteral(".txt"));
        copyFromEdition3(paths.BmpDir, pictureName + QStringLiteral(".gif"));
    }

    // 7. and 8. Checks.
    title = messageTitle(formMode, title);
    QString problem;
    // A missing layout always stops the selection, as there are no positions to print at. The
    // picture is looked for only once the layout is there, so at most one problem is reported.
    if (!fileIn(paths.PosDir, layoutName + QStringLiteral(".txt"))) {
        problem = QStringLiteral("ポジション 『") + layoutName + QStringLiteral("』 が見つかりません！");
    } else if (!fileIn(paths.BmpDir, pictureName + QStringLiteral(".gif"))) {
        // A missing picture matters less: with a visible preview button only the preview is
        // switched off and printing goes on. Without one an interactive call fails, while a call
        // that is not interactive passes without a message.
        if (previewButton && previewButton->visible && previewButton->visible())
            previewButton->setEnabled(false);
        else if (interactive)
            problem =
                QStringLiteral("ビットマップ 『") + pictureName + QStringLiteral("』 が見つかりません！");
    }
    if (!problem.isEmpty()) {
        Msg_Exclamation(problem + QStringLiteral("\r\n本システムは実行しようとした処理に対応していません！"),
                        title);
        return false;
    }

    // 9. and 10. Load, then bring a vehicle-inspection book's layout up to date.
    Layout_Load(layoutName, true);
    // The chain's book, two-wheeler books and periodic books keep their files as they are; the
    // item groups and corrections of Kiroku_UpgradeLayout are made for the other forms.
    if (ps.FirmBookChosen || bookUse == 3 || !vehicleInspection)
        return true;
    Kiroku_UpgradeLayout(layoutName, bookUse);
    return true;
}

// `out` is written only on success. The lengths come in three layers: base counts by use and
// version, then the replacements of editions 11, 14 and 15 from version 2 on, then the OBD flag.
// `forSetPattern` keeps the base counts for editions 11 and 14, so a set pattern can be longer
// than the record's marks.
bool kirokuStyleLengths(int bookUse, int version, int edition, bool forSetPattern, StyleLengths& out)
{
    if (version < 0 || version > 4 || bookUse < 0 || bookUse > 4)
        return false;
    if (bookUse == 3) {
        // Two-wheelers have lengths for their lists and sheets, but their stored strings stay as they are.
        StyleLengths s{59, 4, version == 0 ? 20 : 23, 0, 0, false, false};
        if (version >= 2 && (edition == 11 || edition == 14) && !forSetPattern)
            s.other = 30;
        out = s;
        return true;
    }
    // Trailers have a style only from version 2 on; earlier versions end in the style error of the
    // two check functions.
    if (bookUse == 4 && version < 2)
        return false;
    static const int kMain[3] = {82, 104, 123};
    static const int kSevere[3] = {8, 6, 6};
    StyleLengths s;
    if (bookUse == 4) {
        // Trailers have one severe-condition mark and no special ones; `obd` is not listed and so
        // starts as false.
        s = {version == 2 ? 40 : 43, 1, 23, 0, 7, true};
    } else {
        // The business form grows from 123 to 126 main items in version 3. With its 6 severe ones
        // the record's strings are then 132 characters long.
        s.main = (bookUse == 2 && version >= 3) ? 126 : kMain[bookUse];
        s.severe = kSevere[bookUse];
        s.completion = version == 0 ? 20 : 23;
        s.special = (version == 4 && bookUse == 1) ? 3 : 2;
        s.other = version == 4 ? 5 : 3;
    }
    if (version >= 2) {
        // The edition tables have four columns, and trailers use the last. Use 3 cannot collide
        // with it because two-wheelers have returned above.
        const int col = bookUse == 4 ? 3 : bookUse;
        if (edition == 11 && !forSetPattern) {
            static const int kOther[4] = {6, 4, 9, 7};
            s.severe = 0;
            s.special = 0;
            // Edition 11's counts for uses 0 to 2 match the last item number for which earlyGroups
            // adds lines (6, 4 and 9), so a change here needs the same change there.
            s.other = kOther[col];
        } else if (edition == 14 && !forSetPattern) {
            static const int kOther[4] = {19, 24, 22, 19};
            s.severe = 0;
            s.special = 0;
            s.other = kOther[col];
        } else if (edition == 15) {
            // Edition 15 also changes the main and severe counts of set patterns: passenger has 59
            // and 14 instead of 82 and 8. Only the special and other counts depend on
            // `forSetPattern`.
            static const int kN[4] = {59, 78, 96, 33};
            static const int kS[4] = {14, 14, 14, 5};
            s.main = kN[col];
            s.severe = kS[col];
            if (!forSetPattern) {
                s.special = 0;
                s.other = 0;
            }
        }
    }
    s.obd = version == 4 && bookUse <= 2;
    out = s;
    return true;
}

namespace
{

bool styleOrMessage(int bookUse, bool forSetPattern, StyleLengths& s)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    if (kirokuStyleLengths(bookUse, p.KirokuboVersion(), p.KirokuboKind(), forSetPattern, s))
        return true;
    Msg_Exclamation(QStringLiteral("記録簿の様式を特定できないため実行できません｡\r\n"
                                   "同一性を開いて記録簿の様式を確認して下さい｡"),
                    QStringLiteral("記録簿様式エラー"));
    return false;
}

} // namespace

// Fits the strings in place, and marks beyond the style's length are lost. Passenger, version 3,
// edition 0 gives 90 characters (82 main and 8 severe) for 入検目視 and 整備結果, then 23, 2 and 3 for the
// others. When the style is unknown nothing is changed and false follows the message.
bool KirokuStyle_Check(int bookUse, KensaRec& rec)
{
    StyleLengths s;
    if (!styleOrMessage(bookUse, false, s))
        return false;
    if (!s.fitted)
        return true;
    rec.入検目視 = fitted(rec.入検目視, s.main + s.severe);
    rec.整備結果 = fitted(rec.整備結果, s.main + s.severe);
    rec.完検目視 = fitted(rec.完検目視, s.completion);
    rec.特殊点検記号 = fitted(rec.特殊点検記号, s.special);
    rec.その他点検記号 = fitted(rec.その他点検記号, s.other);
    return true;
}

bool KirokuStyle_Check2(int bookUse, SetRec& set)
{
    StyleLengths s;
    if (!styleOrMessage(bookUse, true, s))
        return false;
    if (!s.fitted)
        return true;
    // A set pattern keeps main and severe marks in two strings where the record holds them joined,
    // so each is fitted on its own: 82 and 8 here against 90 there.
    set.受入目視記号 = fitted(set.受入目視記号, s.main);
    set.シビア目視記号 = fitted(set.シビア目視記号, s.severe);
    set.完検目視記号 = fitted(set.完検目視記号, s.completion);
    return true;
}

QString Kiroku_PrintConfirm(int bookUse, int inspectKind, bool partsOverflow, const QString& lastPartsLine,
                            bool withParts, bool withCertNo, int bookMode)
{
    const QString book = inspectKind == 0 || inspectKind == 3 ? QStringLiteral("指定整備記録簿")
                                                              : QStringLiteral("分解整備記録簿");
    static const QString kUse[] = {QStringLiteral("(自家用乗用)"), QStringLiteral("(自家用貨物)"),
                                   QStringLiteral("(事業用)"), QStringLiteral("(オートバイ)"),
                                   QStringLiteral("(トレーラー)")};
    // A use outside 0 to 4 leaves the paper's name empty, which keeps the array index in range;
    // the text is still built.
    const QString paper = bookUse >= 0 && bookUse <= 4 ? book + kUse[bookUse] : QString();
    const int mode = bookMode;
    QString what;
    // In modes 1 and 8 `withCertNo` has no effect and `withParts` adds the replaced parts. In
    // other modes `withCertNo` alone decides the wording.
    if (mode == 1 || mode == 8)
        what = QStringLiteral("完成検査結果") + (withParts ? QStringLiteral("と交換部品") : QString());
    else
        what = withCertNo ? QStringLiteral("適合証交付番号") : QStringLiteral("選択したデータ");
    const QString crlf = QStringLiteral("\r\n");
    QString text = book + QStringLiteral("に") + what + QStringLiteral("を印字します｡") + crlf;
    // The overflow warning appears only when parts are printed at all and the parts-slip setting
    // is 0.
    if (partsOverflow && withParts && settings::prt1Int(settings::prtinit::c1::kPartsSlipPrint) == 0)
        text += crlf + QStringLiteral("部品数が多過ぎて記録簿の部品欄へ印字し切れません！") + crlf +
                QStringLiteral("最終部品欄に「") + lastPartsLine + QStringLiteral("」と印字しますが") + crlf +
                QStringLiteral("本システムは「別紙」を印字しません｡注意して下さい｡") + crlf + crlf;
    text += QStringLiteral("プリンターに") + paper + QStringLiteral("をセットして下さい｡") + crlf +
            QStringLiteral("プリンターの印刷可のランプを点灯させて下さい｡") + crlf +
            QStringLiteral("準備ができたら[OK]を選択して下さい｡") + crlf;
    return text;
}

} // namespace lm::print
